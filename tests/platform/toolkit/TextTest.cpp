/*
 * Checks line breaking with made-up metrics, then labels by what they draw. The layout test feeds
 * TextLayout characters one em wide and compares the lines as text. The label tests build a
 * UILabel from JSON and measure the lit pixels of a picture. A label knows its size as soon as its
 * text is set, but a change to a built label needs RunFrames before a picture shows it.
 */
#include "core/UTF8.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/text/UILabel.h"
#include "support/Picture.h"
#include "support/UITest.h"

namespace peldram {
namespace {

// Every character is one em wide.
struct SquareMetrics final : TextMetrics {
    float Advance(char32_t) override { return 1; }
    float Kerning(char32_t, char32_t) override { return 0; }
    float LineHeight() override { return 1; }
    float Ascent() override { return 1; }
};

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // The width is five characters. Spaces at a break belong to no line, "\r\n" is one break, and
    // a last line break opens an empty line. A word too long for a line starts on a new one and is
    // cut there: "a bcdefghi" gives "a", "bcdef", "ghi". Chinese breaks between characters, but
    // "。" may not begin a line nor "（" end one, so the character before "。" moves down with it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"ab cd ef", "ab cd|ef"},
        {"abcde   fg", "abcde|fg"},
        {"a\r\n\nb\n", "a||b|"},
        {"tic-tac", "tic-|tac"},
        {"a bcdefghi", "a|bcdef|ghi"},
        {"一二三四五六七", "一二三四五|六七"},
        {"一二三四五。六", "一二三四|五。六"},
        {"一二三四（五）", "一二三四|（五）"},
        {"a\xff", "a\uFFFD"},
    };
    SquareMetrics metrics;
    TextLayout layout;
    for (const auto& [text, expected] : cases) {
        layout.Arrange(text, metrics, 5);
        std::string lines;
        for (const TextLayout::Line& line : layout.lines) {
            // The first line is known by its address, so the separator stands between lines. Empty
            // text gives "" whether the layout holds one empty line or none.
            lines += &line == &layout.lines.front() ? "" : "|";
            for (std::size_t i = line.begin; i < line.end; ++i) {
                AppendCodePoint(lines, layout.characters[i].code);
                EXPECT_EQ(layout.characters[i].x, static_cast<float>(i - line.begin)) << text;
            }
            EXPECT_EQ(line.width, static_cast<float>(line.end - line.begin)) << text;
        }
        EXPECT_EQ(lines, expected);
    }
}

class LabelTest : public UITest {
protected:
    UILabel& BuildLabel(const std::string& fields) {
        Build(R"({"name": "Label", "components": {"UILabel": {)" + fields + "}}}");
        return Get<UILabel>("Label");
    }

    // The default picture is taken anew at each call. Ink is whatever differs from black by more
    // than the tolerance of 40.
    static Rect Ink(const Image& picture = TakePicture()) {
        return BoundsOf(picture, testing::Not(IsColor(0x000000, 40)));
    }
};

TEST_F(LabelTest, KnowsItsSizeAtOnceAndDrawsWithinIt) {
    UILabel& label = BuildLabel(R"("fontSize": 40, "pivot": "BottomLeft")");
    At("Label").SetActive(false);
    label.SetText("Jigsaw\nwords, 拼字游戏");
    const glm::ivec2 size = label.Dimensions();
    EXPECT_EQ(size.y, 100);

    At("Label").SetActive(true);
    RunFrames();
    const Rect ink = Ink(TakePicture("toolkit-text"));
    // With the bottom left pivot in the middle of a 720 by 1280 screen, the text runs right from
    // 360 and up from 640.
    EXPECT_NEAR(ink.x, 360, 3);
    EXPECT_NEAR(ink.width, size.x, 5);
    EXPECT_TRUE(ink.y >= 640 && ink.y + ink.height <= 740 && ink.height > 80);
    EXPECT_EQ(UIDrawCall::ActiveList().size(), 1u);

    Screen::Resize(250, 400);
    RunFrames(2);
    EXPECT_EQ(label.Dimensions(), size);
}

TEST_F(LabelTest, ChineseComesFromTheFallbackFont) {
    UILabel& label = BuildLabel(R"("fontSize": 100, "text": "一")");
    EXPECT_EQ(label.Width(), 100);
    const Rect stroke = Ink();
    EXPECT_TRUE(stroke.width > 80 && stroke.height < 15) << "one horizontal stroke, not a box";
}

