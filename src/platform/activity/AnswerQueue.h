// A phone's services never answer within the call that asks them. This holds their answers until a later frame, and
// hands them in on the main thread.
#pragma once

#include "core/lists/CallbackList.h"

#include <cstdint>
#include <map>

namespace peldram {

class AnswerQueue {
public:
    AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    // Answers that fall due in one frame run in the order they were queued.
    void After(int frames, std::function<void()> answer);

private:
    void Deliver();

    std::multimap<std::int64_t, std::function<void()>> mAnswersByFrame;
    Subscription mDelivery;
};

} // namespace peldram
