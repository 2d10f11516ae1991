#include "platform/activity/AnswerQueue.h"

#include "platform/engine/Engine.h"

namespace peldram {

AnswerQueue::AnswerQueue() : mDelivery(Engine::On(FrameStage::Deliver, [this] { Deliver(); })) {}

void AnswerQueue::After(int frames, std::function<void()> answer) {
    mAnswersByFrame.emplace(Time::FrameCount() + std::max(frames, 1), std::move(answer));
}

void AnswerQueue::Deliver() {
    while (!mAnswersByFrame.empty() && mAnswersByFrame.begin()->first <= Time::FrameCount())
        mAnswersByFrame.extract(mAnswersByFrame.begin()).mapped()();
}

} // namespace peldram
