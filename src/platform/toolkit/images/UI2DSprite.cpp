/*
 * Describes a texture region as an asset and feeds it to the image widget. MainTexture, from the
 * header, guards both PictureSize and OnFill: it is null without a sprite or texture, so past that
 * test the sprite can be dereferenced.
 */
#include "platform/toolkit/images/UI2DSprite.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& Sprite::StaticType() {
    static const Type type = Describe<Sprite, Asset>("Sprite")
                                 .With("texture", &Sprite::texture)
                                 .With("rect", &Sprite::rect)
                                 .With("border", &Sprite::border)
                                 .Build();
    return type;
}

Rect Sprite::Region() const {
    // A given rect wins even without a texture; with neither, the region is empty.
    if (rect || !texture)
        return rect.value_or(Rect());
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

const Type& UI2DSprite::StaticType() {
    static const Type type = Describe<UI2DSprite, UIImage>("UI2DSprite").With("sprite", &UI2DSprite::mSprite).Build();
    return type;
}

std::optional<Vector2> UI2DSprite::PictureSize() {
    if (!MainTexture())
        return std::nullopt;
    return Vector2(mSprite->Region().width, mSprite->Region().height);
}

void UI2DSprite::OnFill(Geometry& geometry) {
    // Cut is left at one unit per texel, which matches PictureSize.
    if (const Handle<Texture> texture = MainTexture())
        FillWith(geometry, ImageSource::Cut(*texture, mSprite->Region(), mSprite->border));
}

} // namespace peldram
