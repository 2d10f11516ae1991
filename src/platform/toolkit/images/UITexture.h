// Widgets that show a texture, or a part of one.
#pragma once

#include "platform/toolkit/images/UIImage.h"

namespace peldram {

// Everything but where the texture comes from. A derived class answers GetTexture, and calls MarkAsChanged when the
// answer changes.
class UITextureBase : public UIImage {
public:
    PELDRAM_TYPE

    virtual Handle<Texture> GetTexture() = 0;
    // GetTexture, or else the material's.
    Handle<Texture> MainTexture() override;

    // It has a material or a shader; setting one drops the other.
    Handle<Material> GetMaterial() override { return mMaterial; }
    void SetMaterial(Handle<Material> material) override;
    Handle<Shader> GetShader() override;
    void SetShader(Handle<Shader> shader);

    // The part to show, in fractions of the texture's size.
    Rect UvRect() const { return mRectUV; }
    void SetUvRect(Rect rect) { Change(mRectUV, rect); }
    Vector4 Border() const override { return mBorder; }
    void SetBorder(Vector4 border) { Change(mBorder, border); }
    // Keeps the texture's proportions by drawing in a smaller region.
    bool FixedAspect() const { return mFixedAspect; }
    void SetFixedAspect(bool fixedAspect);

    // A texture of odd size is drawn a texel short, as if it had been padded to an even one.
    Vector4 DrawingDimensions() override;

protected:
    void OnUpdate() override;
    void OnFill(Geometry& geometry) override;
    std::optional<Vector2> PictureSize() override;

    // What OnFill shows of the texture.
    virtual ImageSource CutSource(const Texture& texture) const;

private:
    Strong<Material> mMaterial;
    Strong<Shader> mShader;
    Rect mRectUV{0, 0, 1, 1};
    Vector4 mBorder{};
    bool mFixedAspect = false;
};

// Holds its texture.
class UITexture : public UITextureBase {
public:
    PELDRAM_TYPE

    Handle<Texture> GetTexture() override { return mTexture; }
    void SetMainTexture(Handle<Texture> texture) override { Change(mTexture, texture); }

private:
    Strong<Texture> mTexture;
};

} // namespace peldram
