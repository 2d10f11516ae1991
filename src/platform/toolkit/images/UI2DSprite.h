// A region of a texture as an asset of its own, and the widget that shows one without an atlas.
#pragma once

#include "platform/toolkit/images/UIImage.h"

namespace peldram {

class Sprite : public Asset {
public:
    PELDRAM_TYPE

    // In texels; the whole texture unless `rect` is given.
    Rect Region() const;

    Strong<Texture> texture;
    std::optional<Rect> rect;
    Vector4 border{};
};

class UI2DSprite : public UIImage {
public:
    PELDRAM_TYPE

    Handle<Sprite> GetSprite() const { return mSprite; }
    void SetSprite(Handle<Sprite> sprite) { Change(mSprite, sprite); }

    Handle<Texture> MainTexture() override { return mSprite ? mSprite->texture.Get() : nullptr; }
    Vector4 Border() const override { return mSprite ? mSprite->border : Vector4(0); }

protected:
    void OnFill(Geometry& geometry) override;
    std::optional<Vector2> PictureSize() override;

private:
    Strong<Sprite> mSprite;
};

} // namespace peldram
