// A scalable font. Characters that it lacks come from its fallback, whose file is read only when that first happens;
// their glyphs share its pages, so that mixed text is still one draw call.
#pragma once

#include "platform/engine/TextAsset.h"
#include "platform/toolkit/text/GlyphPage.h"
#include "platform/toolkit/text/TextLayout.h"

#include <unordered_map>

namespace peldram {

class Font final : public Asset, public TextMetrics {
public:
    PELDRAM_TYPE

    // When the file is missing or is no font, that is logged once; the font then measures 0 and draws nothing.
    float Advance(char32_t character) override { return Lookup(character).advance; }
    float Kerning(char32_t left, char32_t right) override;
    float LineHeight() override { return Face() ? mFace->LineHeight() : 0; }
    float Ascent() override { return Face() ? mFace->Ascent() : 0; }

    // A page that has the glyphs of the text at that size; all of them, unless even the largest page is too small.
    std::shared_ptr<const GlyphPage> Render(const TextLayout& text, int pixelsPerEm);

    // A TrueType or OpenType file.
    Strong<TextAsset> data;
    // Without one, the toolkit's fallback font serves.
    Strong<Font> fallback;

private:
    struct Character {
        Strong<Font> font;
        unsigned glyph = 0;
        float advance = 0;
    };

    FontFace* Face();
    const Character& Lookup(char32_t character);
    FontFace* FaceOf(const Character& character);
    bool TryAddGlyphs(const TextLayout& text, int pixelsPerEm);

    std::unique_ptr<FontFace> mFace;
    bool mTriedFace = false;
    // The font is that of a fallback, and null for its own characters.
    std::unordered_map<char32_t, Character> mCharacters;
    std::shared_ptr<GlyphPage> mPage;
};

} // namespace peldram
