/*
 * Keeps objects in reusable slots and takes them through destruction in two stages: Retire empties
 * the slot, which turns handles null, and FreeDestroyed later deletes the memory.
 */
#include "platform/engine/objects/ObjectTable.h"

#include "core/ScopeExit.h"

namespace peldram {
namespace {

constinit std::uint32_t gLastGeneration = 0;

} // namespace

ObjectTable::~ObjectTable() {
    for (const ObjectId::Slot& slot : mSlots) {
        if (slot.object)
            Retire(*slot.object);
    }
    // Destructors run while the static view still points at the slots, so handles they follow
    // resolve normally.
    FreeDestroyed();
    ObjectId::sSlots = nullptr;
    ObjectId::sSlotCount = 0;
}

Object& ObjectTable::Adopt(std::unique_ptr<Object> object) {
    if (mFreeIndexes.empty()) {
        mFreeIndexes.push_back(static_cast<std::uint32_t>(mSlots.size()));
        mSlots.emplace_back();
        // Growing the vector may move its storage, so the view that handles read is refreshed each
        // time.
        ObjectId::sSlots = mSlots.data();
        ObjectId::sSlotCount = static_cast<std::uint32_t>(mSlots.size());
    }
    const std::uint32_t index = mFreeIndexes.back();
    mFreeIndexes.pop_back();
    // Zero is skipped because a default handle is index 0, generation 0, and would otherwise reach
    // an object in slot 0. The first object gets {0, 1}; if it is retired and its slot reused, the
    // next gets {0, 2} and old handles stay null.
    if (++gLastGeneration == 0)
        ++gLastGeneration;
    object->mId = {index, gLastGeneration};
    mSlots[index] = {object.release(), gLastGeneration};
    return *mSlots[index].object;
}

void ObjectTable::DestroyLater(Object& object) {
    mPending.emplace_back(object);
}

void ObjectTable::DestroyNow(Object& object) {
    if (object.mBeingDestroyed || !object.CanBeDestroyed())
        return;
    // Set before TearDown, so that a nested call for the same object returns early.
    object.mBeingDestroyed = true;
    const ScopeExit retire([&] { Retire(object); });
    object.TearDown();
}

void ObjectTable::Retire(Object& object) {
    object.mBeingDestroyed = true;
    mSlots[object.mId.index] = {};
    mFreeIndexes.push_back(object.mId.index);
    mDestroyed.emplace_back(&object);
}

void ObjectTable::DestroyPending() {
    // By index, because a TearDown may append to the list. An object queued twice is null at its
    // second turn.
    for (std::size_t i = 0; i < mPending.size(); ++i) {
        if (Object* object = mPending[i].Get())
            DestroyNow(*object);
    }
    mPending.clear();
}

void ObjectTable::FreeDestroyed() {
    // By index, because a destructor may destroy further objects.
    for (std::size_t i = 0; i < mDestroyed.size(); ++i)
        delete mDestroyed[i].release();
    mDestroyed.clear();
}

} // namespace peldram
