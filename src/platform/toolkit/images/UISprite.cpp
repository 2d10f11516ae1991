/*
 * Draws one named sprite of an atlas. The border, the picture size and the fill each look the name
 * up again, so no sprite is cached here, and texel sizes are scaled by the atlas's units per
 * texel.
 */
#include "platform/toolkit/images/UISprite.h"

#include "core/Format.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"

namespace peldram {

const Type& UISprite::StaticType() {
    static const Type type = Describe<UISprite, UIImage>("UISprite")
                                 .With("atlas", &UISprite::mAtlas)
                                 .With("sprite", &UISprite::mSpriteName)
                                 .Build();
    return type;
}

Vector4 UISprite::Border() const {
    // The lookup gives null without an atlas, so mAtlas is known to be set wherever a sprite was
    // found.
    const AtlasSprite* sprite = FindSprite();
    return sprite ? sprite->border * mAtlas->UnitsPerTexel() : Vector4(0);
}

std::optional<Vector2> UISprite::PictureSize() {
    const AtlasSprite* sprite = FindSprite();
    if (!sprite)
        return std::nullopt;
    return Vector2(sprite->rect.width, sprite->rect.height) * mAtlas->UnitsPerTexel();
}

void UISprite::OnFill(Geometry& geometry) {
    const Handle<Texture> texture = MainTexture();
    // Without a texture nothing is drawn or reported, and an empty name that finds no sprite is
    // passed over in silence.
    const AtlasSprite* sprite = texture ? FindSprite() : nullptr;
    if (sprite)
        FillWith(geometry, ImageSource::Cut(*texture, sprite->rect, sprite->border, mAtlas->UnitsPerTexel()));
    else if (texture && !mSpriteName.empty())
        Toolkit::ReportMissingPicture(mSpriteName, Format("in the atlas {0}", mAtlas->Name()), *this);
}

} // namespace peldram
