// A texture that rendered glyphs are packed into, row by row. Nothing is ever moved or evicted: when a page is full its
// font starts another, and the old one goes with the last label that uses it.
#pragma once

#include "platform/engine/graphics/Texture.h"
#include "platform/toolkit/text/FontFace.h"

#include <map>

namespace peldram {

class GlyphPage {
public:
    struct Glyph {
        // In pixels from the pen.
        Vector4 area{};
        Vector4 uv{};

        bool IsBlank() const { return area.x == area.z; }
    };

    explicit GlyphPage(int side);
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;
    ~GlyphPage();

    Handle<Texture> GetTexture() const { return mTexture; }

    const Glyph* Find(char32_t character, int pixelsPerEm) const;
    // False when there is no room.
    bool Add(char32_t character, int pixelsPerEm, const FontFace::Bitmap& bitmap);

private:
    int mSide;
    Strong<Texture> mTexture;
    std::map<std::pair<char32_t, int>, Glyph> mGlyphs;
    // Where the next glyph goes, and the top of the row so far.
    int mX = 0, mY = 0, mRowTop = 0;
};

} // namespace peldram
