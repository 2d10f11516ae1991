/*
 * Checks how widgets are sized and pinned to a container that follows the screen, how a grid lays
 * out its children, and what the board's first grid and the pixel density make of the screen. Many
 * tests build a small scene from JSON, with one container and two markers that other parts are
 * measured against, and then read places and sizes back in interface units. A change of screen
 * size is followed by a run of frames or by a fresh scene before a scene is read, since the parts
 * adjust themselves there.
 */
#include "core/Format.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"
#include "puzzle/rules/BlocksFooter.h"
#include "support/UITest.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/layout/R7UIGrid.h"
#include "ui/layout/StretchedSticker.h"

namespace peldram {
namespace {

class StickerTest : public UITest {
protected:
    // Beside a container "C", and markers 40 units inside the top right and the bottom left corner.
    void Fit(std::string_view children, std::string_view stickerFields = "") {
        // The text before children ends in a comma, so children must hold at least one object;
        // tests that need nothing more pass a bare listener. stickerFields goes in as name and
        // value pairs and may be empty. Both paddings point inwards: in an area of 720 x 1280 the
        // top marker lands at (360 - 40, 640 - 40) = (320, 600) and the bottom one at (-360 + 40,
        // -640 + 141) = (-320, -499). Later expectations are built on these numbers.
        Build(R"({"name": "C", "components": {"StretchedSticker": {)" + std::string(stickerFields) + R"(}}},
            {"name": "top", "components": {"DelegateSticker":
                {"widgetContainer": "../C", "side": "TopRight", "borderPadding": [-40, -40]}}},
            {"name": "bottom", "components": {"DelegateSticker":
                {"widgetContainer": "../C", "side": "BottomLeft", "borderPadding": [40, 141]}}},)" +
              std::string(children));
    }

