#include "assets/ObjectValueCache.h"

#include "platform/engine/Time.h"

namespace peldram {
namespace {

constexpr std::int64_t kFramesBetweenSweeps = 300;
constexpr std::int64_t kLifeInFrames = 5000;

} // namespace

ObjectValueCache::Record& ObjectValueCache::GetValueCache(Object& obj) {
    if (const auto found = mByObject.find(obj); found != mByObject.end()) {
        mUsed.splice(mUsed.end(), mUsed, found->second);
    } else {
        if (mFree.empty())
            mFree.emplace_back();
        mFree.front() = {obj, obj.Name()};
        mByObject.emplace(obj, mFree.begin());
        mUsed.splice(mUsed.end(), mFree, mFree.begin());
    }
    mUsed.back().frame = Time::FrameCount();
    return mUsed.back();
}

void ObjectValueCache::UpdateValueCache() {
    const std::int64_t now = Time::FrameCount();
    if (now - mSweepFrame <= kFramesBetweenSweeps)
        return;
    mSweepFrame = now;
    while (!mUsed.empty() && now - mUsed.front().frame >= kLifeInFrames)
        FreeOldest();
}

void ObjectValueCache::ClearCacheValue() {
    while (!mUsed.empty())
        FreeOldest();
}

void ObjectValueCache::FreeOldest() {
    mByObject.erase(mUsed.front().asset);
    mUsed.front() = {};
    mFree.splice(mFree.begin(), mUsed, mUsed.begin());
}

} // namespace peldram
