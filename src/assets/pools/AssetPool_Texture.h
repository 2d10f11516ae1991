// The asset pool for textures. Textures are the bulk of the memory, so it also destroys those that are no longer
// drawn: of the lazily loaded atlases, and of whatever is offered to it. It looks only now and then, and never while
// loading is going on.
#pragma once

#include "assets/pools/AssetPool.h"
#include "platform/toolkit/images/UIAtlas.h"

#include <deque>

namespace peldram {

class AssetPool_Texture final : public AssetPool {
public:
    // Frames between two looks, and how many fewer after one that took an offered item.
    static constexpr int delay = 450;
    static constexpr int delayReduce = 40;
    // With more lazy atlases than this, the draw calls are scanned once for all of them.
    static constexpr std::size_t usingMapCount = 5;

    explicit AssetPool_Texture(Transform& manager) : AssetPool(manager, Texture::StaticType()) {}

    // An atlas has loaded its material.
    void RegisterLazyAtlas(UIAtlas& atlas);

    // These offer something for unloading. An atlas is taken only while lazy atlases are not unloaded by themselves.
    void Add(std::string_view path);
    void Add(UIAtlas& atlas);
    void Add(Texture& texture);

    // At the end of every frame.
    void Tick();

private:
    // True when it did any work.
    bool TickLazyAtlas();
    void UnloadUndrawnAtlases();

    void UnloadOfferedAtlas();
    void UnloadOfferedTexture();
    // False when the path has to wait for its load.
    bool UnloadOfferedPath();

    std::vector<Handle<UIAtlas>> allWeakAtlas;
    std::deque<Handle<UIAtlas>> allAtlas;
    std::deque<Handle<Texture>> allTextures;
    std::vector<std::string> allAsset;

    // The catalogue's and the toolkit's counters at the last look.
    std::int32_t mLoadCount = 0;
    std::int32_t drawCallIndex = 0;
    std::int64_t dirtyFrame = 0;
    int mDelay = delay;
};

} // namespace peldram