    Vector2 PlaceOf(std::string_view path) const { return At(path).transform().LocalPosition(); }
    Vector2 SizeOf(std::string_view path) const { return Get<UIWidget>(path).Dimensions(); }
};

// A portrait screen is measured as 720 wide: 1080 x 2340 becomes 720 x 1560, and the marker sits
// at (360 - 40, 780 - 40). A landscape screen is measured as 1280 high: 1920 * 1280 / 1080 =
// 2275.6, with the fraction dropped.
TEST_F(StickerTest, MeasuresInUnitsAndOnlyLastingCallbacksHearOfAResize) {
    Screen::Resize(1080, 2340);
    RunFrames();
    Fit(R"({"name": "listener"})");
    StretchedSticker& sticker = Get<StretchedSticker>("C");
    EXPECT_EQ(Vector2(sticker.rawWidth(), sticker.rawHeight()), Vector2(720, 1560));
    EXPECT_EQ(PlaceOf("top"), Vector2(320, 740));

    int calls = 0;
    // The false at the end lets the callback outlast its first run. It is added after the scene is
    // built, so the count of 1 is the resize to 1920 x 1080 alone.
    sticker.AddOnAfterStretched(
        At("listener"), [&] { ++calls; }, false);
    Screen::Resize(1920, 1080);
    RunFrames();
    EXPECT_EQ(Vector2(sticker.rawWidth(), sticker.rawHeight()), Vector2(2275, 1280));
    EXPECT_EQ(PlaceOf("top"), Vector2(320, 740));

    // The sticker reference must not be used from here on. The listener is still there, so an
    // unchanged count shows that the callback goes with the sticker.
    At("C").DestroyImmediate();
    Screen::Resize(720, 1280);
    RunFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(StickerTest, OnlyAStickerThatRunsOnceMeasuresAgainAndWhatItListsFollows) {
    struct Case {
        const char* fields;
        Vector2 size;
        Vector2 top;
    };
    // The first sticker keeps the size of the portrait screen. The second measures anew, but its
    // marker is not listed and stays where it was. In the third, top is listed and moves to 2275 /
    // 2 - 40 = 1097.5, rounded to 1098, and 1280 / 2 - 40 = 600.
    const Case cases[] = {
        {R"("runOnlyOnce": false)", {720, 1560}, {320, 740}},
        {"", {2275, 1280}, {320, 740}},
        {R"("onStretched": ["../top"], "onAfterStretched": ["../bottom"])", {2275, 1280}, {1098, 600}}};
    for (const Case& c : cases) {
        Screen::Resize(1080, 2340);
        RunFrames();
        Fit(R"({"name": "listener"})", c.fields);
        Screen::Resize(1920, 1080);
        RunFrames();
        const StretchedSticker& sticker = Get<StretchedSticker>("C");
        EXPECT_EQ(Vector2(sticker.rawWidth(), sticker.rawHeight()), c.size) << c.fields;
        EXPECT_EQ(PlaceOf("top"), c.top) << c.fields;
        // The old scene goes before the next case resizes the screen, so its sticker cannot react
        // to a size meant for another one.
        stage->DestroyImmediate();
    }
}

TEST_F(StickerTest, SettingACallbackDropsTheOthersOfItsKind) {
    Fit(R"({"name": "listener"})");
    StretchedSticker& sticker = Get<StretchedSticker>("C");
    std::string calls;
    sticker.AddOnStretched(
        At("top"), [&] { calls += "dropped "; }, false);
    sticker.AddOnAfterStretched(
        At("top"), [&] { calls += "dropped "; }, false);
    sticker.SetOnAfterStretched(
        At("listener"), [&] { calls += "after "; }, false);
    // Coming after the other setter, this must leave the after callback in place. The true makes
    // it run once: height 1400 gives once and then after, and height 1500 gives after alone.
    sticker.SetOnStretched(
        At("listener"), [&] { calls += "once "; }, true);
    for (const int height : {1400, 1500}) {
        Screen::Resize(720, height);
        RunFrames();
    }
    EXPECT_EQ(calls, "once after after ");
}

TEST_F(StickerTest, PinsToEachSideAndRoundsHalvesToEven) {
    // Half the container is 360 x 640. So -360 + 2.5 = -357.5 gives -358, 2.5 gives 2, 643.5 gives
    // 644 and -636.5 gives -636; rounding halves away from zero would give 3 and -637. None is
    // placed from the bottom left corner.
    const std::pair<const char*, Vector2> cases[] = {
        {"None", {-358, -636}}, {"Top", {2, 644}},     {"Left", {-358, 4}},      {"Right", {362, 4}},
        {"Center", {2, 4}},     {"Bottom", {2, -636}}, {"TopLeft", {-358, 644}}, {"BottomRight", {362, -636}}};
    for (const auto& [side, place] : cases) {
        // Doubled braces come out of Format as single ones, which leaves {0} as the one
        // placeholder.
        Fit(Format(R"({{"name": "pin", "components": {{"DelegateSticker":
                       {{"widgetContainer": "../C", "side": "{0}", "borderPadding": [2.5, 3.5]}}}}}})",
                   side));
        EXPECT_EQ(PlaceOf("pin"), place) << side;
    }
}

TEST_F(StickerTest, SizesAndPlacesPicturesAndOverlooksMissingMarkers) {
    // Nothing is asked of lost afterwards. Its parts name no markers, or not even a container, and
    // what counts is that the scene still builds round them.
    Fit(R"({"name": "cover", "components": {"UIWidget": {"pivot": "Left"}, "BoxCollider": {}, "ResizeBoxSticker":
                {"widgetContainer": "../C", "autoResizeBoxCollider": true, "borderPadding": [20, 0]}}},
           {"name": "fill", "components": {"UIWidget": {"aspectLock": "BasedOnHeight"}, "VexaPhotoFill":
                {"Container": "../C", "topPosition": "../top", "bottomPosition": "../bottom", "scalingInt": "Portrait"}}},
           {"name": "tack", "position": [5, 5], "components": {"VexaPhotoTack":
                {"widgetContainer": "../C", "tackPosition": "../top", "tackingInt": "Vertical"}}},
           {"name": "nail", "position": [5, 5], "components": {"VexaPhotoTack":
                {"widgetContainer": "../C", "tackPosition": "../top", "tackingInt": "Nail"}}},
           {"name": "lost", "components": {"UIWidget": {}, "R7SVSettings": {}, "VexaPhotoFill": {"Container": "../C"},
                "VexaPhotoTack": {"widgetContainer": "../C"}, "ConstraintSticker": {"widgetContainer": "../C"},
                "DelegateSticker": {}}})");
    EXPECT_EQ(SizeOf("cover"), Vector2(708, 1288));
    // With the pivot on the left edge the widget's middle lies half its width to the right, 708 /
    // 2 = 354, and the collider has to be centred there to cover it.
    EXPECT_EQ(Get<BoxCollider>("cover").Center(), Vector3(354, 0, 0));
    // The markers lie 600 - (-499) = 1099 apart, and the height comes out as the even 1100.
    EXPECT_EQ(SizeOf("fill"), Vector2(100, 1100));
    // Vertical takes the marker's height and leaves x at its own 5, while Nail takes both.
    EXPECT_EQ(PlaceOf("tack"), Vector2(5, 600));
    EXPECT_EQ(PlaceOf("nail"), Vector2(320, 600));
    EXPECT_FALSE(At("top").IsActiveSelf());
}

