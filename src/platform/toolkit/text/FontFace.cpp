/*
 * Opens a font held in memory with FreeType and measures and draws its glyphs. Measures are read
 * in unscaled font units and divided by the units per em, so they do not depend on the pixel size
 * that Render sets on the face.
 */
#include "platform/toolkit/text/FontFace.h"

#include <ft2build.h>

#include <stdexcept>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace peldram {

namespace {

// No honest glyph is this many ems across.
constexpr int kMaxGlyphEms = 3;

} // namespace

void FontFace::CloseLibrary::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

FontFace::FontFace(std::string file) : mFile(std::move(file)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("the font engine did not start");
    // Owned from here on, so a throw below still closes the library.
    mLibrary.reset(library);

    const auto* bytes = reinterpret_cast<const FT_Byte*>(mFile.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(mFile.size()), 0, &mFace) != 0 ||
        !FT_IS_SCALABLE(mFace) || mFace->units_per_EM == 0)
        throw std::runtime_error("not a TrueType or OpenType font");
}

float FontFace::ToEms(long fontUnits) const {
    // With 2048 units per em, 1024 units are 0.5 em.
    return static_cast<float>(fontUnits) / mFace->units_per_EM;
}

unsigned FontFace::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(mFace, character);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(mFace, glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEms(advance);
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(mFace, left, right, FT_KERNING_UNSCALED, &kerning);
    return ToEms(kerning.x);
}

float FontFace::LineHeight() const {
    // The descender is negative below the baseline, so subtracting it adds its depth.
    return ToEms(mFace->ascender - mFace->descender);
}

float FontFace::Ascent() const {
    return ToEms(mFace->ascender);
}

FontFace::Bitmap FontFace::Render(unsigned glyph, int pixelsPerEm) {
    // Light hinting sharpens horizontal edges and leaves widths alone, so the glyphs still fit the layout.
    if (FT_Set_Pixel_Sizes(mFace, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(mFace, glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const FT_Bitmap& source = mFace->glyph->bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    // At 32 pixels per em, a side of 96 pixels still passes.
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || std::max(width, height) > kMaxGlyphEms * pixelsPerEm)
        return {};

    // FreeType gives the top edge above the baseline; less the height, that is the bottom edge, as
    // in 20 - 26 = -6.
    Bitmap bitmap{Image(width, height), mFace->glyph->bitmap_left, mFace->glyph->bitmap_top - height};
    for (int y = 0; y < height; ++y) {
        // The top source row goes to the image's last row, since the image counts upwards. Source
        // rows are pitch bytes apart, which may be more than the width.
        for (int x = 0; x < width; ++x)
            bitmap.image.At(x, height - 1 - y) = {255, 255, 255, source.buffer[y * source.pitch + x]};
    }
    return bitmap;
}

} // namespace peldram
