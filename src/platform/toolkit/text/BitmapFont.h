// A font of drawn characters, such as the digits of a score: each sprite of its atlas is named by the character that it
// shows. The sprites stand on the bottom of the line.
#pragma once

#include "platform/toolkit/images/UIAtlas.h"
#include "platform/toolkit/text/TextLayout.h"

namespace peldram {

class BitmapFont final : public Component, public TextMetrics {
public:
    PELDRAM_TYPE

    // Null for a character that it lacks, which is left blank.
    const AtlasSprite* FindGlyph(char32_t character) const;
    // A sprite's size in ems.
    Vector2 SizeOf(const AtlasSprite& glyph) const { return Vector2(glyph.rect.width, glyph.rect.height) / EmSize(); }

    float Advance(char32_t character) override;
    float Kerning(char32_t, char32_t) override { return spacing / EmSize(); }
    float LineHeight() override { return 1; }
    float Ascent() override { return 1; }

    Strong<UIAtlas> atlas;
    // The height of a line and the gap between characters, in texels.
    float size = 32;
    float spacing = 0;

private:
    float EmSize() const { return size > 1 ? size : 1; }
};

} // namespace peldram
