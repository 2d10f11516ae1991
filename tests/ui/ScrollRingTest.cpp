/*
 * Drives scrolling lists with simulated touches and script calls, and checks which items they
 * show. A ring owns a fixed set of slots and renumbers them as its content moves, so nine slots
 * can serve thousands of items; the script on each slot logs the item it is given. Tests build a
 * layout for one direction, swipe or jump, and compare the items in view with the expected ones
 * and with that log. The last test joins it all: a script loads a scene whose list of levels is
 * tapped, covered by a dialog and flicked.
 */
#include "support/Picture.h"
#include "support/ScreenTest.h"
#include "support/UIStage.h"
#include "ui/frames/GlueScreen.h"
#include "ui/scenes/SceneLoad.h"
#include "ui/scroll/R7UIScrollEndless.h"
#include "ui/scroll/ScrollSurface.h"

namespace peldram {
namespace {

using testing::ElementsAre;

// Registered as resources/row.prefab, which the ring's PrefabSurf finds as "@row".
constexpr std::string_view kRow =
    R"({"components": {"ScrollSurface": {"m_addon": "row"}, "UIWidget": {"size": [100, 100]}}})";

constexpr std::string_view kRowModule = R"(
    function OnScrollChanged(self) drawn[#drawn + 1] = self.Component.GO_index end
    function OnScrollNearest(self) nearest[1] = self.Component.GO_index end
)";

// The view is three slots long, in the middle of the screen.
constexpr std::string_view kLayout = R"({{"components": {{"R7SVSettings": {{"tabGo": "View/Content"}}}}, "children": [
    {{"name": "View", "components": {{
        "UIPanel": {{"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 300, 300], "clipSoftness": [0, 0]}},
        "R7UIScrollView": {{"side": "{0}", "scale": [{1}, {2}, 0]}},
        "BoxCollider": {{"size": [300, 300, 0]}}, "R7UIDragScrollView": {{}}}},
      "children": [{{"name": "Content", "position": [{3}, {4}], "components": {{{5}}}, "children": [{6}]}}]}}]}})";

struct Line {
    const char* side;
    // From one item to the next.
    Vector2 forward;
};

const Line kHorizontal{"Horizontal", {1, 0}};
// The y axis points up, so a list that reads downwards steps by -1.
const Line kVertical{"Vertical", {0, -1}};
const Line kUpward{"VerticalBottom", {0, 1}};
const Vector2 kMiddle{360, 640};

class ScrollRingTest : public ScreenTest, public Gestures {
protected:
    // ScreenTest is the first base and so is already built when Gestures receives it as its host.
    ScrollRingTest() : Gestures(static_cast<TestHost&>(*this)) {
        content.Add("resources/row.prefab", kRow);
        Install();
        canvas = OpenCanvas();
        AddModule("row", kRowModule);
    }

    void BuildLayout(const char* kind, const Line& line, const std::string& content, const char* children) {
        // Tests build several layouts in a row, and one left over would take touches and show up
        // on the screen.
        if (layout)
            layout->DestroyImmediate();
        const Vector2 axis = glm::abs(line.forward);
        // Three slots of 100 centred on 0 lie at -100, 0 and 100, so the content starts one slot
        // before the middle: (-100, 0) for a row and (0, 100) for a list that reads downwards.
        const Vector2 start = line.forward * -100.f;
        layout = InstantiateJson(Format(kLayout, kind, axis.x, axis.y, start.x, start.y, content, children), canvas);
        SetGlobal("layout", layout);
        Run("drawn, nearest = {}, {}");
        // A layout holds a ring or a plain list, and the global for the other one is nil.
        Run("ring, list = ScrollView.GetScrollEndless(layout), ScrollView.GetScrollObjects(layout)");
        RunFrames();
    }

