/*
 * Lays out the label's text on demand and turns it into quads. Sizes, carets and drawing all go
 * through Arranged, which lays out again only when the cached arrangement no longer matches.
 * OnUpdate chooses the density in pixels per unit, and OnFill then takes glyphs from a page of the
 * scalable font or sprites from the bitmap font's atlas. The layout is in ems, so a new density
 * changes the glyphs but not the line breaks.
 */
#include "platform/toolkit/text/UILabel.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/drawing/Compositor.h"
#include "platform/toolkit/images/ImageFill.h"

#include <algorithm>

namespace peldram {

template <>
struct EnumNames<UILabel::Overflow> {
    using enum UILabel::Overflow;
    static constexpr std::pair<std::string_view, UILabel::Overflow> kNames[] = {
        {"ResizeFreely", ResizeFreely}, {"ResizeHeight", ResizeHeight}, {"ShrinkContent", ShrinkContent}};
};

template <>
struct EnumNames<UILabel::Alignment> {
    using enum UILabel::Alignment;
    static constexpr std::pair<std::string_view, UILabel::Alignment> kNames[] = {
        {"Automatic", Automatic}, {"Left", Left}, {"Center", Center}, {"Right", Right}};
};

namespace {

constexpr int kMaxFontSize = 1000;
// Larger text is magnified.
constexpr int kMaxPixelsPerEm = 256;

bool IsAbout(float a, float b) {
    // The tolerance is relative to b: about 0.005 for 50, and none for 0, which only 0 itself
    // matches.
    return std::abs(a - b) <= 1e-4f * b;
}

} // namespace

const Type& UILabel::StaticType() {
    static const Type type = Describe<UILabel, UIWidget>("UILabel")
                                 .With("text", &UILabel::Text, &UILabel::SetText)
                                 .With("font", &UILabel::mFont)
                                 .With("bitmapFont", &UILabel::mBitmapFont)
                                 .With("fontSize", &UILabel::mFontSize)
                                 .With("overflow", &UILabel::mOverflow)
                                 .With("alignment", &UILabel::mAlignment)
                                 .Build();
    return type;
}

void UILabel::SetText(std::string_view text) {
    if (text == mText)
        return;
    mText = text;
    // The text is not part of the setting, so the arrangement has to be voided here; otherwise
    // Arranged would go on returning the old lines.
    mArrangement.setting.reset();
    MarkAsChanged();
}

void UILabel::SetFont(Handle<Font> font) {
    Change(mFont, font);
    // A bitmap font would win over the new font, so it is cleared.
    SetBitmapFont({});
}

void UILabel::SetBitmapFont(Handle<BitmapFont> font) {
    Change(mBitmapFont, font);
}

Handle<Font> UILabel::ScalableFont() const {
    if (mBitmapFont)
        return {};
    return mFont ? mFont.Get() : Toolkit::DefaultFont();
}

const UILabel::Arrangement& UILabel::Arranged() const {
    const Handle<Font> font = ScalableFont();
    // The box is the widget's own size. The label's override of Dimensions calls Arranged and
    // would recurse.
    const Setting setting{font ? Handle<Object>(font) : Handle<Object>(mBitmapFont),
                          std::clamp(mFontSize, 1, kMaxFontSize), mOverflow, UIWidget::Dimensions()};
    if (mArrangement.setting == setting)
        return mArrangement;
    if (font)
        Arrange(*font, setting);
    else if (mBitmapFont)
        Arrange(*mBitmapFont, setting);
    else
        mArrangement = {};
    mArrangement.setting = setting;
    return mArrangement;
}

void UILabel::Arrange(TextMetrics& metrics, const Setting& setting) const {
    TextLayout& layout = mArrangement.layout;
    const Vector2 box = setting.box;
    auto em = static_cast<float>(setting.fontSize);
    layout.Arrange(mText, metrics,
                   mOverflow == Overflow::ResizeFreely ? std::numeric_limits<float>::max() : box.x / em);
    // Each round takes one unit off the em and lays out again, since the same box then holds more
    // ems: 100 units are 3.57 ems at 28 and 4 at 25. It stops at an em of 1, even if the text
    // still does not fit.
    while (mOverflow == Overflow::ShrinkContent && em > 1 &&
           (layout.cutsWord || layout.size.x * em > box.x || layout.size.y * em > box.y))
        layout.Arrange(mText, metrics, box.x / --em);
    mArrangement.em = em;
    mArrangement.lineHeight = metrics.LineHeight() * em;
    mArrangement.ascent = metrics.Ascent() * em;
}

glm::ivec2 UILabel::Dimensions() const {
    if (mOverflow == Overflow::ShrinkContent)
        return UIWidget::Dimensions();
    const Arrangement& arranged = Arranged();
    const Vector2 text = arranged.layout.size * arranged.em;
    // Rounded up, so that the whole text lies inside: a height of 40.2 becomes 41.
    return {mOverflow == Overflow::ResizeFreely ? CeilToInt(text.x) : UIWidget::Dimensions().x, CeilToInt(text.y)};
}

Vector2 UILabel::LineCorner(std::size_t line) const {
    const Arrangement& text = Arranged();
    const Vector4 area = LocalArea();
    // Left, Center and Right take none, half and all of the spare width.
    const float share = mAlignment == Alignment::Automatic ? PivotOffset().x : (static_cast<float>(mAlignment) - 1) / 2;
    // The pivot slides the block of lines through the spare height. A block 20 high in an area
    // from 0 to 100 has its top at 20, 60 or 100 for a pivot of 0, 0.5 or 1.
    const float top = Lerp(area.y + text.layout.size.y * text.em, area.w, PivotOffset().y);
    return {Lerp(area.x, area.z - text.layout.lines[line].width * text.em, share),
            top - static_cast<float>(line) * text.lineHeight};
}

Vector4 UILabel::CaretArea(std::size_t index) const {
    const Arrangement& text = Arranged();
    const std::vector<TextLayout::Line>& lines = text.layout.lines;
    // A layout has at least one line, so this happens only when the label has no font at all.
    if (lines.empty())
        return Vector4(0);
    // The caret belongs to the last line that begins at or before the index. An index among spaces
    // that a wrap dropped is past that line's end and so gets its right edge.
    std::size_t line = 0;
    while (line + 1 < lines.size() && index >= lines[line + 1].begin)
        ++line;
    const float ems = index < lines[line].end ? text.layout.characters[index].x : lines[line].width;
    const Vector2 top = LineCorner(line) + Vector2(ems * text.em, 0);
    return {top.x, top.y - text.lineHeight, top.x, top.y};
}

Handle<Material> UILabel::GetMaterial() {
    return mBitmapFont && mBitmapFont->atlas ? mBitmapFont->atlas->SpriteMaterial() : Handle<Material>();
}

Handle<Texture> UILabel::MainTexture() {
    if (mBitmapFont)
        return mBitmapFont->atlas ? mBitmapFont->atlas->SpriteTexture() : Handle<Texture>();
    return mPage ? mPage->GetTexture() : Handle<Texture>();
}

Handle<Shader> UILabel::GetShader() {
    return mBitmapFont ? Handle<Shader>() : Compositor::Current().shaders.Text();
}

void UILabel::OnUpdate() {
    const Handle<UIPanel> panel = Panel();
    if (!panel)
        return;
    Change(mPixels, panel->Pixels());

    // Rendering the glyphs anew in every frame of a scale tween would flood the pages, so a size is taken up only once
    // it holds still. Until then the text is at least as fine as unscaled text.
    const float density = glm::length(Vector3(transform().LocalToWorld()[1])) / mPixels.pixelSize;
    // The exchange also stores this frame's density for the next comparison. In a tween from 1 to
    // 2, the text keeps the larger of its old density and the unscaled one, and takes up 2 once
    // two frames in a row agree.
    const bool holdsStill = IsAbout(density, std::exchange(mLastDensity, density));
    const float wanted = holdsStill ? density : std::max(mDensity, mPixels.pixelsPerUnit);
    if (!IsAbout(wanted, mDensity))
        Change(mDensity, wanted);
}

Matrix4 UILabel::GeometryToWorld() const {
    Matrix4 toWorld = transform().LocalToWorld();
    if (mPixels.pixelSize > 0) {
        // Slightly more than a half is added, so that a position on the half goes up in spite of
        // rounding errors: 10.4995 and 10.5 both give 11. Only the translation is snapped;
        // rotation and scale stay.
        const Vector2 pixel = glm::floor((Vector2(toWorld[3]) - mPixels.origin) / mPixels.pixelSize + 0.501f);
        toWorld[3] = Vector4(mPixels.origin + pixel * mPixels.pixelSize, toWorld[3].z, 1);
    }
    return toWorld;
}

template <class Visitor>
void UILabel::ForEachCharacter(Visitor visit) const {
    const Arrangement& text = Arranged();
    for (std::size_t line = 0; line < text.layout.lines.size(); ++line) {
        // The corner is at the top of the line, and the pen runs along the baseline, one ascent
        // lower.
        const Vector2 pen = LineCorner(line) - Vector2(0, text.ascent);
        for (std::size_t i = text.layout.lines[line].begin; i < text.layout.lines[line].end; ++i)
            visit(text.layout.characters[i].code, pen + Vector2(text.layout.characters[i].x * text.em, 0));
    }
}

void UILabel::OnFill(Geometry& geometry) {
    // Giving up the page lets it go if its font has already replaced it.
    if (mText.empty())
        mPage.reset();
    else if (const Handle<Font> font = ScalableFont())
        FillFromFont(geometry, *font);
    else
        FillFromAtlas(geometry);
}

void UILabel::FillFromFont(Geometry& geometry, Font& font) {
    // This call also brings mArrangement up to date, which is read directly below.
    const float em = Arranged().em;
    const int exactPixels = RoundToInt(em * mDensity);
    const int pixelsPerEm = std::min(exactPixels, kMaxPixelsPerEm);
    // The density is 0 until an update has set it, and then there is no size to render at.
    if (pixelsPerEm < 1)
        return;
    // Capped glyphs are placed at a lower density, so the text keeps its size: an em of 100 at
    // density 4 wants 400 pixels, gets 256 and is laid out at 2.56 pixels per unit.
    const float density = pixelsPerEm == exactPixels ? mDensity : static_cast<float>(pixelsPerEm) / em;

    mPage = font.Render(mArrangement.layout, pixelsPerEm);
    const Color32 color = DrawingColor();
    ForEachCharacter([&](char32_t code, Vector2 pen) {
        // A glyph for which even the largest page had no room is not found and leaves a gap.
        const GlyphPage::Glyph* glyph = mPage->Find(code, pixelsPerEm);
        // Each pen is rounded to a whole pixel, and GeometryToWorld puts the label's origin on one
        // too, so that unrotated glyphs line up with the screen's pixels.
        const Vector2 pixel = glm::round(pen * density);
        if (glyph && !glyph->IsBlank())
            geometry.AddQuad((glyph->area + Vector4(pixel, pixel)) / density, glyph->uv, color);
    });
}

void UILabel::FillFromAtlas(Geometry& geometry) {
    // A page may remain from a scalable font that was shown before.
    mPage.reset();
    const Handle<Texture> texture = MainTexture();
    if (!texture)
        return;
    const Color32 color = DrawingColor();
    ForEachCharacter([&](char32_t code, Vector2 pen) {
        if (const AtlasSprite* glyph = mBitmapFont->FindGlyph(code)) {
            // ForEachCharacter has called Arranged before the first visit, so the em is current
            // here. The sprite's lower left corner sits on the pen.
            geometry.AddQuad({pen, pen + mBitmapFont->SizeOf(*glyph) * mArrangement.em},
                             ImageSource::Cut(*texture, glyph->rect, {}).outerUv, color);
        }
    });
}

} // namespace peldram
