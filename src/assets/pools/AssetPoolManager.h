// The owner of the four asset pools. It hands their asynchronous loads to the entries that wait for them.
#pragma once

#include "assets/pools/AssetPool_Texture.h"

namespace peldram {

class AssetPoolManager final : public Component {
public:
    PELDRAM_TYPE

    // Tells the developer console what it may read.
    static void DescribeStatics();
    static void Init();
    // Lets go of the materials, sounds and textures, but not of the templates.
    static void Clear();
    // Forgets every entry and every pending load.
    static void Reset();

    // Null before Init.
    static AssetPool* mPrefabPool() { return PoolAt(kPrefabs); }
    static AssetPool* mMatsPool() { return PoolAt(kMaterials); }
    static AssetPool* mSoundsPool() { return PoolAt(kSounds); }
    static AssetPool_Texture* mTexturesPool() { return static_cast<AssetPool_Texture*>(PoolAt(kTextures)); }

private:
    friend class AssetPool::Cache;

    enum PoolIndex { kPrefabs, kMaterials, kSounds, kTextures };

    struct CacheRequest {
        AssetPool::CachePtr cache;
        RequestPtr request;
    };

    static AssetPool* PoolAt(PoolIndex index) { return mInstance ? mInstance->mPools[index].get() : nullptr; }
    static void AddRequest(AssetPool::CachePtr cache, RequestPtr request);
    static Routine TextureTickRoutine();

    void OnCreated() override;
    void OnFrame() override;

    static constinit inline Handle<AssetPoolManager> mInstance;

    std::vector<std::unique_ptr<AssetPool>> mPools;
    std::vector<CacheRequest> mRequests;
};

} // namespace peldram
