// Shows a UTF-8 text. Its size is right as soon as the text is set, and is the same on every screen; its glyphs are
// rendered at the size in pixels at which they appear, and land on whole pixels.
#pragma once

#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/text/BitmapFont.h"
#include "platform/toolkit/text/Font.h"

namespace peldram {

class UILabel : public UIWidget {
public:
    PELDRAM_TYPE

    enum class Overflow {
        ResizeFreely,  // the label is as large as its text
        ResizeHeight,  // the text wraps at the label's width, and the height follows
        ShrinkContent, // the text wraps, and gets smaller until it fits
    };

    // Automatic follows the pivot, as the vertical placement always does.
    enum class Alignment { Automatic, Left, Center, Right };

    const std::string& Text() const { return mText; }
    void SetText(std::string_view text);

    // The height of an em, in units.
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size) { Change(mFontSize, size); }
    // A bitmap font goes before the scalable one, which is the toolkit's default font unless set.
    void SetFont(Handle<Font> font);
    void SetBitmapFont(Handle<BitmapFont> font);
    void SetOverflow(Overflow overflow) { Change(mOverflow, overflow); }
    void SetAlignment(Alignment alignment) { Change(mAlignment, alignment); }

    glm::ivec2 Dimensions() const override;
    int LineCount() const { return static_cast<int>(Arranged().layout.lines.size()); }
    // The line-high, zero-wide rectangle before the character with that index, or else at the end of the text.
    Vector4 CaretArea(std::size_t index) const;

    Handle<Material> GetMaterial() override;
    Handle<Texture> MainTexture() override;
    Handle<Shader> GetShader() override;

protected:
    void OnUpdate() override;
    void OnFill(Geometry& geometry) override;
    Matrix4 GeometryToWorld() const override;

private:
    // What the layout depends on, apart from the text.
    struct Setting {
        Handle<Object> font;
        int fontSize = 0;
        Overflow overflow{};
        glm::ivec2 box{};

        bool operator==(const Setting&) const = default;
    };

    struct Arrangement {
        std::optional<Setting> setting;
        TextLayout layout;
        // In units, after any shrinking.
        float em = 0, lineHeight = 0, ascent = 0;
    };

    Handle<Font> ScalableFont() const;
    const Arrangement& Arranged() const;
    void Arrange(TextMetrics& metrics, const Setting& setting) const;
    // The top left corner of a line, in local units.
    Vector2 LineCorner(std::size_t line) const;

    // Calls `visit` with each character and the place of its pen.
    template <class Visitor>
    void ForEachCharacter(Visitor visit) const;
    void FillFromFont(Geometry& geometry, Font& font);
    void FillFromAtlas(Geometry& geometry);

    std::string mText;
    Strong<Font> mFont;
    Strong<BitmapFont> mBitmapFont;
    int mFontSize = 28;
    Overflow mOverflow = Overflow::ResizeFreely;
    Alignment mAlignment = Alignment::Automatic;

    mutable Arrangement mArrangement;
    std::shared_ptr<const GlyphPage> mPage;
    PixelGrid mPixels;
    // Screen pixels per local unit: what the glyphs are rendered for, and what it was in the last frame.
    float mDensity = 0;
    float mLastDensity = 0;
};

} // namespace peldram
