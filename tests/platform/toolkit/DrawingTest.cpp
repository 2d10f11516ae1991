/*
 * Checks the drawing side of the toolkit by rendering small scenes and reading colours or covered
 * rectangles back from the picture. Most scenes come from JSON through Build; tests then change
 * depth, alpha, clipping, shader or atlas and look again. PixelAt runs a frame before it takes the
 * picture, so a change made just before it is already laid out, while TakePicture alone is used
 * where no such change is pending or frames were run by hand. Several tests also watch draw calls,
 * loads, shader lookups or log lines, because a correct picture does not show how much work it
 * took.
 */
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/Compositor.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "platform/toolkit/images/LineRenderer.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/images/UITexture.h"
#include "support/Picture.h"
#include "support/UITest.h"

namespace peldram {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

class DrawingTest : public UITest {
protected:
    // Of the next frame's picture, in the root's units.
    Color32 PixelAt(float x, float y) {
        // The half unit aims at the middle of a pixel, so cutting the coordinates down to integers
        // cannot slip to a neighbour when a unit is one pixel.
        RunFrames();
        const Vector2 point = Point(x + 0.5f, y + 0.5f);
        return TakePicture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Red and green above blue and white.
    static Handle<Texture> Quarters(int side) {
        Image image(side, side);
        // Row 0 is the bottom of the image, which is why small y gives blue and white.
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                image.At(x, y) = Rgb(y < side / 2 ? (x < side / 2 ? kBlue : kWhite) : (x < side / 2 ? kRed : kGreen));
        }
        const Handle<Texture> texture = Texture::Create(image);
        // Point filtering keeps the four colours from blending at their borders, so exact colour
        // checks hold even when the texture is stretched.
        texture->filterMode = FilterMode::Point;
        return texture;
    }
};

TEST_F(DrawingTest, PanelDepthGoesBeforeWidgetDepthWhichGoesBeforeAge) {
    Build(R"({"name": "Red", "components": {"UIColorBox": {"color": "#ff0000", "depth": 5}}},
             {"name": "Green", "components": {"UIColorBox": {"color": "#00ff00", "depth": 4}}},
             {"name": "Panel", "components": {"UIPanel": {"depth": -1}, "UIColorBox": {"color": "#0000ff", "depth": 9}}})");
    // Blue has the highest widget depth, 9, but its panel's depth of -1 puts it behind both
    // others, which belong to a different panel.
    EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));
    // Red and Green now tie at 5, and the younger widget is drawn on top.
    Get<UIWidget>("Green").SetDepth(5);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kGreen));
    Get<UIPanel>("Panel").SetDepth(1);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlue));
    EXPECT_GT(Get<UIWidget>("Panel").DrawCall()->RenderQueue(), Get<UIWidget>("Red").DrawCall()->RenderQueue());

    // Under the same panel, the widget depths are compared directly: 10 for Red against 9 for
    // Blue.
    At("Red").transform().SetParent(At("Panel").transform());
    Get<UIWidget>("Panel/Red").SetDepth(10);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));
    At("Panel/Red").Destroy();
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlue));
    // Without its own panel the blue widget falls to the panel further up and competes there by
    // widget depth, where 0 lies behind Green's 5.
    Get<UIPanel>("Panel").SetEnabled(false);
    Get<UIWidget>("Panel").SetDepth(0);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kGreen));
    stage->SetActive(false);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlack));
}

TEST_F(DrawingTest, AlphaIsHandedDownThroughPanelsAndWidgets) {
    Build(R"({"name": "Panel", "components": {"UIPanel": {"alpha": 0.5}}, "children": [
                {"name": "Group", "components": {"UIWidget": {"alpha": 0.5}}, "children": [
                  {"name": "Box", "components": {"UIColorBox": {}}}]}]})");
    // The alphas multiply on the way down: 0.5 * 0.5 = 0.25 of white, or 0x40 in each channel.
    EXPECT_THAT(PixelAt(0, 0), IsColor(0x404040));
    Get<UIWidget>("Panel/Group").SetAlpha(0);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlack));
    // Fully transparent widgets must give up their draw call, not merely be drawn invisibly.
    EXPECT_THAT(UIDrawCall::ActiveList(), testing::IsEmpty());
    At("Panel/Group/Box").transform().SetParent(At("Panel").transform());
    EXPECT_THAT(PixelAt(0, 0), IsColor(0x808080));
}