    // Without a number of items the ring is left before its Init, which the misuse test relies on.
    // The inactive Tail is a child that is not a slot, and the ring switches it on and off by its
    // tag.
    void BuildRing(const Line& line, int slots, std::optional<int> items) {
        BuildLayout("ScrollLoop", line,
                    Format(R"("R7UIScrollEndless": {{"side": "{0}", "PrefabSurf": "@row", "spacing": 100,
                                                     "SURFACE_NUM": {1}}})",
                           line.side, slots),
                    R"({"name": "Tail", "tag": "HideWithIn", "position": [0, 900], "active": false})");
        if (items)
            Run(Format("ring:Init() ring:SetCapacity({0})", *items));
        RunFrames();
    }

    R7UIScrollEndless& Ring() const { return *layout->GetComponentInChildren<R7UIScrollEndless>(); }

    // The items whose middles are inside the clip, lowest first.
    std::vector<int> InView() const {
        std::vector<int> items;
        for (const Handle<ScrollSurface>& slot : Ring().GetTab()) {
            // The middles in view lie 0 or 100 from the centre and the next one 200, so 150 tells
            // them apart. An unused slot may sit there too, but it is inactive.
            if (slot->IsActiveAndEnabled() && glm::distance(ScreenPointOf(slot->gameObject()), kMiddle) < 150)
                items.push_back(slot->gid());
        }
        // Slots keep their place in the table when they are renumbered, so table order is not item
        // order.
        std::ranges::sort(items);
        return items;
    }

    // Moves the content by exactly that much, lets the finger rest and lifts it.
    void Swipe(Vector2 by, int moves = 1) {
        // The first 10 units only get the drag going and are not part of the distance. The
        // distance must not be zero, as it is normalized here.
        const Vector2 start = kMiddle + glm::normalize(by) * 10.f;
        TouchDown(kMiddle);
        TouchMove(start);
        for (int i = 1; i <= moves; ++i)
            TouchMove(start + by * (float(i) / moves));
        // Resting before the lift lets the speed die down, so no momentum carries the content
        // further.
        RunSeconds(1.5f);
        TouchUp(start + by);
        RunSeconds(1.5f);
    }

    Handle<GameObject> canvas;
    Handle<GameObject> layout;
};

TEST_F(ScrollRingTest, AFingerScrollsEveryItemIntoViewAndBack) {
    for (const Line& line : {kHorizontal, kVertical, kUpward}) {
        SCOPED_TRACE(line.side);
        BuildRing(line, 9, 20);
        EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
        // 1000 units in 40 moves of 25 make ten items of 100.
        Swipe(line.forward * -1000.f, 40);
        EXPECT_THAT(InView(), ElementsAre(10, 11, 12));
        // The nearest item is the one at the start of the view, not 11 in its middle.
        EXPECT_EQ(Eval("nearest[1]"), "10");

        // Nine more items would put 19 first, but a view of three can start no later than 17 among
        // 20 items, so the list springs back.
        Swipe(line.forward * -900.f, 30);
        EXPECT_THAT(InView(), ElementsAre(17, 18, 19));
        // Each item was drawn once and in order, so no slot was renumbered needlessly on the way.
        EXPECT_EQ(Eval("table.concat(drawn, ' ')"), "'0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19'");
        Swipe(line.forward * 1900.f, 60);
        EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
    }
}

TEST_F(ScrollRingTest, RecyclesOnlyAfterMoreThanASpacingAndWellOutOfSight) {
    BuildRing(kHorizontal, 9, 20);
    // Moves the content, then makes the ring check its slots at once, without a finger or a frame.
    // Slot 0 shows item 0 until it is recycled to item 9, nine slots further on.
    const auto firstSlotAfter = [&](float distance) {
        Ring().ScrollView()->MoveRelative({-distance, 0, 0});
        Ring().ScrollView()->SpringDrag();
        return Ring().GetTab()[0]->gid();
    };
    // The steps add up to 250, 350 and 351. At 250 slot 0 is not far enough out of sight. 350 is
    // exactly one spacing later, which is not more than one.
    EXPECT_EQ(firstSlotAfter(250), 0);
    EXPECT_EQ(firstSlotAfter(100), 0);
    // A spacing of 0 recycles nothing. Once it is 100 again, the 101 units travelled since the
    // first step are enough, even with no further movement.
    Run("ScrollView.SetCardSpacing(layout, 0)");
    EXPECT_EQ(firstSlotAfter(1), 0);
    Run("ScrollView.SetCardSpacing(layout, 100)");
    EXPECT_EQ(firstSlotAfter(0), 9);
}

