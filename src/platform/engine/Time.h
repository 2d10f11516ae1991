// The game's time. It all comes from one clock, which a headless run replaces so that it is repeatable.
#pragma once

#include "core/Service.h"

#include <chrono>
#include <cstdint>

namespace peldram {

enum class ClockKind {
    Real,
    // Stands still within a frame and moves exactly 1/60 s from one to the next.
    Stepped,
};

class Time : public Service<Time> {
public:
    static constexpr double kFixedStep = 0.02;

    explicit Time(ClockKind kind);

    // 0 before the first frame.
    static std::int64_t FrameCount() { return Current().mFrameCount; }

    // Seconds from the start to the beginning of this frame, and since the frame before. The scaled ones follow the
    // time scale and do not count a long stall in full.
    static double Scaled() { return Current().mScaled; }
    static double Unscaled() { return Current().mUnscaled; }
    static float Delta() { return Current().mDelta; }
    static float UnscaledDelta() { return Current().mUnscaledDelta; }
    // Delta, averaged over the last few frames.
    static float SmoothDelta() { return Current().mSmoothDelta; }

    static float Scale() { return Current().mScale; }
    static void SetScale(float scale) { Current().mScale = scale > 0 ? scale : 0; }

    // Seconds since the start, read from the clock now.
    static double SinceStart();
    // The same in whole milliseconds. It wraps, so compare two of them with WrappingSub.
    static std::int32_t TickCount();
    // The date and time of day.
    static std::chrono::system_clock::time_point WallClock();

    static bool IsStepped() { return Current().mKind == ClockKind::Stepped; }
    // Puts the clock forward, as when the device has slept.
    static void Skip(double seconds) { Current().mSkipped += seconds; }

    void BeginFrame();
    // True once for every fixed step that has come due.
    bool TakeFixedStep();

private:
    ClockKind mKind;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point mWallStart = std::chrono::system_clock::now();
    double mSkipped = 0;
    std::int64_t mFrameCount = 0;
    std::int64_t mFixedSteps = 0;
    double mScaled = 0;
    double mUnscaled = 0;
    float mDelta = 0;
    float mUnscaledDelta = 0;
    float mSmoothDelta = 0;
    float mScale = 1;
};

} // namespace peldram
