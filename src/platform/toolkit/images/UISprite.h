// Shows one sprite of an atlas, by name. It draws nothing while the atlas has no such sprite.
#pragma once

#include "platform/toolkit/images/UIAtlas.h"
#include "platform/toolkit/images/UIImage.h"

namespace peldram {

class UISprite : public UIImage {
public:
    PELDRAM_TYPE

    Handle<UIAtlas> Atlas() const { return mAtlas; }
    void SetAtlas(Handle<UIAtlas> atlas) { Change(mAtlas, atlas); }
    const std::string& SpriteName() const { return mSpriteName; }
    void SetSpriteName(const std::string& name) { Change(mSpriteName, name); }

    Handle<Material> GetMaterial() override { return mAtlas ? mAtlas->SpriteMaterial() : Handle<Material>(); }
    Handle<Texture> MainTexture() override { return mAtlas ? mAtlas->SpriteTexture() : Handle<Texture>(); }
    Vector4 Border() const override;

protected:
    void OnFill(Geometry& geometry) override;
    std::optional<Vector2> PictureSize() override;

private:
    const AtlasSprite* FindSprite() const { return mAtlas ? mAtlas->FindSprite(mSpriteName) : nullptr; }

    Strong<UIAtlas> mAtlas;
    std::string mSpriteName;
};

} // namespace peldram
