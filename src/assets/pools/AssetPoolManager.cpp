/*
 * Owns the asset pools and drives them from one component. Init creates the instance, and
 * OnCreated fills mPools and starts the idle check and the texture tick. Loads still under way
 * wait in mRequests until OnFrame hands their results to the pool entries.
 */
#include "assets/pools/AssetPoolManager.h"

#include "assets/pools/IdleCheck.h"
#include "platform/engine/Application.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/StaticObjects.h"

namespace peldram {

const Type& AssetPoolManager::StaticType() {
    static const Type type = Describe<AssetPoolManager, Component>("AssetPoolManager").Build();
    return type;
}

void AssetPoolManager::Init() {
    if (!mInstance)
        mInstance = Application::CreateManager<AssetPoolManager>("AssetPoolManager");
}

void AssetPoolManager::OnCreated() {
    for (const Type* type : {&GameObject::StaticType(), &Material::StaticType(), &AudioClip::StaticType()})
        mPools.push_back(std::make_unique<AssetPool>(transform(), *type));
    // The texture pool is a class of its own, as it also needs the Tick below. All pools are in
    // place before the routines start.
    mPools.push_back(std::make_unique<AssetPool_Texture>(transform()));
    StartRoutine(CheckIdleRoutine(&mPools, &AssetPool::Mgr_CheckIdle));
    StartRoutine(TextureTickRoutine());
}

Routine AssetPoolManager::TextureTickRoutine() {
    co_await WaitForSeconds(kFirstIdleCheckSeconds);
    while (true) {
        co_await WaitForEndOfFrame();
        mTexturesPool()->Tick();
    }
}

void AssetPoolManager::Clear() {
    if (!mInstance)
        return;
    // The pool of game objects is left out here; Reset covers every pool.
    for (const PoolIndex index : {kMaterials, kSounds, kTextures})
        PoolAt(index)->Clear();
}

void AssetPoolManager::Reset() {
    if (!mInstance)
        return;
    for (const std::unique_ptr<AssetPool>& pool : mInstance->mPools)
        pool->Mgr_Reset();
    // Results still to come would only reach entries that the pools have forgotten.
    mInstance->mRequests.clear();
}

void AssetPoolManager::AddRequest(AssetPool::CachePtr cache, RequestPtr request) {
    // Needs the instance, so Init must have run.
    mInstance->mRequests.push_back({std::move(cache), std::move(request)});
}

void AssetPoolManager::OnFrame() {
    // Results are committed before any request is dropped, because releasing the last hold on a
    // request clears its result. A load that failed commits null, which marks the entry as failed.
    for (const CacheRequest& pending : mRequests) {
        if (pending.request->isDone())
            pending.cache->CommitAsset(pending.request->asset());
    }
    std::erase_if(mRequests, [](const CacheRequest& pending) { return pending.request->isDone(); });
}

void AssetPoolManager::DescribeStatics() {
    StaticProperties::Add("AssetPoolManager", {HandleProperty("mInstance", mInstance)});
}

} // namespace peldram
