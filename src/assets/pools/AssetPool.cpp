/*
 * Keeps one shared Cache entry per name, in a dictionary for lookup and in a list for the idle
 * check. Load commits an asset at once; LoadAsync may leave the entry in Async until the manager
 * commits the result. Each commit stamps mTick, from which Mgr_CheckIdle judges when to let the
 * asset go.
 */
#include "assets/pools/AssetPool.h"

#include "assets/pools/AssetPoolManager.h"
#include "assets/pools/IdleCheck.h"
#include "core/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {
namespace {

constexpr int kEntriesPerStep = 21;

} // namespace

bool AssetPool::Cache::Load() {
    if (isFail())
        return false;
    if (CommitAsset(mAsset ? asset() : AssetBundleManager::Load(fileUri)))
        return true;
    FWDebugUtil::LogError("[AssetPool] failed load asset {0}", fileUri);
    return false;
}

bool AssetPool::Cache::LoadAsync() {
    // A failed entry answers false, and one already loading answers true without a second request.
    if (isFail() || isAsync())
        return isAsync();
    if (const Handle<Object> held = mAsset ? asset() : AssetBundleManager::GetAsset(fileUri))
        return CommitAsset(held);
    RequestPtr request = AssetBundleManager::LoadAsync(fileUri);
    // No request at all counts as a failed load. A finished one is committed here and never
    // reaches the manager.
    if (!request || request->isDone())
        return CommitAsset(request ? request->asset() : nullptr);
    AssetPoolManager::AddRequest(shared_from_this(), std::move(request));
    mState = CacheState::Async;
    return true;
}

bool AssetPool::Cache::CommitAsset(Handle<Object> object) {
    mAsset = object;
    mState = object ? CacheState::Done : CacheState::Fail;
    mTick = Time::TickCount();
    return isDone();
}

void AssetPool::Cache::Clear() {
    // Entries that are loading or have failed keep their state.
    if (mState != CacheState::Done)
        return;
    mState = CacheState::None;
    mAsset = nullptr;
}

AssetPool::AssetPool(Transform& manager, const Type& assetType) : ownerMgr(manager), poolName(assetType.Name()) {
    Mgr_Reset();
}

AssetPool::CachePtr AssetPool::Find(std::string_view uri) const {
    const auto found = cacheDict.find(uri);
    return found == cacheDict.end() ? nullptr : found->second;
}

AssetPool::CachePtr AssetPool::FindOrAdd(std::string_view uri) {
    if (CachePtr cache = Find(uri))
        return cache;
    // The list and the dictionary share the same entry.
    return cacheDict.emplace(uri, cacheList.emplace_back(std::make_shared<Cache>(uri))).first->second;
}

AssetPool::CachePtr AssetPool::Load(std::string_view uri) {
    CachePtr cache = FindOrAdd(uri);
    return cache->Load() ? cache : nullptr;
}

AssetPool::CachePtr AssetPool::LoadAsync(std::string_view uri) {
    CachePtr cache = FindOrAdd(uri);
    return cache->LoadAsync() ? cache : nullptr;
}

void AssetPool::Clear() {
    for (const CachePtr& cache : cacheList)
        cache->Clear();
}

void AssetPool::Mgr_Reset() {
    // Users who still hold an entry keep it, but the next request for its name makes a new one.
    cacheDict.clear();
    cacheList.clear();
    if (poolRoot)
        poolRoot->Destroy();
    poolRoot = GameObject::Create(poolName, ownerMgr);
}

int AssetPool::Mgr_CheckIdle(int index) {
    for (int position = index; position < index + kEntriesPerStep; ++position) {
        if (position >= std::ssize(cacheList))
            return -1;
        Cache& cache = *cacheList[position];
        if (cache.isDone() && IsIdleLongerThan(cache.mTick, life)) {
            cache.Clear();
            // At most one asset is released in a call. The entry stays listed, ready to load
            // again.
            return position + 1;
        }
        if (cache.isFail()) {
            // Only the list drops it. The dictionary still remembers the failure, so the name is
            // not tried again before Mgr_Reset.
            cacheList.erase(cacheList.begin() + position);
            // The following entry has moved into this position, so the check resumes here and not
            // one further.
            return position;
        }
    }
    return index + kEntriesPerStep;
}

} // namespace peldram
