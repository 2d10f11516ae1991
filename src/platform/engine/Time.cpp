#include "platform/engine/Time.h"

#include "core/Math.h"
#include "core/Numbers.h"

#include <algorithm>

namespace peldram {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kSteppedFrameRate = 60;
// After a stall the game goes on from where it was and does not race through the missed fixed steps.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kSmoothing = 0.2f;
// Keeps a sum such as 3/60 s from falling just short of 50 ms.
constexpr double kTolerance = 1e-9;

} // namespace

Time::Time(ClockKind kind) : mKind(kind) {
    // So that in every stepped run the seconds turn over in the same frames.
    mWallStart = std::chrono::floor<std::chrono::seconds>(mWallStart);
}

double Time::SinceStart() {
    const Time& time = Current();
    return time.mSkipped + (IsStepped() ? static_cast<double>(time.mFrameCount) / kSteppedFrameRate
                                        : Seconds(std::chrono::steady_clock::now() - time.mStart).count());
}

std::int32_t Time::TickCount() {
    return static_cast<std::int32_t>(Truncate<std::int64_t>((SinceStart() + kTolerance) * 1000));
}

std::chrono::system_clock::time_point Time::WallClock() {
    const Time& time = Current();
    const auto from = IsStepped() ? time.mWallStart : std::chrono::system_clock::now();
    const Seconds ahead(IsStepped() ? SinceStart() : time.mSkipped);
    return from + std::chrono::round<std::chrono::system_clock::duration>(ahead);
}

void Time::BeginFrame() {
    ++mFrameCount;
    const double now = SinceStart();
    const double passed = now - std::exchange(mUnscaled, now);
    const double scaled = std::min(passed, kLongestFrame) * mScale;
    mScaled += scaled;
    mUnscaledDelta = static_cast<float>(passed);
    mDelta = static_cast<float>(scaled);
    mSmoothDelta = mFrameCount == 1 ? mDelta : Lerp(mSmoothDelta, mDelta, kSmoothing);
}

bool Time::TakeFixedStep() {
    if (static_cast<double>(mFixedSteps + 1) * kFixedStep > mScaled + kTolerance)
        return false;
    ++mFixedSteps;
    return true;
}

} // namespace peldram
