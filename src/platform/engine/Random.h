// The game's one source of random numbers. A seed gives the same sequence on every machine.
#pragma once

#include "core/Service.h"

#include <cstdint>

namespace peldram {

class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    static void Seed(std::uint64_t seed) { Current().mState = seed; }

    static std::uint64_t Bits();
    // From 0 up to, but not, 1.
    static float Value();
    // From `least` up to, but not, `limit`; `least` when that leaves nothing.
    static std::int32_t Range(std::int32_t least, std::int32_t limit);
    static float Range(float from, float to) { return from + (to - from) * Value(); }

private:
    std::uint64_t mState;
};

} // namespace peldram
