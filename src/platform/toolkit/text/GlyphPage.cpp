/*
 * Packs glyph bitmaps into a square texture, along a row and then upwards, and remembers their
 * places by character and pixel size.
 */
#include "platform/toolkit/text/GlyphPage.h"

#include <algorithm>

namespace peldram {
namespace {

// A clear rim goes with each glyph, so that scaled or turned text has soft edges and picks up nothing of a neighbour.
constexpr int kRim = 1;

} // namespace

GlyphPage::GlyphPage(int side) : mSide(side), mTexture(Texture::Create(Image(side, side))) {
    mTexture->SetName("Glyphs");
}

GlyphPage::~GlyphPage() {
    if (mTexture)
        mTexture->Destroy();
}

const GlyphPage::Glyph* GlyphPage::Find(char32_t character, int pixelsPerEm) const {
    const auto found = mGlyphs.find({character, pixelsPerEm});
    return found == mGlyphs.end() ? nullptr : &found->second;
}

bool GlyphPage::Add(char32_t character, int pixelsPerEm, const FontFace::Bitmap& bitmap) {
    Glyph glyph;
    if (!bitmap.image.IsEmpty()) {
        const int width = bitmap.image.Width() + 2 * kRim;
        const int height = bitmap.image.Height() + 2 * kRim;
        // On a side of 512, a cell 14 wide at 500 would end at 514, so it starts a new row above
        // the tallest cell so far.
        if (mX + width > mSide) {
            mX = 0;
            mY = mRowTop;
        }
        if (width > mSide || mY + height > mSide)
            return false;

        mTexture->SetPixels(mX + kRim, mY + kRim, bitmap.image);
        const Vector2 corner(bitmap.left - kRim, bitmap.bottom - kRim);
        // The quad grows by the rim just as the uv does, so the glyph itself keeps its place and
        // scale.
        glyph.area = {corner, corner + Vector2(width, height)};
        glyph.uv = Vector4(mX, mY, mX + width, mY + height) / static_cast<float>(mSide);
        mX += width;
        mRowTop = std::max(mRowTop, mY + height);
    }
    // Blank glyphs are stored too, so that Find succeeds and they are not rendered again.
    mGlyphs.emplace(std::pair(character, pixelsPerEm), glyph);
    return true;
}

} // namespace peldram
