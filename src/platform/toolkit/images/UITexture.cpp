/*
 * Shows a texture, or the part of it that the UV rectangle picks, taken from the derived class or
 * else from the material. With a fixed aspect, each update turns the picture's proportions into a
 * draw region. DrawingDimensions then applies that region to the widget's area, and OnFill cuts
 * the source out of the texture.
 */
#include "platform/toolkit/images/UITexture.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/Compositor.h"

namespace peldram {

const Type& UITextureBase::StaticType() {
    static const Type type = Describe<UITextureBase, UIImage>("UITextureBase")
                                 .With("material", &UITextureBase::mMaterial)
                                 .With("shader", &UITextureBase::mShader)
                                 .With("uvRect", &UITextureBase::mRectUV)
                                 .With("border", &UITextureBase::mBorder)
                                 .With("fixedAspect", &UITextureBase::mFixedAspect)
                                 .Build();
    return type;
}

const Type& UITexture::StaticType() {
    static const Type type =
        Describe<UITexture, UITextureBase>("UITexture").With("texture", &UITexture::mTexture).Build();
    return type;
}

Handle<Texture> UITextureBase::MainTexture() {
    const Handle<Texture> texture = GetTexture();
    return texture || !mMaterial ? texture : mMaterial->MainTexture();
}

void UITextureBase::SetMaterial(Handle<Material> material) {
    // Setting null where there is no material returns here, so a shader that was set before stays.
    if (mMaterial.Get() == material.Get())
        return;
    mMaterial = material;
    mShader = nullptr;
    MarkAsChanged();
}

Handle<Shader> UITextureBase::GetShader() {
    if (mMaterial)
        return mMaterial->shader;
    // The default is kept in mShader, so it is looked up once and then reused until a setter
    // replaces or clears it.
    if (!mShader)
        mShader = Compositor::Current().shaders.Default();
    return mShader;
}

void UITextureBase::SetShader(Handle<Shader> shader) {
    if (mShader.Get() == shader.Get())
        return;
    mShader = shader;
    mMaterial = nullptr;
    MarkAsChanged();
}

void UITextureBase::SetFixedAspect(bool fixedAspect) {
    if (std::exchange(mFixedAspect, fixedAspect) == fixedAspect)
        return;
    // OnUpdate no longer touches the region once the aspect is free, so the last narrowed one
    // would otherwise remain.
    SetDrawRegion({0, 0, 1, 1});
    MarkAsChanged();
}

Vector4 UITextureBase::DrawingDimensions() {
    Vector4 area = LocalArea();
    const Handle<Texture> texture = GetTexture();
    if (texture && texture->Width() > 0 && texture->Height() > 0 && IsStretchedWhole()) {
        const glm::ivec2 texels(texture->Width(), texture->Height());
        // One texel's width in widget units for an odd size, and 0 for an even one: a texture 101
        // wide on a widget 202 wide gives 2. It comes off the far edge, or off the near one when
        // flipped.
        const Vector2 padding = Vector2(texels % 2) * (Vector2(Dimensions()) / Vector2(texels));
        Style().FlipsX() ? area.x += padding.x : area.z -= padding.x;
        Style().FlipsY() ? area.y += padding.y : area.w -= padding.y;
    }
    return ApplyDrawRegion(area, mFixedAspect ? Vector4(0) : mBorder);
}

std::optional<Vector2> UITextureBase::PictureSize() {
    const Handle<Texture> texture = MainTexture();
    return texture ? std::optional(Vector2(texture->Width(), texture->Height())) : std::nullopt;
}

void UITextureBase::OnUpdate() {
    if (!mFixedAspect)
        return;
    const Vector2 picture = PictureSize().value_or(Vector2(0));
    const Vector2 size = Dimensions();
    // Any zero side would lead to a division by zero below, so the region stays as it was.
    if (picture.x * picture.y * size.x * size.y == 0)
        return;

    // A picture of 200 by 100 on a widget of 100 by 100 has aspect 2, so y is (100 - 50) / 100 *
    // 0.5 = 0.25 and the region spans 0.25 to 0.75 of the height.
    const float aspect = static_cast<float>(RoundUpToEven(picture.x)) / static_cast<float>(RoundUpToEven(picture.y));
    if (aspect < size.x / size.y) {
        const float x = (size.x - size.y * aspect) / size.x * 0.5f;
        SetDrawRegion({x, 0, 1 - x, 1});
    } else {
        const float y = (size.y - size.x / aspect) / size.y * 0.5f;
        SetDrawRegion({0, y, 1, 1 - y});
    }
}

ImageSource UITextureBase::CutSource(const Texture& texture) const {
    // Turns fractions into texels: {0.5, 0, 0.5, 1} of a 256 by 128 texture cuts {128, 0, 128,
    // 128}.
    const Vector2 size(texture.Width(), texture.Height());
    return ImageSource::Cut(
        texture, {mRectUV.x * size.x, mRectUV.y * size.y, mRectUV.width * size.x, mRectUV.height * size.y}, mBorder);
}

void UITextureBase::OnFill(Geometry& geometry) {
    if (const Handle<Texture> texture = MainTexture())
        FillWith(geometry, CutSource(*texture));
}

} // namespace peldram
