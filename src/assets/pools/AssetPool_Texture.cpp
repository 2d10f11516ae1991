/*
 * Frees texture memory by looking, at intervals counted in frames, for atlases and textures that
 * can go. Add and RegisterLazyAtlas only fill lists; the unloading happens in Tick, which gives up
 * a look while assets are unsafe or when the load count has moved. Lazy atlases come first, and
 * only when they gave no work is one offered item handled, an atlas before a texture before a
 * path. The IsEnableAtlasAutoUnload setting decides which of the two atlas lists takes new
 * entries.
 */
#include "assets/pools/AssetPool_Texture.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/drawing/UIDrawCall.h"

#include <algorithm>
#include <unordered_set>

namespace peldram {
namespace {

bool IsAutoUnloadOn() {
    return GameGlobal::Current().IsEnableAtlasAutoUnload;
}

template <class List>
bool AddOnce(List& list, const typename List::value_type& item) {
    if (std::find(list.begin(), list.end(), item) != list.end())
        return false;
    list.push_back(item);
    return true;
}

// The list must not be empty, since front and pop_front on an empty deque are undefined.
template <class T>
T TakeFirst(std::deque<T>& list) {
    T first = list.front();
    list.pop_front();
    return first;
}

} // namespace

void AssetPool_Texture::RegisterLazyAtlas(UIAtlas& atlas) {
    if (IsAutoUnloadOn() && atlas.mLazy && AddOnce(allWeakAtlas, atlas))
        FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Register: {0}", atlas.Name());
}

void AssetPool_Texture::Add(std::string_view path) {
    if (path.empty())
        return;
    AddOnce(allAsset, std::string(path));
    // The wait starts over even when the path was already listed, so offers that keep coming hold
    // off the next look.
    dirtyFrame = Time::FrameCount();
}

void AssetPool_Texture::Add(UIAtlas& atlas) {
    if (IsAutoUnloadOn())
        return;
    AddOnce(allAtlas, atlas);
    mDelay = atlas.mUnloadFrame;
    dirtyFrame = Time::FrameCount();
}

void AssetPool_Texture::Add(Texture& texture) {
    AddOnce(allTextures, texture);
    dirtyFrame = Time::FrameCount();
}

void AssetPool_Texture::Tick() {
    if (Time::FrameCount() - dirtyFrame < mDelay)
        return;
    dirtyFrame = Time::FrameCount();
    if (AssetBundleManager::IsAssetUnsafe())
        return;
    const std::int32_t loadCount = AssetBundleManager::Current().loadCount;
    // The exchange stores the new count even when this look is given up, so the next one goes
    // ahead unless the count moves again.
    if (std::exchange(mLoadCount, loadCount) != loadCount || TickLazyAtlas())
        return;

    if (!allAtlas.empty())
        UnloadOfferedAtlas();
    else if (!allTextures.empty())
        UnloadOfferedTexture();
    else if (allAsset.empty() || !UnloadOfferedPath())
        return;
    // Backdating brings the next look forward: with a delay of 450 it comes after 410 frames, so a
    // backlog drains faster.
    dirtyFrame -= delayReduce;
}

bool AssetPool_Texture::TickLazyAtlas() {
    if (allWeakAtlas.empty())
        return false;
    if (!IsAutoUnloadOn()) {
        allWeakAtlas.clear();
        return true;
    }
    // An unchanged draw index skips the lazy atlases and leaves this look to the offered items.
    if (std::exchange(drawCallIndex, UIDrawCall::DrawIndex()) == UIDrawCall::DrawIndex())
        return false;
    if (allWeakAtlas.size() > usingMapCount)
        UnloadUndrawnAtlases();
    else
        std::erase_if(allWeakAtlas, [](Handle<UIAtlas> atlas) { return !atlas || atlas->Unload(); });
    return true;
}

void AssetPool_Texture::UnloadUndrawnAtlases() {
    std::erase_if(allWeakAtlas, [](Handle<UIAtlas> atlas) { return !atlas || !atlas->GetTexture(); });
    std::unordered_set<Handle<Texture>> drawn;
    for (const UIDrawCall* drawCall : UIDrawCall::ActiveList())
        drawn.insert(drawCall->DrawTexture());
    std::erase_if(allWeakAtlas, [&](Handle<UIAtlas> atlas) {
        // The texture is gone already when an earlier atlas shared it.
        if (const Handle<Texture> texture = atlas->GetTexture(); texture && drawn.contains(texture))
            return false;
        atlas->UnloadData();
        return true;
    });
}

void AssetPool_Texture::UnloadOfferedAtlas() {
    if (const Handle<UIAtlas> atlas = TakeFirst(allAtlas); atlas && atlas->Unload())
        FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Unload: {0}", atlas->Name());
    // The next atlas in line sets its own wait; with none left, or a dead one in front, it is 450
    // frames again.
    mDelay = !allAtlas.empty() && allAtlas.front() ? allAtlas.front()->mUnloadFrame : delay;
}

void AssetPool_Texture::UnloadOfferedTexture() {
    if (const Handle<Texture> texture = TakeFirst(allTextures); texture && !UIDrawCall::CheckActiveTexture(texture))
        texture->DestroyImmediate();
}

bool AssetPool_Texture::UnloadOfferedPath() {
    // A copy, because pop_back destroys the listed string while the path is still needed below.
    const std::string path = allAsset.back();
    const Handle<Texture> texture = AssetBundleManager::GetAsset<Texture>(path);
    if (!texture && AssetBundleManager::CheckAsyncRequest(path))
        return false;
    allAsset.pop_back();
    if (!texture || UIDrawCall::CheckActiveTexture(texture))
        return true;
    if (const CachePtr cache = Find(path))
        cache->Clear();
    // Any other texture may be part of something else that was loaded with it, and is left to the sweep.
    if (AssetBundleManager::GetAssetInfo(path)->IsPackageFile(FileType::Texture2D)) {
        FWDebugUtil::LogNote("AssetPool_Texture Object.Destroy: {0}", path);
        texture->DestroyImmediate();
    }
    return true;
}

} // namespace peldram
