/*
 * Spawns items from templates loaded by path, and parks recycled ones under a common section
 * object. Spawn finds or adds the path's entry, then takes a parked item or makes a new one; in
 * async mode the new item is an empty shell that CommitRequests fills later. Recycle puts items
 * back into their entry's free list, and CheckCacheIdle and Clear free them from there.
 * Activating, moving and destroying objects may run scripts that call back into the pool, so state
 * is set before such calls and checked again after them.
 */
#include "assets/pools/PrefabPool.h"

#include "assets/AssetBundleUri.h"
#include "assets/pools/IdleCheck.h"
#include "core/Log.h"

namespace peldram {
namespace {

constexpr std::int32_t kBigInstantiateMs = 10;

// The latest one whose object is still there; dead ones are dropped on the way.
PrefabItemPtr PopLive(std::vector<PrefabItemPtr>& items) {
    while (!items.empty()) {
        PrefabItemPtr item = std::move(items.back());
        items.pop_back();
        if (item->root && !item->root->IsBeingDestroyed())
            return item;
    }
    return nullptr;
}

} // namespace

void PrefabItem::GreenRecycle() {
    // An item that was forgotten, or whose entry is gone, has no cache left, and the call does
    // nothing.
    if (const auto entry = cache.lock())
        entry->pool->Recycle(shared_from_this());
}

PrefabPool::PrefabPool(Transform& manager, std::string name, Mode mode)
    : ownerMgr(manager), prefabTypeName(std::move(name)), mMode(mode) {
    MakeSection();
}

void PrefabPool::MakeSection() {
    poolSharedSection = GameObject::Create(prefabTypeName, ownerMgr)->transform();
}

void PrefabPool::RetrySection() {
    // The lists are emptied before the old section is destroyed, so a spawn from here on cannot be
    // handed an object parked under it. Dropping the failed entries also lets their paths be tried
    // again.
    cacheDict.clear();
    cacheList.clear();
    sharedObjects.clear();
    mRequests.clear();
    if (poolSharedSection)
        poolSharedSection->gameObject().Destroy();
    MakeSection();
}

PrefabItemPtr PrefabPool::Spawn(std::string_view path, Handle<Transform> parent) {
    const CachePtr cache = FindOrAddCache(path);
    // A failed template is not loaded again, which keeps the error to one log line, until
    // RetrySection drops the entry.
    if (cache->state == CacheState::Fail)
        return nullptr;
    PrefabItemPtr item = LoadItem(cache);
    if (!item || !item->root)
        return nullptr;
    item->bUsed = true;
    item->nIndex = WrappingAdd(item->nIndex, 1);
    PrefabPool_OnSpawnItem(item);
    // On failure the item is parked again, so the instance is kept for the next spawn.
    if (!item->root->transform().SetParent(parent, false)) {
        Recycle(std::move(item));
        return nullptr;
    }
    // The root is tested again here and at the return, because scripts run by the steps before may
    // have destroyed it.
    if (item->root)
        item->root->SetActive(true);
    NoteLoaded(*item);
    return item->root ? item : nullptr;
}

// Tells the subclass once per instance. An empty shell passes through without setting the flag, so
// its call comes later, from ServeShells or from the next Spawn.
void PrefabPool::NoteLoaded(PrefabItem& item) {
    if (item.mGo && !std::exchange(item.bIsLoaded, true))
        PrefabPool_PrefabItemLoad(item);
}

void PrefabPool::Recycle(PrefabItemPtr item) {
    if (!item->bUsed)
        return;
    item->tick = Time::TickCount();
    // Cleared before the object is switched off, so a script that recycles the item again from
    // there returns at the first check.
    item->bUsed = item->bIsNew = item->bIsNewGo = false;
    if (item->root)
        item->root->SetActive(false);
    if (item->root)
        item->root->transform().SetParent(poolSharedSection, false);
    // Parked last, when the object is already in place. An item forgotten during the steps above
    // has lost its cache and is not parked.
    if (const CachePtr cache = item->cache.lock())
        cache->freeObjects.push_back(std::move(item));
}

PrefabPool::CachePtr PrefabPool::OnCreateCache(std::string_view path) {
    return std::make_shared<Cache>(Cache{.pool = this, .file = std::string(path), .tick = Time::TickCount()});
}

PrefabPool::CachePtr PrefabPool::FindOrAddCache(std::string_view path) {
    if (const auto found = cacheDict.find(path); found != cacheDict.end())
        return found->second;
    CachePtr cache = OnCreateCache(path);
    cacheList.push_back(cache);
    cacheDict.emplace(path, cache);
    return cache;
}

bool PrefabPool::LoadAsset(Cache& cache) {
    return TakeTemplate(cache, AssetBundleManager::Load<GameObject>(cache.file));
}

bool PrefabPool::TakeTemplate(Cache& cache, Handle<GameObject> loaded) {
    cache.asset = loaded;
    cache.state = loaded ? CacheState::Done : CacheState::Fail;
    if (!loaded)
        FWDebugUtil::LogError("[PrefabPool] failed load asset {0}", cache.file);
    return static_cast<bool>(loaded);
}

PrefabItemPtr PrefabPool::LoadItem(const CachePtr& cache) {
    // Parked items come before the template check, so they can be reused even after the template
    // has expired.
    if (PrefabItemPtr parked = PopLive(cache->freeObjects))
        return parked;
    if (!mMode.mIsAsync && !cache->asset && !LoadAsset(*cache))
        return nullptr;

    PrefabItemPtr item = UsesShells() ? TakeShell(cache->file) : std::make_shared<PrefabItem>();
    item->cache = cache;
    if (mMode.mIsAsync) {
        QueueRequest(cache);
    } else if (mMode.mIsSharedRecycle) {
        InstantiateItem(*cache, *item, item->root->transform());
    } else {
        InstantiateItem(*cache, *item, poolSharedSection);
        item->root = item->mGo;
    }
    cache->spawnedObjects.push_back(item);
    return item;
}

PrefabItemPtr PrefabPool::TakeShell(const std::string& name) {
    PrefabItemPtr shell = PopLive(sharedObjects);
    if (shell) {
        shell->root->SetName(name);
    } else {
        shell = std::make_shared<PrefabItem>();
        shell->root = GameObject::Create(name, poolSharedSection);
    }
    return shell;
}

void PrefabPool::InstantiateItem(Cache& cache, PrefabItem& item, Handle<Transform> parent) {
    const std::int32_t start = cache.tick = Time::TickCount();
    // ResetLocal below also resets the scale, so the template's own scale is read here and put
    // back.
    const Vector3 scale = cache.asset->transform().LocalScale();
    item.mGo = cache.asset->Instantiate(parent);
    item.bIsNewGo = true;
    item.bIsLoaded = false;
    if (!item.mGo)
        return;
    item.mGo->transform().ResetLocal();
    item.mGo->transform().SetLocalScale(scale);
    if (AssetBundleUri::Current().m_abnote_enable && IsIdleLongerThan(start, kBigInstantiateMs))
        FWDebugUtil::LogNote("[Big Instantiate]{0}, {1}", WrappingSub(Time::TickCount(), start), item.mGo->Name());
}

void PrefabPool::QueueRequest(const CachePtr& cache) {
    // While the state is Async, further spawns share the one request. The state also keeps the
    // template from expiring, since only Done entries do.
    if (std::exchange(cache->state, CacheState::Async) != CacheState::Async)
        mRequests.push_back({cache, cache->asset ? nullptr : AssetBundleManager::LoadAsync(cache->file)});
}

void PrefabPool::CommitRequests(int& allowance) {
    for (std::size_t i = 0; i < mRequests.size() && allowance > 0;) {
        // A copy keeps the entry and the request alive if a script changes mRequests while shells
        // are served.
        const CacheRequest pending = mRequests[i];
        if (pending.request && !pending.request->isDone()) {
            ++i;
            continue;
        }
        Cache& cache = *pending.cache;
        if (pending.request)
            cache.asset = pending.request->asset().As<GameObject>();
        // The request stays queued when the allowance runs out, and the remaining shells are
        // served in a later frame.
        if (!ServeShells(cache, allowance))
            return;
        // Removed by entry and not by index, which scripts may have shifted. The index then stays,
        // because the next request has moved into this place.
        std::erase_if(mRequests, [&](const CacheRequest& other) { return other.cache == pending.cache; });
        TakeTemplate(cache, cache.asset);
        cache.tick = Time::TickCount();
    }
}

// False when the allowance ran out first.
bool PrefabPool::ServeShells(Cache& cache, int& allowance) {
    const auto isWaiting = [](const PrefabItemPtr& item) { return item->root && !item->mGo; };
    while (cache.asset) {
        // The search starts over each round, as instantiating may change the list; shells added
        // meanwhile are found too.
        const auto waiting = std::find_if(cache.spawnedObjects.begin(), cache.spawnedObjects.end(), isWaiting);
        if (waiting == cache.spawnedObjects.end())
            break;
        // Tested only once a waiting shell is found: an allowance of 2 finishes two shells and
        // answers true, while a third makes it false.
        if (allowance == 0)
            return false;
        --allowance;
        const PrefabItemPtr shell = *waiting;
        InstantiateItem(cache, *shell, shell->root->transform());
        if (shell->bUsed)
            NoteLoaded(*shell);
    }
    return true;
}

// Taken by value, so the item outlives its removal from the lists even when the caller passed an
// element of one.
void PrefabPool::Forget(PrefabItemPtr item) {
    OnForgetItem(*item);
    if (const CachePtr cache = std::exchange(item->cache, {}).lock()) {
        std::erase(cache->freeObjects, item);
        std::erase(cache->spawnedObjects, item);
    }
}

void PrefabPool::FreeItem(PrefabItemPtr item) {
    Forget(item);
    if (!item->root)
        return;
    // Without a shell the root is the instance itself and is destroyed. Otherwise only the shell's
    // children go, and the emptied shell waits in sharedObjects for any template.
    if (item->root == item->mGo) {
        std::exchange(item->root, nullptr)->Destroy();
        return;
    }
    Transform& shell = item->root->transform();
    // Counted down, because a child that is already being destroyed stays linked for now.
    for (int left = shell.ChildCount(); (left = std::min(left, shell.ChildCount())) > 0;)
        shell.GetChild(--left).gameObject().DestroyImmediate();
    shell.SetName("shared");
    sharedObjects.push_back(item);
    PrefabPool_PrefabItemFree(*item);
}

bool PrefabPool::Expire(std::size_t index) {
    Cache& cache = *cacheList[index];
    // A permanent entry leaves the list but stays in cacheDict with its template, so spawns still
    // find it.
    if (cache.permanent) {
        cacheList.erase(cacheList.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    cache.state = CacheState::None;
    cache.asset = nullptr;
    return false;
}

void PrefabPool::Clear() {
    // Runs backwards because Expire may erase the entry at the index.
    for (std::size_t i = cacheList.size(); i-- > 0;) {
        if (cacheList[i]->state == CacheState::Done)
            Expire(i);
    }
    // Walks a copy, since destroying instances may run scripts that add entries to cacheList.
    for (const CachePtr& cache : std::vector(cacheList)) {
        while (!cache->freeObjects.empty())
            FreeItem(cache->freeObjects.back());
    }
    // Comes last, because FreeItem above may have added shells to this list.
    while (const PrefabItemPtr shell = PopLive(sharedObjects))
        shell->root->Destroy();
}

int PrefabPool::CheckCacheIdle(int index) {
    const auto isIdle = [](const PrefabItemPtr& item) { return IsIdleLongerThan(item->tick, framesLifeItem); };
    for (std::size_t i = index; i < cacheList.size(); ++i) {
        Cache& cache = *cacheList[i];
        // After a permanent entry is erased the indexes have shifted, so the step ends here. Other
        // expired entries go on to have their instances checked.
        if (cache.state == CacheState::Done && IsIdleLongerThan(cache.tick, framesLifeCache) && Expire(i))
            return index;
        // Instances that were destroyed from outside would otherwise pile up.
        for (std::size_t at = cache.spawnedObjects.size(); at-- > 0;) {
            if (!cache.spawnedObjects[at]->root)
                Forget(cache.spawnedObjects[at]);
        }
        // The comparison is strict: an item recycled at tick 1000 is still kept at 31000 and goes
        // from 31001 on.
        const auto idle = std::find_if(cache.freeObjects.rbegin(), cache.freeObjects.rend(), isIdle);
        if (idle != cache.freeObjects.rend()) {
            FreeItem(*idle);
            return index;
        }
    }
    return -1;
}

} // namespace peldram
