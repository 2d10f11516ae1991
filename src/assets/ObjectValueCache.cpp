/*
 * Keeps records in two lists: mUsed, ordered by last use, and a free list of emptied records for
 * reuse. Records move between them by splicing, which leaves the iterators in objectValueCache
 * valid.
 */
#include "assets/ObjectValueCache.h"

#include "platform/engine/Time.h"

namespace peldram {
namespace {

constexpr std::int64_t kFramesBetweenSweeps = 300;
constexpr std::int64_t kLifeInFrames = 5000;

} // namespace

ObjectValueCache::Record& ObjectValueCache::GetValueCache(Object& obj) {
    if (const auto found = objectValueCache.find(obj); found != objectValueCache.end()) {
        mUsed.splice(mUsed.end(), mUsed, found->second);
    } else {
        if (objectValueCacheFree.empty())
            objectValueCacheFree.emplace_back();
        objectValueCacheFree.front() = {obj, obj.Name()};
        objectValueCache.emplace(obj, objectValueCacheFree.begin());
        mUsed.splice(mUsed.end(), objectValueCacheFree, objectValueCacheFree.begin());
    }
    // Both branches leave the record at the back of mUsed. That keeps the list sorted by frame, so
    // the sweep can stop at the first record that is young enough.
    mUsed.back().frame = Time::FrameCount();
    return mUsed.back();
}

void ObjectValueCache::UpdateValueCache() {
    const std::int64_t now = Time::FrameCount();
    // After a sweep at frame 6000, frame 6300 still returns and 6301 sweeps, freeing records last
    // used at frame 1301 or before.
    if (now - objectValueCacheFrame <= kFramesBetweenSweeps)
        return;
    objectValueCacheFrame = now;
    while (!mUsed.empty() && now - mUsed.front().frame >= kLifeInFrames)
        FreeValueCache(mUsed.begin());
}

void ObjectValueCache::ClearCacheValue() {
    while (!mUsed.empty())
        FreeValueCache(mUsed.begin());
}

void ObjectValueCache::FreeValueCache(Records::iterator record) {
    // The map entry goes first, because its key is read from the record that is cleared next.
    objectValueCache.erase(record->asset);
    *record = {};
    objectValueCacheFree.splice(objectValueCacheFree.begin(), mUsed, record);
}

} // namespace peldram
