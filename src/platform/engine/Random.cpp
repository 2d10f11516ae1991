/*
 * Advances one shared 64-bit state for each draw and shapes the mixed bits into a float or an
 * integer.
 */
#include "platform/engine/Random.h"

namespace peldram {

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t z = Current().mState += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

float Random::Value() {
    // The shift leaves 24 bits, which a float holds exactly, so the largest result stays below 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

std::int32_t Random::Range(std::int32_t least, std::int32_t limit) {
    if (limit <= least)
        return least;
    // Widened first, because the distance between two 32-bit numbers can overflow 32 bits.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    return static_cast<std::int32_t>(least + static_cast<std::int64_t>(Bits() % span));
}

} // namespace peldram
