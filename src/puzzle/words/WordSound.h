// The word game's ids in the sound table.
#pragma once

#include <array>

namespace peldram {

struct WordSound {
    static constexpr int PICKUP = 520;
    static constexpr int WRONG = 521;
    static constexpr int MUTIPLE = 524;
    static constexpr int CORRECT = 525;
    static constexpr int FAIL = 526;
    static constexpr int GOOD = 528;
    static constexpr std::array<int, 8> CONNECT{524, 517, 518, 519, 520, 521, 522, 523};

    // Once, without a fade.
    static void Play(int id);
};

} // namespace peldram