TEST_F(DrawingTest, NestedPanelsClipTogetherAndSoftly) {
    Build(R"({"name": "Outer", "components": {"UIPanel":
                {"clipping": "SoftClip", "clipRegion": [0, 0, 200, 400], "clipSoftness": [40, 0]}}, "children": [
                {"name": "Inner", "position": [0, 50], "components": {
                  "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 600, 100], "clipSoftness": [0, 0]},
                  "UIColorBox": {"size": [700, 700]}}}]})");
    const Image picture = TakePicture("toolkit-clipping");
    // The outer clip spans x from -100 to 100, the inner one y from 0 to 100 because it sits 50
    // higher; their overlap is 200 by 100 pixels. A tolerance of 0 lets the faintest pixels of the
    // soft edge count towards it.
    EXPECT_EQ(BoundsOf(picture, testing::Not(IsColor(kBlack, 0))), (Rect{260, 640, 200, 100}));
    EXPECT_THAT(picture.At(360, 690), IsColor(kWhite));
    // x = 440 is 20 pixels inside the right edge at 460, halfway through the softness of 40, so
    // half the white remains.
    EXPECT_THAT(picture.At(440, 690), IsColor(0x808080, 8));
    // The number that ends the shader's name is the count of panels that clip the widget.
    EXPECT_EQ(Get<UIWidget>("Outer/Inner").DrawCall()->GetMaterial()->shader->Name(),
              "Hidden/Unlit/Transparent Colored 2");

    // x = 250 lies outside the outer clip but inside the inner one, which reaches to 300, so it
    // appears once the outer panel stops clipping.
    Get<UIPanel>("Outer").clipping = Clipping::None;
    EXPECT_THAT(PixelAt(250, 50), IsColor(kWhite));

    // The mask is stretched over the clip region: its white right pixel shows the right half, and
    // the untouched left pixel hides the left half.
    Image mask(2, 1);
    mask.At(1, 0) = Rgb(kWhite);
    Get<UIPanel>("Outer/Inner").clipping = Clipping::TextureMask;
    Get<UIPanel>("Outer/Inner").clipTexture = Texture::Create(mask);
    EXPECT_THAT(PixelAt(250, 50), IsColor(kWhite));
    EXPECT_THAT(PixelAt(-250, 50), IsColor(kBlack));
}

TEST_F(DrawingTest, WhatIsBeyondTheFarPlaneOrOnAnUnseenLayerIsNotRendered) {
    Build(R"({"name": "Frame", "layer": 5, "components": {"UIPanel": {}, "UIColorBox": {}}})");
    int renders = 0;
    const Subscription counting = Get<UIWidget>("Frame").onRender.Subscribe([&](Material&) { ++renders; });
    const Handle<Camera> camera = root->GetComponentInChildren<Camera>();
    EXPECT_THAT(PixelAt(0, 0), IsColor(kWhite));

    // A world unit is 640 of the root's units, half its height of 1280, so the offset is scaled to
    // end up past a far plane given in world units. The later offset of 640 is a single world unit
    // and stays visible.
    At("Frame").transform().SetLocalPosition({0, 0, 640 * (camera->farClipPlane + 1)});
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlack));
    At("Frame").transform().SetLocalPosition({0, 0, 640});
    EXPECT_THAT(PixelAt(0, 0), IsColor(kWhite));
    // A mask of 1 leaves layer 0 visible, and the frame is on layer 5.
    camera->cullingMask = 1;
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlack));
    // Of the four pictures two show the frame, and onRender ran for just those.
    EXPECT_EQ(renders, 2);
}

