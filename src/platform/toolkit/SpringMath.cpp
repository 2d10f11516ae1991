/*
 * Turns a frame's time into whole milliseconds and applies a fixed share for each of them.
 * SpringStep loops over them; Dampen uses the closed form of the same kind of decay.
 */
#include "platform/toolkit/SpringMath.h"

#include "core/Numbers.h"

#include <algorithm>

namespace peldram {

namespace {

// Velocities are in units per sixtieth of a second.
constexpr float kFramesPerMillisecond = 0.06f;

// Half a millisecond or less may round to 0, and then nothing moves.
int Milliseconds(float deltaTime) {
    return RoundToInt(Clamp01(deltaTime) * 1000);
}

} // namespace

float SpringStep(float from, float to, float strength, float deltaTime) {
    // Strength 10 closes 1% of the gap per millisecond, so 16 ms close about 15%. From 1000 on,
    // one step arrives.
    const float share = std::min(strength * 0.001f, 1.f);
    for (int left = Milliseconds(deltaTime); left > 0; --left)
        from = Lerp(from, to, share);
    return from;
}

Vector3 SpringStep(Vector3 from, Vector3 to, float strength, float deltaTime) {
    // Running the spring from 0 to 1 gives the share of the way, which then serves all three axes.
    return Lerp(from, to, SpringStep(0.f, 1.f, strength, deltaTime));
}

Vector3 Dampen(Vector3& velocity, float strength, float deltaTime) {
    const auto milliseconds = static_cast<float>(Milliseconds(deltaTime));
    const float keptPerStep = Clamp01(1 - strength * 0.001f);
    const float kept = std::pow(keptPerStep, milliseconds);
    // The integral of the decay over the time. Without decay the logarithm is 0 and would give
    // 0/0, so the plain time is used.
    const float duration = keptPerStep == 1 ? milliseconds : (kept - 1) / std::log(keptPerStep);
    const Vector3 distance = velocity * duration * kFramesPerMillisecond;
    velocity *= kept;
    return distance;
}

} // namespace peldram