TEST_F(LabelTest, WrapsAlignsAndShrinks) {
    UILabel& label = BuildLabel(R"("text": "one two three four", "size": [120, 30], "overflow": "ResizeHeight")");
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_EQ(label.Dimensions(), glm::ivec2(120, 105));

    label.SetOverflow(UILabel::Overflow::ShrinkContent);
    RunFrames();
    // The bounds are the 120 by 30 of the JSON, not the height of 105 that the label grew to; more
    // than 100 in width rules out shrinking too far.
    EXPECT_TRUE(Ink().width <= 120 && Ink().width > 100 && Ink().height <= 30);

    label.SetText("I");
    // The box spans 300 to 420, so a thin letter has its middle about 3 inside either edge, or at
    // 360.
    const std::pair<UILabel::Alignment, float> cases[] = {
        {UILabel::Alignment::Left, 303}, {UILabel::Alignment::Automatic, 360}, {UILabel::Alignment::Right, 417}};
    for (const auto& [alignment, middle] : cases) {
        label.SetAlignment(alignment);
        RunFrames();
        EXPECT_NEAR(Ink().x + Ink().width / 2, middle, 2);
    }
}

// Crisp means that the screen shows the very pixels that the font engine made.
TEST_F(LabelTest, IsCrispAtAnyScaleAndPosition) {
    const auto glyphAt = [&](glm::ivec2 screen, int fontSize, float scale, Vector3 position) {
        Screen::Resize(screen.x, screen.y);
        BuildLabel(R"("text": "B", "fontSize": )" + std::to_string(fontSize));
        At("Label").transform().SetLocalScale(Vector3(scale));
        At("Label").transform().SetLocalPosition(position);
        RunFrames(2);
        const Image picture = TakePicture();
        stage->DestroyImmediate();
        const glm::ivec4 ink(Ink(picture).x, Ink(picture).y, Ink(picture).width, Ink(picture).height);
        return picture.Crop(ink.x, ink.y, ink.z, ink.w);
    };
    const Image reference = glyphAt({720, 1280}, 30, 1, {});
    ASSERT_GT(CountPixels(reference, IsColor(0xffffff)), 100);

    // All three come to 30 pixels, like the reference: 60 × 640/1280, 80 × 480/1280, and 20 × 3 ×
    // 640/1280. The uneven positions must not blur them.
    for (const Image& glyph : {glyphAt({360, 640}, 60, 1, {0.7f, 3.3f, 0}), glyphAt({271, 480}, 80, 1, {}),
                               glyphAt({360, 640}, 20, 3, {1, 1, 0})}) {
        ASSERT_EQ(glyph.Pixels().size(), reference.Pixels().size());
        for (std::size_t i = 0; i < glyph.Pixels().size(); ++i)
            ASSERT_THAT(glyph.Pixels()[i], IsColor(reference.Pixels()[i]));
    }
}

TEST_F(LabelTest, KeepsItsGlyphsWhenOthersFillThePage) {
    const Handle<UILabel> first = BuildLabel(R"("text": "Keep")");
    const Image before = TakePicture();
    const Handle<Texture> firstPage = first->MainTexture();

    UILabel& greedy = BuildLabel(R"("fontSize": 250, "text": "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往")");
    EXPECT_EQ(greedy.GetGeometry().VertexCount(), 4 * 20);
    EXPECT_NE(greedy.MainTexture(), firstPage);
    stage->SetActive(false);
    RunFrames();
    EXPECT_TRUE(TakePicture() == before);

    // The first label was the old page's last user. Once its text changes, that page must be gone.
    first->SetText("Next");
    RunFrames(2);
    EXPECT_FALSE(firstPage);
}

TEST_F(LabelTest, DrawsFromABitmapFont) {
    Build(R"({"name": "Digits", "components": {"BitmapFont": {"atlas": ".", "size": 10, "spacing": 1}, "UIAtlas": {
                "material": {"shader": "Unlit/Transparent Colored"}, "sprites": [{"name": "1", "rect": [0, 0, 4, 10]}]}}},
             {"name": "Label", "components": {"UILabel": {"text": "11", "fontSize": 20}}})");
    Get<UIAtlas>("Digits").SpriteMaterial()->SetMainTexture(Texture::Create(Image(4, 10, Rgb(0xff0000))));
    Get<UILabel>("Label").SetBitmapFont(Get<BitmapFont>("Digits"));
    RunFrames();
    // Size 20 doubles the size 10 font: two glyphs of 8 and one gap of 2 make 18, centred on 360
    // and so starting at 351.
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(0xff0000)), (Rect{351, 630, 18, 20}));
    EXPECT_EQ(CountPixels(TakePicture(), IsColor(0xff0000)), 2 * 8 * 20);
}

TEST_F(LabelTest, ABrokenFontIsReportedOnceAndDrawsNothing) {
    const Handle<Font> font = Create<Font>();
    font->data = Create<TextAsset>(std::string("no font"));
    UILabel& label = BuildLabel(R"("text": "Hello")");
    label.SetFont(font);
    RunFrames(3);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(label.DrawCall(), nullptr);
}

} // namespace
} // namespace peldram
