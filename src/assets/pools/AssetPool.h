// Holds assets by catalogue name for users that ask again and again, and lets each go once nobody has asked for two
// minutes. The assets belong to the catalogue; the pool only spares them from the sweep.
#pragma once

#include "assets/loading/Request.h"
#include "assets/pools/CacheState.h"
#include "core/Text.h"
#include "platform/engine/scene/Transform.h"

#include <unordered_map>

namespace peldram {

class AssetPool {
public:
    // One name, shared by all its users, who may keep it.
    class Cache : public std::enable_shared_from_this<Cache> {
    public:
        explicit Cache(std::string_view uri) : fileUri(uri) {}

        // An entry whose asset has been destroyed is back in None.
        CacheState state() const { return mState == CacheState::Done && !mAsset ? CacheState::None : mState; }
        bool isNone() const { return state() == CacheState::None; }
        bool isFail() const { return state() == CacheState::Fail; }
        bool isDone() const { return state() == CacheState::Done; }
        bool isAsync() const { return state() == CacheState::Async; }
        Handle<Object> asset() const { return mAsset; }

        // Both count as a use, and are false once the entry has failed.
        bool Load();
        bool LoadAsync();
        // Takes the result of a load; nothing is a failure.
        bool CommitAsset(Handle<Object> object);
        void Clear();

        const std::string fileUri;

    private:
        friend class AssetPool;

        Strong<Object> mAsset;
        CacheState mState = CacheState::None;
        // The last use.
        std::int32_t mTick = 0;
    };

    using CachePtr = std::shared_ptr<Cache>;

    static constexpr std::int32_t life = 120'000;

    AssetPool(Transform& manager, const Type& assetType);
    virtual ~AssetPool() = default;

    // Null when the load failed, now or before.
    CachePtr Load(std::string_view uri);
    CachePtr LoadAsync(std::string_view uri);

    template <class T>
    Handle<T> LoadAsset(std::string_view uri) {
        const CachePtr cache = Load(uri);
        return cache ? cache->asset().As<T>() : nullptr;
    }

    // Lets go of every asset.
    void Clear();
    // Forgets every entry, failed ones included.
    void Mgr_Reset();
    // Looks at a few entries from `index` on. Answers where to go on, or -1 at the end.
    int Mgr_CheckIdle(int index);

protected:
    CachePtr Find(std::string_view uri) const;

private:
    CachePtr FindOrAdd(std::string_view uri);

    const Handle<Transform> ownerMgr;
    const std::string poolName;
    Handle<GameObject> poolRoot;
    std::unordered_map<std::string, CachePtr, TextHash, std::equal_to<>> cacheDict;
    // The entries that the idle check still looks at.
    std::vector<CachePtr> cacheList;
};

} // namespace peldram