TEST_F(DrawingTest, TheRootFitsItsReferenceSizeToTheScreen) {
    Build(R"({"name": "Box", "components": {"UIColorBox": {"size": [720, 1280]}}})");
    std::vector<int> heights;
    const Subscription noting =
        Toolkit::OnScreenResize([&] { heights.push_back(root->GetComponent<UIRoot>()->ActiveHeight()); });
    // The tighter side decides the scale. At 180 by 400 the width gives 180 / 720 = 0.25, so 1280
    // units take 320 pixels with 40 left above and below, and the active height is 400 / 0.25 =
    // 1600. At 400 by 320 the height gives the same 0.25, and the spare width is split into 110 on
    // each side.
    const std::pair<glm::ivec2, Rect> cases[] = {{{180, 400}, {0, 40, 180, 320}}, {{400, 320}, {110, 0, 180, 320}}};
    for (const auto& [screen, covered] : cases) {
        Screen::Resize(screen.x, screen.y);
        RunFrames(2);
        EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kWhite)), covered);
    }
    // The heights are noted inside the callback, so the root must have its new size before
    // listeners are told of the resize.
    EXPECT_THAT(heights, ElementsAre(1600, 1280));
}

TEST_F(DrawingTest, DrawCallsAreSharedAndRebuiltOnlyWhenTheyMust) {
    const Handle<Texture> textures[] = {Quarters(2), Quarters(2)};
    std::vector<Handle<UITexture>> widgets;
    for (int i = 0; i < 6; ++i) {
        widgets.push_back(GameObject::Create("Tile", root->transform())->AddComponent<UITexture>());
        widgets.back()->SetMainTexture(textures[i % 2]);
    }
    RunFrames();
    // The textures alternate from widget to widget, yet at equal depth widgets with the same
    // texture are gathered, so six widgets need two draw calls.
    ASSERT_EQ(UIDrawCall::ActiveList().size(), 2u);
    const int index = UIDrawCall::DrawIndex();
    const auto refills = [&] {
        RunFrames();
        return std::vector{widgets[0]->DrawCall()->RefillCount(), widgets[1]->DrawCall()->RefillCount()};
    };

    // A frame without changes must not refill anything. Moving or fading one widget then refills
    // the draw call it belongs to and leaves the other alone.
    EXPECT_THAT(refills(), ElementsAre(1, 1));
    widgets[2]->transform().SetLocalPosition({5, 0, 0});
    EXPECT_THAT(refills(), ElementsAre(2, 1));
    widgets[3]->SetAlpha(0.5f);
    EXPECT_THAT(refills(), ElementsAre(2, 2));
    // The index moves when the draw calls are arranged anew, and refilling one in place does not
    // count as that.
    EXPECT_EQ(UIDrawCall::DrawIndex(), index);

    // Widget 1 is now the oldest at depth 0, so its texture goes first and the one shared by
    // widgets 2 and 4 goes last. Widget 0 uses that same texture and can join it at queue 3001.
    widgets[0]->SetDepth(1);
    RunFrames();
    EXPECT_EQ(widgets[0]->DrawCall()->RenderQueue(), 3001) << "joins the last draw call of the depth below";
    // Now widget 2 is the oldest at depth 0, so the order is 2 and 4, then 3 and 5, then 0, then
    // 1. No neighbours share a texture, which makes four draw calls.
    widgets[1]->SetDepth(2);
    RunFrames();
    EXPECT_EQ(UIDrawCall::ActiveList().size(), 4u) << "the textures now alternate";
    EXPECT_EQ(UIDrawCall::DrawIndex(), index + 2);

    // The index starts again at 0 before it would reach the largest 32-bit value, so it cannot
    // overflow.
    Compositor::Current().drawIndex = std::numeric_limits<std::int32_t>::max() - 1;
    UIDrawCall::UpdateIndex();
    EXPECT_EQ(UIDrawCall::DrawIndex(), 0);
}

