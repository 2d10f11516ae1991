/*
 * Finds sprites by name and manages the material behind them. Sprite queries go through Resolved
 * to the last replacement, whose GetMaterial loads on demand through a toolkit hook. A lazy atlas
 * registers itself after each such load, and can load again after UnloadData.
 */
#include "platform/toolkit/images/UIAtlas.h"

#include "core/Log.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/drawing/UIDrawCall.h"

#include <algorithm>

namespace peldram {
namespace {

// A longer chain of replacements is a circle.
constexpr int kMaxReplacements = 16;

} // namespace

const Type& UIAtlas::StaticType() {
    static const Type type = Describe<UIAtlas, Component>("UIAtlas")
                                 .With("fileUri", &UIAtlas::mUri)
                                 .With("lazy", &UIAtlas::mLazy)
                                 .With("material", &UIAtlas::mMaterial)
                                 .With("sprites", &UIAtlas::sprites)
                                 .With("pixelSize", &UIAtlas::pixelSize)
                                 .With("replacement", &UIAtlas::replacement)
                                 .Build();
    return type;
}

UIAtlas& UIAtlas::Resolved() {
    UIAtlas* atlas = this;
    // The limit ends the walk in a circle, which then yields one of its members.
    for (int steps = 0; atlas->replacement && steps < kMaxReplacements; ++steps)
        atlas = atlas->replacement.Get();
    return *atlas;
}

const AtlasSprite* UIAtlas::FindSprite(std::string_view name) {
    // A linear search that returns the first of equal names. The pointer refers into the sprite
    // list and does not outlast a change to it.
    const auto found = std::ranges::find(Sprites(), name, &AtlasSprite::name);
    return found == Sprites().end() ? nullptr : &*found;
}

Handle<Texture> UIAtlas::SpriteTexture() {
    const Handle<Material> material = SpriteMaterial();
    return material ? material->MainTexture() : Handle<Texture>();
}

void UIAtlas::SetFileUri(std::string uri) {
    if (uri == mUri)
        return;
    mUri = std::move(uri);
    mWeakMaterial = {};
    // A new path earns a new attempt, even if the old one had failed.
    mLazyFail = false;
}

Handle<Material> UIAtlas::LoadMaterial() {
    const auto& load = Toolkit::Hooks().loadAtlasMaterial;
    // Returning here for an empty path or an unset hook does not count as a failure, so a later
    // call can still load.
    if (mUri.empty() || mLazyFail || !load)
        return {};
    const Handle<Material> material = load(mUri);
    mLazyFail = !material;
    if (mLazyFail)
        Toolkit::ReportMissingPicture(mUri, "for an atlas", *this);
    return material;
}

Handle<Material> UIAtlas::GetMaterial() {
    // An atlas that is not lazy stores the loaded material in the strong member. A lazy one uses
    // that member just when SetSpriteMaterial has filled it, and otherwise goes on to the weak
    // one.
    if (!mMaterial && !mLazy)
        mMaterial = LoadMaterial();
    if (mMaterial || !mLazy)
        return mMaterial;

    if (!mWeakMaterial) {
        mWeakMaterial = LoadMaterial();
        if (mWeakMaterial && Toolkit::Hooks().registerLazyAtlas)
            Toolkit::Hooks().registerLazyAtlas(*this);
    }
    return mWeakMaterial;
}

Handle<Texture> UIAtlas::GetTexture() const {
    return mLazy && mWeakMaterial ? mWeakMaterial->MainTexture() : Handle<Texture>();
}

bool UIAtlas::Unload() {
    // The order matters: the texture is checked for use before UnloadData destroys it.
    return mLazy && !UIDrawCall::CheckActiveTexture(GetTexture()) && UnloadData();
}

bool UIAtlas::UnloadData() {
    // Clearing the member first makes the next GetMaterial load again.
    const Handle<Material> material = std::exchange(mWeakMaterial, {});
    if (!material)
        return false;
    FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Unload: {0}", Name());
    // Fetched before the material is destroyed, since it is reached through the material.
    const Handle<Texture> texture = material->MainTexture();
    material->SetMainTexture({});
    material->DestroyImmediate();
    if (texture)
        texture->DestroyImmediate();
    return true;
}

} // namespace peldram
