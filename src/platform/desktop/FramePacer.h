// Caps the frame rate. Vertical sync can't be relied on for that: drivers may ignore it, and a hidden window has none.
#pragma once

#include <algorithm>
#include <chrono>

namespace peldram {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kDefaultRate = 60;

    // When the next frame may begin, given that this one ends `now`. A rate of 0 or less means the default.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond) {
        const auto period =
            Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
        // Counted from the last deadline, so oversleeping doesn't add up; but time lost to a slow frame stays lost.
        mDeadline = std::max(mDeadline + period, now);
        return mDeadline;
    }

private:
    Clock::time_point mDeadline;
};

} // namespace peldram
