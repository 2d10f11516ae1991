// Makes scene objects from object templates, and parks them for reuse in place of destroying them. Spawning and
// recycling activate objects and so run scripts, which may come back to the pool; hence the shared ownership.
#pragma once

#include "assets/loading/Request.h"
#include "assets/pools/CacheState.h"
#include "core/Text.h"
#include "platform/engine/scene/GameObject.h"

#include <any>
#include <unordered_map>

namespace peldram {

struct PrefabItem;
using PrefabItemPtr = std::shared_ptr<PrefabItem>;

class PrefabPool {
public:
    struct Mode {
        // Each instance stands under a shell object, and shells are reused across templates.
        bool mIsSharedRecycle = false;
        // A spawn gives an empty shell at once, which gets its instance when the template has loaded.
        bool mIsAsync = false;
    };

    // One template.
    struct Cache {
        PrefabPool* pool = nullptr;
        std::string file;
        // When the template was last instantiated.
        std::int32_t tick = 0;
        // Leaves the idle check, with its template, when it would expire.
        bool permanent = false;
        CacheState state = CacheState::None;
        Strong<GameObject> asset;
        // Parked, the latest last.
        std::vector<PrefabItemPtr> freeObjects;
        // In use or parked.
        std::vector<PrefabItemPtr> spawnedObjects;
    };

    static constexpr std::int32_t framesLifeItem = 30'000;
    static constexpr std::int32_t framesLifeCache = 180'000;

    // Made through PrefabManager::AddPool.
    PrefabPool(Transform& manager, std::string name, Mode mode);
    virtual ~PrefabPool() = default;

    // Null when the template cannot be loaded, which is logged once, or when the parent is being destroyed.
    PrefabItemPtr Spawn(std::string_view path, Handle<Transform> parent);
    // Does nothing for an item that is parked.
    void Recycle(PrefabItemPtr item);

    // Lets go of the templates and destroys the parked instances. Those in use stay.
    void Clear();
    // Destroys at most one idle instance. Answers where to go on, or -1 when there was none.
    int CheckCacheIdle(int index);
    // Forgets every entry, failed ones included.
    virtual void RetrySection();

    std::size_t PendingCount() const { return mRequests.size(); }
    // Fills waiting shells whose templates have loaded, and takes one off the allowance for each.
    void CommitRequests(int& allowance);

protected:
    virtual void PrefabPool_OnSpawnItem(const PrefabItemPtr&) {}
    // Once for each instance.
    virtual void PrefabPool_PrefabItemLoad(PrefabItem&) {}
    // A shell has lost its instance.
    virtual void PrefabPool_PrefabItemFree(PrefabItem&) {}
    virtual std::shared_ptr<Cache> OnCreateCache(std::string_view path);
    // The pool has no more to do with the item's instance.
    virtual void OnForgetItem(const PrefabItem&) {}

    // Takes the item out of its entry's lists.
    void Forget(PrefabItemPtr item);

private:
    using CachePtr = std::shared_ptr<Cache>;

    struct CacheRequest {
        CachePtr cache;
        // Null when the template was there already.
        RequestPtr request;
    };

    bool UsesShells() const { return mMode.mIsSharedRecycle || mMode.mIsAsync; }
    void MakeSection();

    CachePtr FindOrAddCache(std::string_view path);
    bool LoadAsset(Cache& cache);
    bool TakeTemplate(Cache& cache, Handle<GameObject> loaded);
    void QueueRequest(const CachePtr& cache);
    bool ServeShells(Cache& cache, int& allowance);
    // True when the entry has left the list.
    bool Expire(std::size_t index);

    PrefabItemPtr LoadItem(const CachePtr& cache);
    PrefabItemPtr TakeShell(const std::string& name);
    void InstantiateItem(Cache& cache, PrefabItem& item, Handle<Transform> parent);
    void NoteLoaded(PrefabItem& item);
    void FreeItem(PrefabItemPtr item);

    const Handle<Transform> ownerMgr;
    const std::string prefabTypeName;
    const Mode mMode;
    // What parked objects stand under.
    Handle<Transform> poolSharedSection;
    std::unordered_map<std::string, CachePtr, TextHash, std::equal_to<>> cacheDict;
    std::vector<CachePtr> cacheList;
    std::vector<PrefabItemPtr> sharedObjects;
    std::vector<CacheRequest> mRequests;
};

// One instance.
struct PrefabItem : std::enable_shared_from_this<PrefabItem> {
    // Recycles it through its own pool.
    void GreenRecycle();

    std::weak_ptr<PrefabPool::Cache> cache;
    // What the pool moves and parks: the instance itself, or its shell.
    Handle<GameObject> root;
    Handle<GameObject> mGo;
    bool bIsLoaded = false;
    // Until the item, and the instance, are first recycled.
    bool bIsNew = true;
    bool bIsNewGo = false;
    bool bUsed = false;
    // When it was last recycled.
    std::int32_t tick = 0;
    // How often it was spawned.
    std::int32_t nIndex = 0;
    // For the user.
    std::any data;
};

} // namespace peldram
