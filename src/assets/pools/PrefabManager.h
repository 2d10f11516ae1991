// The owner of the object template pools, and the static operations through which everyone uses the objects pool.
#pragma once

#include "assets/pools/PrefabPool.h"

namespace peldram {

// The pool whose users deal in scene objects rather than items.
class PrefabPool_ObjectsPool final : public PrefabPool {
public:
    explicit PrefabPool_ObjectsPool(Transform& manager) : PrefabPool(manager, "ObjectsPool", {}) {}

    // Null for an object that is not the pool's.
    PrefabItemPtr ItemOf(Handle<GameObject> instance) const;
    void RetrySection() override;
    using PrefabPool::Forget;

private:
    void PrefabPool_OnSpawnItem(const PrefabItemPtr& item) override { objectToPrefabDict.try_emplace(item->mGo, item); }
    void OnForgetItem(const PrefabItem& item) override { objectToPrefabDict.erase(item.mGo); }

    // Parked instances stay in here too, so that spawning one again allocates nothing; `bUsed` tells them apart.
    std::unordered_map<Handle<GameObject>, PrefabItemPtr> objectToPrefabDict;
};

class PrefabManager final : public Component {
public:
    PELDRAM_TYPE

    // Tells the developer console what it may read.
    static void DescribeStatics();
    static void Init();
    // These two act on every pool, and do nothing before Init.
    static void Clear();
    static void RetryPrefabPool();

    // Null before Init.
    static PrefabPool_ObjectsPool* objectsPool() { return mInstance ? mInstance->mObjectsPool : nullptr; }

    // The pool lives as long as the manager.
    template <std::derived_from<PrefabPool> Pool, class... Args>
    static Pool& AddPool(Args&&... args) {
        auto pool = std::make_unique<Pool>(mInstance->transform(), std::forward<Args>(args)...);
        return static_cast<Pool&>(*mInstance->mPools.emplace_back(std::move(pool)));
    }

private:
    void OnFrame() override;
    void ForEachPool(void (PrefabPool::*call)());

    static constinit inline Handle<PrefabManager> mInstance;

    std::vector<std::unique_ptr<PrefabPool>> mPools;
    PrefabPool_ObjectsPool* mObjectsPool = nullptr;
};

struct PrefabPoolExtensions {
    // An instance under the parent (null is the top of the scene), unturned and unscaled. Null when the template
    // cannot be loaded. Throws before PrefabManager::Init.
    static Handle<GameObject> SpawnGameObject(Handle<GameObject> parent, std::string_view path, Vector3 position = {});

    // The instance's T. An instance without one stays spawned.
    template <class T>
    static Handle<T> Spawn(Handle<GameObject> parent, std::string_view path, Vector3 position = {}) {
        const Handle<GameObject> instance = SpawnGameObject(parent, path, position);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    // Parks an instance, and destroys an object that is not the pool's.
    static void GreenRecycle(Handle<GameObject> object);
    // Makes the pool forget an instance that is being destroyed.
    static void GreenDestroyer(Handle<GameObject> object);
};

// For templates whose instances may be destroyed in place of being recycled: tells the pool at once.
class PrefabDestroyer final : public Component {
public:
    PELDRAM_TYPE

private:
    void OnDestroyed() override { PrefabPoolExtensions::GreenDestroyer(gameObject()); }
};

} // namespace peldram
