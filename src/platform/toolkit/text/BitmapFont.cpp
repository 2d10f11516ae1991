/*
 * Finds characters as sprites of the atlas and takes their advances from the sprites' widths.
 */
#include "platform/toolkit/text/BitmapFont.h"

#include "core/UTF8.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {
namespace {

constexpr float kBlankEms = 0.3f;

} // namespace

const Type& BitmapFont::StaticType() {
    static const Type type = Describe<BitmapFont, Component>("BitmapFont")
                                 .With("atlas", &BitmapFont::atlas)
                                 .With("size", &BitmapFont::size)
                                 .With("spacing", &BitmapFont::spacing)
                                 .Build();
    return type;
}

const AtlasSprite* BitmapFont::FindGlyph(char32_t character) const {
    // Without an atlas nothing is found, and each character measures as a blank.
    return atlas ? atlas->FindSprite(ToUtf8(character)) : nullptr;
}

float BitmapFont::Advance(char32_t character) {
    const AtlasSprite* glyph = FindGlyph(character);
    // At size 32 a sprite 16 texels wide advances 0.5 em.
    return glyph ? SizeOf(*glyph).x : kBlankEms;
}

} // namespace peldram