TEST_F(StickerTest, FitsAScrollViewBetweenTheMarkers) {
    // The region spans the markers, 640 x 1099, with its middle at (600 - 499) / 2 = 50.5, rounded
    // to the even 50. The tab keeps half the spacing of 200 from its edge: 320 - 100 = 220
    // sideways, or 549 - 100 = 449 up or down, where 549 is half of 1099 without its fraction.
    const std::tuple<const char*, Vector2, Vector2> cases[] = {{"Horizontal", {-220, 0}, {-98, 0}},
                                                               {"HorizontalCenter", {0, 0}, {-98, 0}},
                                                               {"Vertical", {0, 449}, {0, 98}},
                                                               {"VerticalBottom", {0, -449}, {0, 98}}};
    for (const auto& [constraint, tab, bar] : cases) {
        SCOPED_TRACE(constraint);
        Fit(R"({"name": "list", "components": {
                    "R7SVSettings": {"TopSticker": "view", "tabGo": "view/tab", "TabBarIn": "bar", "dragInst": "bar"},
                    "ConstraintSticker": {"widgetContainer": "../C", "kTopPosition": "../top",
                        "kBottomPosition": "../bottom", "spacing": 200, "kConstraint": ")" +
            std::string(constraint) + R"("}},
                "children": [{"name": "bar", "components": {"UIWidget": {}, "BoxCollider": {}}},
                    {"name": "view", "components": {"UIPanel": {"clipping": "SoftClip"}, "R7UIScrollView": {}},
                     "children": [{"name": "tab"}]}]})");
        EXPECT_EQ(Get<UIPanel>("list/view").baseClipRegion, Vector4(0, 0, 640, 1099));
        EXPECT_EQ(PlaceOf("list/view"), Vector2(0, 50));
        EXPECT_EQ(PlaceOf("list/view/tab"), tab);
        EXPECT_EQ(PlaceOf("list/bar"), bar);
        // A bar moved sideways belongs to a horizontal case. Its collider is then 20 higher than
        // the region, and otherwise 20 wider.
        EXPECT_EQ(Get<BoxCollider>("list/bar").Size(), bar.x != 0 ? Vector3(640, 1119, 0) : Vector3(660, 1099, 0));
    }
}

TEST_F(StickerTest, LandscapeBarsCoverWhatIsBeyondTheReferenceShape) {
    const auto build = [this](int width) {
        Screen::Resize(width, 1080);
        Build(R"({"name": "L", "components": {"UIRoot": {"scaling": "Pixels"},
                                             "VexaLandscape": {"left3x": "left", "ajust3x": "middle"}},
                  "children": [{"name": "left", "children": [{"name": "X", "components": {"UI2DSprite": {}}}]},
                               {"name": "middle", "components": {"UIWidget": {"size": [101, 50]}}}]})");
        return std::tuple(At("L/left").IsActiveSelf(), SizeOf("L/left/X").x, SizeOf("L/middle").x);
    };
    // A width of 2400 has 480 beyond 1920: the left bar shows, and its picture is half of that
    // plus 4. At 1922 the bar stays hidden and the middle widens from 101 to 104 instead. At 1920
    // nothing is left to cover, and the middle keeps its odd 101.
    EXPECT_EQ(build(2400), std::tuple(true, 244, 101));
    EXPECT_EQ(build(1922), std::tuple(false, 6, 104));
    EXPECT_EQ(build(1920), std::tuple(false, 100, 101));
}

