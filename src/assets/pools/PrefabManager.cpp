/*
 * Runs the template pools from one manager component, and lets users of the objects pool deal in
 * plain scene objects. A spawned instance is entered in objectToPrefabDict, through which
 * GreenRecycle and GreenDestroyer find its item again from the object alone. Each frame the
 * manager shares one allowance of new instances among the pools, while a routine started by Init
 * scans them for idle ones. Init has to come before the first spawn.
 */
#include "assets/pools/PrefabManager.h"

#include "assets/pools/IdleCheck.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/StaticObjects.h"

namespace peldram {

PrefabItemPtr PrefabPool_ObjectsPool::ItemOf(Handle<GameObject> instance) const {
    const auto found = objectToPrefabDict.find(instance);
    return found == objectToPrefabDict.end() ? nullptr : found->second;
}

// Instances still in use are unknown to the pool afterwards, so GreenRecycle destroys them instead
// of parking them.
void PrefabPool_ObjectsPool::RetrySection() {
    PrefabPool::RetrySection();
    objectToPrefabDict.clear();
}

const Type& PrefabManager::StaticType() {
    static const Type type = Describe<PrefabManager, Component>("PrefabManager").Build();
    return type;
}

void PrefabManager::Init() {
    if (mInstance)
        return;
    // mInstance must be set before AddPool, which reads the manager's transform and pool list
    // through it.
    mInstance = Application::CreateManager<PrefabManager>("PrefabManager");
    mInstance->mObjectsPool = &AddPool<PrefabPool_ObjectsPool>();
    mInstance->StartRoutine(CheckIdleRoutine(&mInstance->mPools, &PrefabPool::CheckCacheIdle));
}

void PrefabManager::Clear() {
    if (mInstance)
        mInstance->ForEachPool(&PrefabPool::Clear);
}

void PrefabManager::RetryPrefabPool() {
    if (mInstance)
        mInstance->ForEachPool(&PrefabPool::RetrySection);
}

void PrefabManager::ForEachPool(void (PrefabPool::*call)()) {
    for (std::size_t i = 0; i < mPools.size(); ++i)
        std::invoke(call, *mPools[i]);
}

void PrefabManager::OnFrame() {
    std::size_t pending = 0;
    for (const std::unique_ptr<PrefabPool>& pool : mPools)
        pending += pool->PendingCount();
    // The longer the queue, the more instances a frame may make.
    int allowance = static_cast<int>(std::min<std::size_t>(pending / 10 + 1, 5));
    // With 25 requests pending the allowance is 3, and from 40 on it is 5. It is passed by
    // reference, so earlier pools use it up first.
    for (std::size_t i = 0; i < mPools.size(); ++i)
        mPools[i]->CommitRequests(allowance);
}

Handle<GameObject> PrefabPoolExtensions::SpawnGameObject(Handle<GameObject> parent, std::string_view path,
                                                         Vector3 position) {
    PrefabPool* pool = PrefabManager::objectsPool();
    if (!pool)
        throw std::logic_error("the object pools have not been started; call Morvid.PoolManager_LoadData first");
    const PrefabItemPtr item = pool->Spawn(path, parent ? &parent->transform() : nullptr);
    if (!item)
        return {};
    item->root->transform().ResetLocal();
    // Comes after ResetLocal, which would otherwise wipe the position.
    item->root->transform().SetLocalPosition(position);
    return item->mGo;
}

void PrefabPoolExtensions::GreenRecycle(Handle<GameObject> object) {
    PrefabPool_ObjectsPool* pool = PrefabManager::objectsPool();
    if (!pool || !object)
        return;
    PrefabItemPtr item = pool->ItemOf(object);
    if (item && item->bUsed) {
        pool->Recycle(std::move(item));
        return;
    }
    // Handed back twice: the instance goes, and the pool forgets it at once, since it lives until the frame ends.
    if (item)
        pool->Forget(std::move(item));
    object->Destroy();
    // Unlinks the object from its parent at once, without waiting for the end of the frame.
    object->transform().SetParent(nullptr);
}

void PrefabPoolExtensions::GreenDestroyer(Handle<GameObject> object) {
    PrefabPool_ObjectsPool* pool = PrefabManager::objectsPool();
    if (PrefabItemPtr item = pool ? pool->ItemOf(object) : nullptr)
        pool->Forget(std::move(item));
}

const Type& PrefabDestroyer::StaticType() {
    static const Type type = Describe<PrefabDestroyer, Component>("PrefabDestroyer").Build();
    return type;
}

void PrefabManager::DescribeStatics() {
    StaticProperties::Add("PrefabManager", {HandleProperty("mInstance", mInstance)});
}

} // namespace peldram
