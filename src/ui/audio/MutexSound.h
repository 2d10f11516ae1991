// Limits how many sounds overlap, and how soon the same one may sound again. The player's own sounds ("self") have an
// allowance of their own and may take over from someone else's. Times are ticks, in milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace peldram {

class MutexSound {
public:
    static constexpr int kRefused = -1;

    explicit MutexSound(int baseLife = 1600, int sameLife = 800, int baseLimit = 3, int selfLimit = 3);

    // The slot that the sound may use, or kRefused.
    int Check(int excelId, std::int32_t tick, bool isSelf);
    // Fills the slot that Check gave; any other index does nothing.
    void ResetCache(int index, int excelId, int instId, std::int32_t tick, bool isSelf);
    void Stop(int instId);

private:
    struct Slot {
        int excelId;
        int instId;
        std::int32_t tick;
        bool isSelf;
    };

    int mBaseLife;
    int mSameLife;
    int mBaseLimit;
    int mSelfLimit;
    std::vector<std::optional<Slot>> mSlots;
};

} // namespace peldram