// When the scene's canvas is made, the shape of a portrait screen picks the first placement grid of the board.
TEST_F(StickerTest, TheScreensShapePicksTheBoardsFirstGrid) {
    // The taller grid begins at a height of exactly 1.5 times the width: 1500 to 1000 gives 18
    // rows, and one pixel less gives 16.
    for (const auto& [width, height, rows] :
         {std::tuple{1080, 2400, 18}, {1536, 2048, 16}, {1000, 1500, 18}, {1000, 1499, 16}}) {
        Screen::Resize(width, height);
        Build(R"({"name": "G", "components": {"UIRoot": {}, "GlueScreen": {}}})");
        const SquareCoordinate& grid = BlocksFooter::Current().vaildInitFooters.front();
        EXPECT_EQ(std::pair(grid.width, grid.height), std::pair(24, rows)) << width << " x " << height;
        stage->DestroyImmediate();
    }
}

// The diagonal in pixels over the diagonal in inches is the density itself. Worked out in floats it often falls just
// short, and the floor would then be one too low.
TEST_F(StickerTest, ThePixelDensityIsTheScreensOwn) {
    Screen::Resize(720, 1280);
    // A density of 96.5 shows that the fraction is dropped. With 0 there is no usable diagonal in
    // inches, and the answer still has to be 0.
    for (const auto& [dpi, ppi] : {std::pair{420.f, 420}, {440.f, 440}, {96.5f, 96}, {0.f, 0}}) {
        Screen::SetDpi(dpi);
        EXPECT_EQ(R2UI2DParent::GetPPI(), ppi) << dpi;
    }
}

TEST_F(StickerTest, AGridLaysOutItsActiveChildren) {
    const auto places = [this] {
        std::vector<Vector2> all;
        for (const auto& child : Get<R7UIGrid>("grid").GetChildList())
            all.emplace_back(child->LocalPosition());
        return all;
    };
    // The inactive child takes no cell. A centred grid shifts by half of what is filled, not of
    // what a line could hold: three cells span 400, so the first goes to -200 even with maxPerLine
    // 5. CellSnap rounds to the nearest cell, halves to even: 300 / 200 = 1.5 gives cell 2 at 400,
    // and 100 / 200 = 0.5 gives cell 0. A cell height of 0 leaves y at 7.
    const std::pair<const char*, std::vector<Vector2>> cases[] = {
        {R"("maxPerLine": 2)", {{0, 0}, {200, 0}, {0, -200}}},
        {R"("maxPerLine": 2, "pivot": "Center")", {{-100, 100}, {100, 100}, {-100, -100}}},
        {R"("maxPerLine": 5, "pivot": "Center")", {{-200, 0}, {0, 0}, {200, 0}}},
        {R"("arrangement": "Vertical", "pivot": "Bottom", "cellHeight": 10)", {{0, 20}, {0, 10}, {0, 0}}},
        {R"("arrangement": "CellSnap", "cellHeight": 0)", {{400, 7}, {0, 0}, {0, 0}}},
        {"", {{0, 0}, {200, 0}, {400, 0}}},
    };
    for (const auto& [fields, expected] : cases) {
        Build(R"({"name": "grid", "components": {"R7UIGrid": {)" + std::string(fields) + R"(}}, "children": [
            {"name": "a", "position": [300, 7]}, {"name": "off", "active": false}, {"name": "b", "position": [100, 0]},
            {"name": "c"}]})");
        EXPECT_EQ(places(), expected) << fields;
    }

    R7UIGrid& grid = Get<R7UIGrid>("grid");
    // This is the grid of the last case, one line with c at 400. Removing a lays out the rest, and
    // c moves up to 200.
    EXPECT_TRUE(grid.RemoveChild(grid.GetChild(0)));
    EXPECT_EQ(PlaceOf("grid/c"), Vector2(200, 0));
    // Activating a child does not by itself make the grid lay out again.
    At("grid/off").SetActive(true);
    RunFrames();
    EXPECT_EQ(PlaceOf("grid/c"), Vector2(200, 0));
    // A full layout goes by the active children, and the removed a is still one of them: a at 0,
    // off at 200, b at 400, c at 600.
    grid.repositionNow();
    RunFrames();
    EXPECT_EQ(PlaceOf("grid/c"), Vector2(600, 0));
    EXPECT_EQ(grid.GetIndex(At("grid/c").transform()), 3);
}

} // namespace
} // namespace peldram
