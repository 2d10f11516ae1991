/*
 * Keeps sounds in a fixed set of slots: Check clears expired ones as it passes and offers a slot,
 * ResetCache records the sound there, and Stop frees it early.
 */
#include "ui/audio/MutexSound.h"

#include "core/Numbers.h"

#include <algorithm>

namespace peldram {

MutexSound::MutexSound(int baseLife, int sameLife, int baseLimit, int selfLimit)
    : mBaseLife(baseLife),
      mSameLife(sameLife),
      mBaseLimit(baseLimit),
      mSelfLimit(selfLimit),
      mSlots(std::max(baseLimit + selfLimit, 0)) {}

int MutexSound::Check(int excelId, std::int32_t tick, bool isSelf) {
    int lastFree = kRefused, live = 0, liveSelf = 0;
    for (int index = 0; index < std::ssize(mSlots); ++index) {
        std::optional<Slot>& slot = mSlots[index];
        if (slot && WrappingSub(tick, slot->tick) > mBaseLife)
            slot.reset();
        if (!slot) {
            lastFree = index;
            continue;
        }
        // With a same life of 800, a sound from tick 1000 may repeat from 1801 on, in its old
        // slot; a self sound replaces someone else's at once.
        if (slot->excelId == excelId)
            return WrappingSub(tick, slot->tick) > mSameLife || (isSelf && !slot->isSelf) ? index : kRefused;
        ++live;
        liveSelf += slot->isSelf;
    }
    // Others are measured against all live sounds, self sounds only against their own kind.
    return (isSelf ? liveSelf < mSelfLimit : live < mBaseLimit) ? lastFree : kRefused;
}

void MutexSound::ResetCache(int index, int excelId, int instId, std::int32_t tick, bool isSelf) {
    if (index >= 0 && index < std::ssize(mSlots))
        mSlots[index] = Slot{excelId, instId, tick, isSelf};
}

void MutexSound::Stop(int instId) {
    const auto held = std::ranges::find_if(mSlots, [&](const auto& slot) { return slot && slot->instId == instId; });
    if (held != mSlots.end())
        held->reset();
}

} // namespace peldram