TEST_F(DrawingTest, ImageTypesAndFlipsShowTheRightParts) {
    // The colours near the top left, top right, bottom left and bottom right corners.
    const std::pair<std::string, std::array<std::uint32_t, 4>> cases[] = {
        {R"("type": "Simple")", {kRed, kGreen, kBlue, kWhite}},
        {R"("flip": "Horizontally")", {kGreen, kRed, kWhite, kBlue}},
        {R"("flip": "Both", "type": "Filled")", {kWhite, kBlue, kGreen, kRed}},
        {R"("uvRect": [0.5, 0, 0.5, 1])", {kGreen, kGreen, kWhite, kWhite}},

        {R"("type": "Sliced", "border": [30, 0, 0, 30], "flip": "Vertically")", {kBlue, kWhite, kRed, kGreen}},
        {R"("type": "Tiled")", {kBlue, kBlue, kBlue, kBlue}},
        {R"("type": "Advanced", "border": [0, 0, 20, 0])", {kBlue, kWhite, kBlue, kWhite}},
        {R"("type": "Filled", "fillAmount": 0.5)", {kRed, kBlack, kBlue, kBlack}},
        {R"("type": "Filled", "fillAmount": 0.5, "fillDirection": "Vertical", "invertFill": true)",
         {kRed, kGreen, kBlack, kBlack}},
        {R"("type": "Filled", "fillAmount": 0.7, "fillDirection": "Radial")", {kBlack, kGreen, kBlue, kWhite}},
        {R"("type": "Filled", "fillAmount": 0.3, "fillDirection": "Radial", "invertFill": true)",
         {kRed, kBlack, kBlack, kBlack}},
    };
    // A default widget of 100 units fills this screen once a unit equals a pixel, so the samples
    // at 45 units from the centre are near its corners.
    Screen::Resize(100, 100);
    root->GetComponent<UIRoot>()->SetScaling(UIRoot::Scaling::Pixels, {});
    for (const auto& [fields, corners] : cases) {
        SCOPED_TRACE(fields);
        Build(R"({"name": "Image", "components": {"UITexture": {)" + fields + "}}}");
        Get<UITexture>("Image").SetMainTexture(Quarters(40));
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_THAT(PixelAt(corner % 2 ? 45 : -45, corner < 2 ? 45 : -45), IsColor(corners[corner])) << corner;
        // Removed at once, since an image left over from the previous case could show where a
        // partial fill expects black.
        stage->DestroyImmediate();
    }
}

TEST_F(DrawingTest, ASlicedBorderKeepsItsSize) {
    Build(
        R"({"name": "Image", "components": {"UITexture": {"type": "Sliced", "border": [20, 0, 0, 20], "size": [300, 200]}}})");
    Get<UITexture>("Image").SetMainTexture(Quarters(40));
    RunFrames();
    // The border lists the left side first and the top last. The red corner stays 20 by 20 at the
    // top left of an image that spans x from 210 to 510 and y from 540 to 740.
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kRed)), (Rect{210, 720, 20, 20}));
}

