// The seeded generator of the scripts. Its sequence is fixed, so that a seed means the same on every device.
#pragma once

#include "core/Service.h"

#include <cstdint>

namespace peldram {

class qz_rand : public Service<qz_rand> {
public:
    static void g_srand(std::uint32_t seed) { Current().g_next = seed; }
    // The current state, which is the seed only until the first draw.
    static std::uint32_t g_seed() { return Current().g_next; }

    // In [min, min + span): the second argument is not an upper bound. A span of 0 gives min.
    static std::int32_t g_rand(std::int32_t min, std::int32_t span);
    static float g_rand(float min, float span);
    // In [min, max), by a second formula over the same state.
    static std::int32_t g_rand2(std::int32_t min, std::int32_t max);

    // Draws rst0 from 1 to 10000 and returns it as a fraction.
    static float g_rand_10kf(std::int32_t& rst0);
    // In [-range, range).
    static float g_float_range(float range);
    // In [0, range).
    static float g_float0(float range);

private:
    std::uint32_t g_next = 1;
};

} // namespace peldram
