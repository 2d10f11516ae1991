/*
 * Finds the glyph and advance of a character once, in this font or its fallback, and draws glyphs
 * onto a shared page on demand. Measuring goes through Lookup, which opens the face on first use;
 * Render fills the page from the same cached entries.
 */
#include "platform/toolkit/text/Font.h"

#include "core/Log.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr int kPageSide = 512;
constexpr int kMaxPageSide = 4096;

} // namespace

const Type& Font::StaticType() {
    static const Type type =
        Describe<Font, Asset>("Font").With("data", &Font::data).With("fallback", &Font::fallback).Build();
    return type;
}

FontFace* Font::Face() {
    // The flag is set before the attempt, so a file that fails is not parsed again.
    if (!std::exchange(mTriedFace, true)) {
        try {
            mFace = std::make_unique<FontFace>(data ? data->bytes() : std::string());
        } catch (const std::runtime_error& e) {
            EngineLog::LogError("The font \"{0}\" cannot be used: {1}", Name(), e.what());
        }
    }
    return mFace.get();
}

FontFace* Font::FaceOf(const Character& character) {
    return character.font ? character.font->Face() : Face();
}

const Font::Character& Font::Lookup(char32_t code) {
    if (const auto known = mCharacters.find(code); known != mCharacters.end())
        return known->second;

    Character character{.glyph = Face() ? mFace->GlyphIndex(code) : 0};
    // Only the fallback's own face is asked, not its fallback in turn, so two fonts that name each
    // other cannot recurse. If it has no glyph either, the character stays with this font as glyph
    // 0.
    if (mFace && character.glyph == 0) {
        const Handle<Font> other = fallback ? fallback.Get() : Toolkit::FallbackFont();
        if (const unsigned glyph = other && other->Face() ? other->mFace->GlyphIndex(code) : 0)
            character = {other, glyph};
    }
    if (const FontFace* face = FaceOf(character))
        character.advance = face->Advance(character.glyph);
    return mCharacters[code] = character;
}

float Font::Kerning(char32_t left, char32_t right) {
    // References into an unordered_map survive insertions, so the second lookup cannot invalidate
    // the first.
    const Character& first = Lookup(left);
    const Character& second = Lookup(right);
    return mFace && !first.font && !second.font ? mFace->Kerning(first.glyph, second.glyph) : 0;
}

bool Font::TryAddGlyphs(const TextLayout& text, int pixelsPerEm) {
    return std::ranges::all_of(text.characters, [&](const TextLayout::Character& placed) {
        if (mPage->Find(placed.code, pixelsPerEm))
            return true;
        const Character& character = Lookup(placed.code);
        FontFace* face = FaceOf(character);
        return mPage->Add(placed.code, pixelsPerEm,
                          face ? face->Render(character.glyph, pixelsPerEm) : FontFace::Bitmap());
    });
}

std::shared_ptr<const GlyphPage> Font::Render(const TextLayout& text, int pixelsPerEm) {
    if (mPage && mPage->GetTexture() && TryAddGlyphs(text, pixelsPerEm))
        return mPage;
    // Each try starts an empty page of twice the side, from 512 up to 4096. Labels that hold the
    // previous page keep it alive.
    for (int side = kPageSide; side <= kMaxPageSide; side *= 2) {
        mPage = std::make_shared<GlyphPage>(side);
        if (TryAddGlyphs(text, pixelsPerEm))
            break;
    }
    return mPage;
}

} // namespace peldram