TEST_F(DrawingTest, TexturesKeepTheirProportionsAndPixelSize) {
    Build(R"({"name": "Image", "components": {"UITexture": {"pivot": "BottomLeft"}}})");
    UITexture& image = Get<UITexture>("Image");
    image.SetMainTexture(Texture::Create(Image(33, 17)));
    image.MakePixelPerfect();
    // Odd sides are rounded up to even ones. The added texel stays empty when drawn: at 66 by 51 a
    // texel measures 66 / 33 = 2 by 51 / 17 = 3, which leaves 64 by 48 for the picture.
    EXPECT_EQ(image.Dimensions(), glm::ivec2(34, 18));
    image.SetDimensions(66, 51);
    EXPECT_EQ(image.DrawingDimensions(), Vector4(0, 0, 64, 48));
    // Flipping moves the empty strip to the left and the bottom.
    image.SetFlip(Flip::Both);
    EXPECT_EQ(image.DrawingDimensions(), Vector4(2, 3, 66, 51));

    image.SetDimensions(200, 100);
    // The lock keeps the ratio of the moment, 200 to 100, so a height of 30 brings a width of 60.
    image.SetAspectLock(AspectLock::BasedOnHeight);
    image.SetHeight(30);
    EXPECT_EQ(image.Width(), 60);

    image.SetAspectLock(AspectLock::Free);
    image.SetDimensions(100, 100);
    image.SetMainTexture(Texture::Create(Image(200, 100)));
    image.SetFixedAspect(true);
    RunFrames();
    // A picture twice as wide as high fills the square's width and half its height, centred
    // between 0.25 and 0.75.
    EXPECT_EQ(image.DrawRegion(), Vector4(0, 0.25f, 1, 0.75f));
}

TEST_F(DrawingTest, AWidgetShowsItsShaderUnderAClip) {
    Build(R"({"name": "Image", "components": {"UIPanel": {"clipping": "SoftClip"}, "UITexture": {}}})");
    UITexture& image = Get<UITexture>("Image");
    image.SetMainTexture(Quarters(2));
    EXPECT_THAT(PixelAt(-25, 25), IsColor(kRed));
    image.SetShader(Shader::Find("Unlit/GrayShader"));
    const Color32 gray = PixelAt(-25, 25);
    // Equal channels show that the gray shader survived the clipping, and a value above zero that
    // something was drawn.
    EXPECT_TRUE(gray.r > 0 && gray.r == gray.g && gray.g == gray.b);
}

TEST_F(DrawingTest, ClippedShadersAreLookedUpByNameOnce) {
    std::vector<std::string> asked;
    // Notes each name that is asked for before passing it on, so the list below shows both the
    // order of the attempts and what was cached.
    Toolkit::Hooks().loadShader = [&](std::string_view name) { return Shader::Find(asked.emplace_back(name)); };
    ClipShaders shaders;
    const Handle<Shader> clipped = Shader::Find("Hidden/Unlit/Text 1");
    // The prefix and the number are stripped to the plain name before the wanted variant is looked
    // up. The second round must be answered from the cache, so each name appears once in the list.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(shaders.Find(clipped, ClipShaders::kTextureMask).textureClip);
        EXPECT_EQ(shaders.Find(clipped, 0).shader->Name(), "Unlit/Text");
    }
    // No variant of this name exists: the two numbered names are tried, then the name with the
    // clip suffix, and then the default shader is used.
    EXPECT_EQ(shaders.Find(Shader::Create("Odd (SoftClip)"), 1).shader->Name(), ClipShaders::kDefaultName);
    EXPECT_THAT(asked, ElementsAre("Hidden/Unlit/Text (TextureClip)", "Unlit/Text", "Hidden/Odd 1", "Odd 1",
                                   "Odd (SoftClip)", "Unlit/Transparent Colored"));
}

