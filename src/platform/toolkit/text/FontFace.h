// One TrueType or OpenType face: its measures in ems, and its glyphs as pictures. The only place that sees FreeType.
#pragma once

#include "platform/engine/graphics/Image.h"

#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace peldram {

class FontFace {
public:
    struct Bitmap {
        // White, with the coverage as alpha.
        Image image;
        // From the pen to the image's bottom left corner, in pixels.
        int left = 0, bottom = 0;
    };

    // Takes the first face of a collection. Throws std::runtime_error when the file is no scalable font.
    explicit FontFace(std::string file);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // 0, the face's "missing" sign, for a character that it lacks.
    unsigned GlyphIndex(char32_t character) const;

    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    float LineHeight() const;
    float Ascent() const;

    // Empty for a blank or damaged glyph.
    Bitmap Render(unsigned glyph, int pixelsPerEm);

private:
    struct CloseLibrary {
        void operator()(FT_LibraryRec_* library) const;
    };

    float ToEms(long fontUnits) const;

    // FreeType reads the file in place.
    std::string mFile;
    std::unique_ptr<FT_LibraryRec_, CloseLibrary> mLibrary;
    // Ends with its library.
    FT_FaceRec_* mFace = nullptr;
};

} // namespace peldram