TEST_F(ScrollRingTest, JumpsToAnItemAndShowsNoneThatDoesNotExist) {
    struct Jump {
        int items;
        int to;
        std::vector<int> inView;
        // The one of the nine that shows it: the window of items ends with the last one near the end.
        int slot;
    };
    // Far from both ends the target takes slot 4, the middle one of nine. Item 1 stays in slot 1,
    // because the window starts at item 0, and item 49 of 50 takes the last slot. A view of three
    // shows 47 to 49 for it, as there is nothing after it.
    for (const Jump& jump : {Jump{100'000, 54'321, {54'321, 54'322, 54'323}, 4},
                             {50, 1, {1, 2, 3}, 1},
                             {50, 46, {46, 47, 48}, 4},
                             {50, 49, {47, 48, 49}, 8},
                             {3, 2, {0, 1, 2}, 8},
                             {3, 0, {0, 1, 2}, 6}}) {
        BuildRing(kVertical, 9, jump.items);
        Run(Format("ring:RestrainScroll({0})", jump.to));
        EXPECT_EQ(InView(), jump.inView);
        EXPECT_EQ(Ring().GetTab()[jump.slot]->gid(), jump.to) << jump.to;
        // With 3 items, item 0 is in slot 6 and item 2 in slot 8, so six slots are left over. They
        // carry numbers outside the list and must be inactive.
        for (const Handle<ScrollSurface>& slot : Ring().GetTab())
            EXPECT_EQ(slot->IsActiveAndEnabled(), slot->gid() >= 0 && slot->gid() < jump.items) << jump.to;
    }
}

TEST_F(ScrollRingTest, StartsOverWithAnotherNumberOfItems) {
    BuildRing(kVertical, 9, 500);
    const Handle<Transform> tail = Ring().transform().Find("Tail");
    EXPECT_FALSE(tail->gameObject().IsActiveSelf());
    // Clearing the log after the jump leaves just the draws caused by the new count, which must
    // start again at item 0.
    Run("ring:RestrainScroll(300) drawn = {} ring:SetCapacity(2) ring:ResetPosition()");
    RunFrames();
    EXPECT_THAT(InView(), ElementsAre(0, 1));
    EXPECT_TRUE(tail->gameObject().IsActiveSelf());
    // The number of slots does not follow the number of items: there are still nine, and the last
    // is numbered 8 though only items 0 and 1 exist.
    ExpectValues({{"drawn, ring.GO_capa", "{0, 1}, 2"}, {"ring:GetTab().Length, ring:GetTab()[8].GO_index", "9, 8"}});
    Run("ring:SetCapacity(9)");
    EXPECT_FALSE(tail->gameObject().IsActiveSelf());

    // A second Init must not add slots: nine of them and the Tail make ten children.
    Run("ring:Init()");
    EXPECT_EQ(Ring().transform().ChildCount(), 10);
}

TEST_F(ScrollRingTest, PagesTurnAfterAnEighthOfTheSpacing) {
    for (const Line& line : {kHorizontal, kVertical}) {
        SCOPED_TRACE(line.side);
        BuildRing(line, 8, 8);
        // Assigning nil afterwards does not take the handler away, as the pages recorded below
        // show.
        Run(R"(pages = {}
               ring:SetCenterOnChild(true)
               ring.OnDragingPage = function(page) pages[#pages + 1] = page end
               ring.OnDragingPage = nil
               ring:SetCenterOnIndex(2))");
        RunSeconds(1.5f);
        for (const float distance : {11, 16, 180, -16, -11})
            Swipe(line.forward * -distance);
        // An eighth of 100 is 12.5. The first 2 comes from SetCenterOnIndex. A swipe of 11 stays
        // on 2, 16 turns to 3, 180 goes on two pages to 5, -16 returns to 4, and -11 stays there.
        EXPECT_EQ(Eval("pages"), "{2, 2, 3, 5, 4, 4}");
        EXPECT_LE(glm::length(Ring().GetTab()[4]->transform().LocalPosition()), 1);
    }
}

TEST_F(ScrollRingTest, MisuseIsAScriptError) {
    BuildRing(kVertical, 4, std::nullopt);
    // A finger may touch the list before a script has set it up; that must do no harm.
    Swipe({0, 50});
    for (const char* call : {"ResetPosition()", "GetTab()", "SetCapacity(3)", "RestrainScroll(0)", "SetDragScroll(1)",
                             "SetDragMomentum(1)", "SetCenterOnChild(true)", "SetCenterOnIndex(0)"})
        EXPECT_THAT(ErrorOf(std::string("ring:") + call), testing::HasSubstr("Content needs Init first"));
    Run("ring:Init() ring:SetCapacity(3) slot = ring:GetTab()[0]");
    // With three items the valid numbers are 0 to 2. The last call uses a dot in place of a colon,
    // so the layout arrives where the slot belongs.
    ExpectErrors({{"ring:RestrainScroll(3)", "...has no item 3..."},
                  {"ring:RestrainScroll(-1)", "...has no item -1..."},
                  {"ring:SetCenterOnIndex(4)", "...has no page 4..."},
                  {"slot.ResetItem(layout)", "invalid arguments to method: ScrollSurface.ResetItem"}});
    // These answer a wrong object with false or nil and raise no error.
    ExpectValues({{"slot.GetIsNearest(layout), list, ScrollView.GetScrollEndless(slot)", "false, nil, nil"}});

    // Too few slots for pages.
    Run("ring:SetCapacity(9) ring:SetCenterOnChild(true) ring:SetCenterOnIndex(8)");
    Swipe({0, 50});
    // With four slots the calls are accepted without effect. Had the swipe moved the content by
    // 50, item 0 would be 150 from the middle and no longer count as in view.
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
}

TEST_F(ScrollRingTest, AScriptSteersAList) {
    BuildLayout("ScrollUpDown", kVertical, R"("R7UIScrollObjects": {})",
                R"({"name": "a", "components": {"UIWidget": {}}}, {"name": "b", "components": {"UIWidget": {}}},
                   {"name": "c", "components": {"UIWidget": {}}}, {"name": "d", "components": {"UIWidget": {}}})");
    ExpectErrors({{"list:ConstrainOffset()", "...needs Init first..."},
                  {"list.ConstrainOffset(layout)", "invalid arguments to method: ScrollObjects.ConstraitOffset"}});
    Run(R"(heard = ""
           list:Init()
           list:RepositionNow()
           list.OnDragWhenStarted = function() heard = heard .. "start " end
           list.OnDragWhenFinished = function() heard = heard .. "finish " end
           list.OnDragWithinBounds = function() moved = true end)");
    Swipe({0, 40});
    // Here nil does remove the handler: the second swipe adds "finish" but no "start".
    Run("list.OnDragWhenStarted = nil");
    Swipe({0, 40});
    EXPECT_EQ(Eval("heard, moved, ring"), "'start finish finish ', true, nil");

    Transform& content = *layout->transform().Find("View/Content");
    Run("list:ResetPosition() ScrollView.SetScrollWheelFactor(layout, 2)");
    Wheel(kMiddle, -1);
    RunSeconds(2);
    // A reset list rests at y = 100, where the layout put it, so more than 110 means that the
    // wheel moved it.
    EXPECT_GT(content.LocalPosition().y, 110);
    content.SetLocalPosition({0, 60, 0});
    // The way back from 60 to 100 is 40. The call only reports it; restricting the bounds then
    // makes the move.
    EXPECT_EQ(Eval("list:ConstrainOffset().y"), "40");
    Run("list:SetRestrictBounds(true)");
    EXPECT_EQ(content.LocalPosition().y, 100);
}

// A menu of 5,000 levels, five in view. A level opens a green dialog, which covers the screen until it is tapped.
constexpr std::string_view kMenu = R"({
  "components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "menu"}, "R7SVSettings": {"tabGo": "Levels/Ring"}},
  "children": [{"name": "Levels", "components": {
      "UIPanel": {"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 600, 800]},
      "R7UIScrollView": {"side": "ScrollLoop", "scale": [0, 1, 0]}},
    "children": [{"name": "Ring", "position": [0, 320], "components": {
      "R7UIScrollEndless": {"side": "Vertical", "PrefabSurf": "@level", "spacing": 160, "SURFACE_NUM": 12}}}]}]})";

// The m_vars entry hands the Title label to the script as self.u_title. A row is 150 high at a
// spacing of 160, which leaves gaps of 10.
constexpr std::string_view kLevel = R"({
  "components": {"UIColorBox": {"size": [560, 150], "color": "#0000ff"}, "BoxCollider": {}, "R7UIDragScrollView": {},
                 "ScrollSurface": {"m_addon": "level", "m_vars": [
                   {"m_name": "u_title", "script": "FontString", "m_object": "Title"}]}},
  "children": [{"name": "Title", "components": {"UILabel": {"fontSize": 60, "depth": 1}}}]})";