TEST_F(DrawingTest, ALazyAtlasIsLoadedWhileDrawnAndCanBeTakenBack) {
    int loads = 0, registrations = 0;
    Toolkit::Hooks().registerLazyAtlas = [&](UIAtlas&) { ++registrations; };
    Toolkit::Hooks().loadAtlasMaterial = [&](const std::string& uri) {
        ++loads;
        const Handle<Material> material = Material::Create(Shader::Find(ClipShaders::kDefaultName));
        material->SetMainTexture(Quarters(8));
        return uri == "good" ? material : Handle<Material>();
    };
    Build(R"({"name": "Icons", "components": {"UIAtlas": {"lazy": true, "fileUri": "good",
                "sprites": [{"name": "green", "rect": [4, 4, 4, 4]}]}}},
             {"name": "Alias", "components": {"UIAtlas": {"replacement": "../Icons"}}},
             {"name": "Icon", "active": false, "components": {"UISprite": {"atlas": "../Alias", "sprite": "green"}}})");
    UIAtlas& atlas = Get<UIAtlas>("Icons");
    EXPECT_EQ(loads, 0);

    // The second round shows that an unloaded atlas loads and registers again when it is next
    // drawn, here through the alias, which passes requests on to Icons.
    for (int round = 1; round <= 2; ++round) {
        At("Icon").SetActive(true);
        EXPECT_THAT(PixelAt(0, 0), IsColor(kGreen));
        EXPECT_EQ(std::pair(loads, registrations), std::pair(round, round));
        const Handle<Texture> texture = atlas.GetTexture();
        // A widget still draws from the atlas, so it refuses to unload. Hiding the icon is not
        // enough by itself; a frame has to run before the atlas is free.
        EXPECT_FALSE(atlas.Unload());

        At("Icon").SetActive(false);
        RunFrames();
        EXPECT_TRUE(atlas.Unload());
        // Holding the handle does not keep the texture alive: it becomes empty when the atlas
        // unloads, and nothing is left for UnloadData to drop.
        EXPECT_FALSE(texture);
        EXPECT_FALSE(atlas.UnloadData());
    }
    EXPECT_EQ(log.Count("AssetPool_Texture UIAtlas Unload: Icons"), 2);

    atlas.SetFileUri("bad");
    EXPECT_FALSE(atlas.GetMaterial());
    // A failed load is remembered. The two calls add one load to the two from the rounds above.
    EXPECT_FALSE(atlas.GetMaterial());
    EXPECT_EQ(loads, 3);
}

// A name that finds no picture draws nothing, so the warning is all that tells of a misspelling: one for each name,
// naming the object that asked, and none for a name that is found.
TEST_F(DrawingTest, APictureNameThatFindsNothingIsReportedOnceWithItsAsker) {
    Toolkit::Hooks().loadAtlasMaterial = [&](const std::string& uri) {
        const Handle<Material> material = Material::Create(Shader::Find(ClipShaders::kDefaultName));
        material->SetMainTexture(Quarters(8));
        // "gone" yields an empty material, so that atlas has nothing to draw from although its
        // sprite name is valid.
        return uri == "good" ? material : Handle<Material>();
    };
    Build(R"({"name": "Icons", "components": {"UIAtlas": {"lazy": true, "fileUri": "good",
                "sprites": [{"name": "green", "rect": [4, 4, 4, 4]}]}}},
             {"name": "Lost", "components": {"UIAtlas": {"lazy": true, "fileUri": "gone",
                "sprites": [{"name": "green", "rect": [4, 4, 4, 4]}]}}},
             {"name": "Found", "components": {"UISprite": {"atlas": "../Icons", "sprite": "green"}}},
             {"name": "Row", "children": [
                {"name": "Misspelt", "components": {"UISprite": {"atlas": "../../Icons", "sprite": "gren"}}},
                {"name": "Again", "components": {"UISprite": {"atlas": "../../Icons", "sprite": "gren"}}}]},
             {"name": "Nothing", "components": {"UISprite": {"atlas": "../Icons"}}},
             {"name": "Orphan", "components": {"UISprite": {"atlas": "../Lost", "sprite": "green"}}})");
    RunFrames(2);
    // This name was reported for the same atlas before, so a sprite that changes to it later adds
    // no warning. The extra frames give repeated reports a chance to appear.
    Get<UISprite>("Found").SetSpriteName("gren");
    RunFrames(2);
    std::vector<std::string> warnings;
    for (const std::string& line : log.Lines())
        if (line.find("There is no picture") != std::string::npos)
            warnings.push_back(line);
    // Misspelt is named because it asks before Again. Nothing has no sprite name and stays silent,
    // and Orphan's trouble is reported once, against the atlas that could not load.
    EXPECT_THAT(warnings, testing::UnorderedElementsAre(
                              testing::EndsWith("There is no picture \"gren\" in the atlas Icons, which "
                                                "Root/Test/Row/Misspelt asks for"),
                              testing::EndsWith("There is no picture \"gone\" for an atlas, which "
                                                "Root/Test/Lost asks for")));
}

