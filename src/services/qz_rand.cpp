/*
 * Draws numbers by two formulas that share the state g_next, so every draw of either kind shifts
 * all later ones. The float helpers scale the 15-bit output of the integer g_rand.
 */
#include "services/qz_rand.h"

#include "core/Numbers.h"

namespace peldram {
namespace {

constexpr std::int32_t kOutputs = 32768;

} // namespace

std::int32_t qz_rand::g_rand(std::int32_t min, std::int32_t span) {
    std::uint32_t& state = Current().g_next;
    // Unsigned arithmetic wraps by definition, which keeps the sequence fixed. From state 1 the
    // output is 16838, so g_rand(5, 10) gives 5 + 8 = 13.
    state = state * 1103515245u + 12345u;
    const auto output = static_cast<std::int32_t>(state >> 16 & 0x7FFF);
    return span == 0 ? min : WrappingAdd(min, output % span);
}

float qz_rand::g_rand(float min, float span) {
    // An empty span draws too, so that what follows in the sequence does not depend on the arguments.
    const std::int32_t step = g_rand(span == 0 ? 0 : CeilToInt(min * kOutputs / span), kOutputs);
    return span == 0 ? min : static_cast<float>(step) * span * 0x1p-15f;
}

std::int32_t qz_rand::g_rand2(std::int32_t min, std::int32_t max) {
    std::uint32_t& state = Current().g_next;
    // Leaves the state below 233280, where the next g_rand goes on.
    state = (state * 9301u + 49297u) % 233280u;
    const auto fraction = static_cast<float>(state / 233280.0);
    return Truncate(static_cast<float>(min) + static_cast<float>(WrappingSub(max, min)) * fraction);
}

float qz_rand::g_rand_10kf(std::int32_t& rst0) {
    rst0 = g_rand(1, 10000);
    return static_cast<float>(rst0) / 10000;
}

float qz_rand::g_float_range(float range) {
    return static_cast<float>(g_rand(0, kOutputs) - kOutputs / 2) * range * 0x1p-14f;
}

float qz_rand::g_float0(float range) {
    return static_cast<float>(g_rand(0, kOutputs)) * range * 0x1p-15f;
}

} // namespace peldram