constexpr std::string_view kDialog = R"({
  "components": {"UIPanel": {}, "UIColorBox": {"size": [720, 1280], "color": "#00ff00"}, "BoxCollider": {},
                 "LuaCSFrame": {"m_addon": "dialog"}}})";

// Item 41 becomes the first of five in view, so item 43 is in the middle. Labels count from 1,
// which makes it "Level 44".
constexpr std::string_view kMenuModule = R"(
    function OnLoad(self)
        local ring = ScrollView.GetScrollEndless(self.gameObject)
        ring:Init()
        ring:SetCapacity(5000)
        ring:RestrainScroll(41)
    end
)";

// The click reads the label when it happens and not when the row is made, because a recycled row
// stands for another level by then.
constexpr std::string_view kLevelModule = R"(
    function OnLoad(self)
        self.gameObject:GO_SetScript("OnClick", function()
            opened[#opened + 1] = self.u_title.text
            Morvid.LoadAsset("dialog", function(template)
                local dialog = Pebla.CreateFrame("dialog", template).Component
                dialog:SetFrameStrata("DIALOG")
                dialog:Show()
            end)
        end)
    end
    function OnScrollChanged(self) self.u_title.text = "Level " .. (self.Component.GO_index + 1) end
)";

constexpr std::string_view kDialogModule = R"(
    function OnLoad(self) self.gameObject:GO_SetScript("OnClick", function() self.Component:Hide() end) end
)";