TEST_F(DrawingTest, BoundsAreExactAndAreConstrainedToTheClip) {
    Build(R"({"name": "View", "position": [33.3, 7.7], "components": {"UIPanel":
                {"clipping": "SoftClip", "clipRegion": [0, 0, 200, 200], "clipSoftness": [10, 0]}}, "children": [
                {"name": "A", "position": [100, 0], "scale": [2, 1], "components": {"UIWidget": {"pivot": "TopLeft"}}},
                {"name": "Off", "active": false, "position": [900, 0], "components": {"UIWidget": {}}},
                {"name": "Window", "components": {"UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 20, 20]},
                                                  "UIWidget": {"size": [999, 999]}}}]})");
    // A hangs from its top left corner and is doubled in width, so it spans x from 100 to 300 and
    // y from -100 to 0. Window counts as its clip of 20 by 20, not its 999, and the inactive
    // widget is left out. The view's fractional position must not show up in the result.
    EXPECT_EQ(UITools::RelativeWidgetBounds(At("View").transform()), (Bounds{{-10, -100, 0}, {300, 10, 0}}));
    EXPECT_EQ(UITools::RelativeWidgetBounds(At("View").transform(), At("View/A").transform()),
              (Bounds{{100, -100, 0}, {300, 0, 0}}));

    const UIPanel& view = Get<UIPanel>("View");
    // The softness of 10 narrows the usable x range to -90 to 90, while y keeps -100 to 100. The
    // second box sticks out by 60 on the right and 30 at the bottom and is moved back by that
    // much.
    EXPECT_EQ(view.ConstrainOffset({-50, -50}, {50, 50}), Vector3(0));
    EXPECT_EQ(view.ConstrainOffset({50, -130}, {150, -30}), Vector3(-60, 30, 0));
    // Content larger than the clip need not fit, it must leave no gap: x already covers the range,
    // and the bottom edge at -40 moves down 60 to reach -100.
    EXPECT_EQ(view.ConstrainOffset({-300, -40}, {300, 460}), Vector3(0, -60, 0)) << "long content covers the clip";
}

TEST_F(DrawingTest, LinesFollowTheirQueueAndAFullScreenImageCoversAll) {
    Build(R"({"name": "Box", "components": {"UIColorBox": {"color": "#ff0000"}}},
             {"name": "Line", "components": {"LineRenderer": {"positions": [[-200, 0], [0, 0], [0, 200]],
                "widthMultiplier": 20, "startColor": "#00ff00", "endColor": "#00ff00",
                "sharedMaterials": [{"shader": "Unlit/Transparent Colored", "renderQueue": 3001}]}}},
             {"name": "Fade", "active": false, "components": {"RawImage": {"color": "#0000ff"}}})");
    // Half the width of 20 is added around the path, so the line covers x from -200 to 10 and y
    // from -10 to 200.
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kGreen)), (Rect{160, 630, 210, 210}));
    // This point is past the end of both straight pieces, so just the joined corner can colour it.
    EXPECT_THAT(PixelAt(8, -8), IsColor(kGreen)) << "the bend is mitred";
    // The box is drawn at queue 3000, so 2999 puts the line behind it.
    Get<LineRenderer>("Line").SharedMaterial()->renderQueue = 2999;
    EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));

    At("Fade").SetActive(true);
    EXPECT_EQ(CountPixels(TakePicture(), IsColor(kBlue)), 720 * 1280);
}

} // namespace
} // namespace peldram