using LevelMenuTest = ScreenTest;

TEST_F(LevelMenuTest, AScriptLoadsASceneWhoseListAPlayerScrollsAndPicksFrom) {
    AddAsset("scenes/menu/index.json", R"({"GUI": {"files": ["canvas"]}})");
    AddTemplate("scenes/menu/gui/canvas", kCanvas);
    AddTemplate(std::string(GlueScreen::GxPREFAB), kMenu);
    AddTemplate("level", kLevel);
    AddTemplate("dialog", kDialog);
    Install();
    AddModule("menu", kMenuModule);
    AddModule("level", kLevelModule);
    AddModule("dialog", kDialogModule);
    Gestures player(*this);

    Run("opened = {} Morvid.LoadScene('menu', true)");
    ASSERT_TRUE(RunUntil([] { return !SceneLoad::IsLoading(); }));
    // A row spans 80 to 640 across, so x = 120 lies inside it. It is black here because the fade
    // has not lifted.
    EXPECT_THAT(TakePicture().At(120, 640), IsColor(0x000000));
    RunSeconds(1.3f);
    EXPECT_THAT(TakePicture("levels").At(120, 640), IsColor(0x0000ff));

    // The dialog keeps a drag from the list below it, and takes its end for a tap.
    player.Tap(kMiddle);
    EXPECT_THAT(TakePicture().At(120, 640), IsColor(0x00ff00));
    // The end of this drag closes the dialog. The next tap therefore opens a level again, and the
    // one after closes that dialog. Both times it is Level 44, so the drag did not move the list.
    player.Drag(kMiddle, {360, 1000});
    player.Tap(kMiddle);
    player.Tap(kMiddle);
    EXPECT_EQ(Eval("opened"), "{'Level 44', 'Level 44'}");

    // A flick opens nothing, and coasts on.
    player.Drag({360, 300}, {360, 1000}, 4);
    RunSeconds(3);
    const Image picture = TakePicture("levels-scrolled");
    const Rect rows = BoundsOf(picture, IsColor(0x0000ff));
    EXPECT_GE(rows.y, 240);
    // Five rows and the four gaps between them make 5 * 160 - 10 = 790. Where rows are cut at the
    // edges, the span can reach the view's 800.
    EXPECT_NEAR(rows.height, 790, 12);
    player.Tap({360, 570});
    EXPECT_EQ(Eval("#opened, opened[3]"), "3, 'Level 55'");
}

} // namespace
} // namespace peldram
