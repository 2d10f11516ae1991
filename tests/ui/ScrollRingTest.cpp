#include "support/ScreenTest.h"
#include "support/UIStage.h"
#include "ui/scroll/R7UIScrollEndless.h"
#include "ui/scroll/ScrollSurface.h"

namespace peldram {
namespace {

using testing::ElementsAre;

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
const Line kVertical{"Vertical", {0, -1}};
const Line kUpward{"VerticalBottom", {0, 1}};
const Vector2 kMiddle{360, 640};

class ScrollRingTest : public ScreenTest, public Gestures {
protected:
    ScrollRingTest() : Gestures(static_cast<TestHost&>(*this)) {
        content.Add("resources/row.prefab", kRow);
        Install();
        canvas = OpenCanvas();
        AddModule("row", kRowModule);
    }

    void BuildLayout(const char* kind, const Line& line, const std::string& content, const char* children) {
        if (layout)
            layout->DestroyImmediate();
        const Vector2 axis = glm::abs(line.forward);
        const Vector2 start = line.forward * -100.f;
        layout = InstantiateJson(Format(kLayout, kind, axis.x, axis.y, start.x, start.y, content, children), canvas);
        SetGlobal("layout", layout);
        Run("drawn, nearest = {}, {}");
        Run("ring, list = ScrollView.GetScrollEndless(layout), ScrollView.GetScrollObjects(layout)");
        RunFrames();
    }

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
            if (slot->IsActiveAndEnabled() && glm::distance(ScreenPointOf(slot->gameObject()), kMiddle) < 150)
                items.push_back(slot->gid());
        }
        std::ranges::sort(items);
        return items;
    }

    // Moves the content by exactly that much, lets the finger rest and lifts it.
    void Swipe(Vector2 by, int moves = 1) {
        const Vector2 start = kMiddle + glm::normalize(by) * 10.f;
        TouchDown(kMiddle);
        TouchMove(start);
        for (int i = 1; i <= moves; ++i)
            TouchMove(start + by * (float(i) / moves));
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
        Swipe(line.forward * -1000.f, 40);
        EXPECT_THAT(InView(), ElementsAre(10, 11, 12));
        EXPECT_EQ(Eval("nearest[1]"), "10");

        Swipe(line.forward * -900.f, 30);
        EXPECT_THAT(InView(), ElementsAre(17, 18, 19));
        EXPECT_EQ(Eval("table.concat(drawn, ' ')"), "'0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19'");
        Swipe(line.forward * 1900.f, 60);
        EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
    }
}

TEST_F(ScrollRingTest, RecyclesOnlyAfterMoreThanASpacingAndWellOutOfSight) {
    BuildRing(kHorizontal, 9, 20);
    const auto firstSlotAfter = [&](float distance) {
        Ring().ScrollView()->MoveRelative({-distance, 0, 0});
        Ring().ScrollView()->SpringDrag();
        return Ring().GetTab()[0]->gid();
    };
    EXPECT_EQ(firstSlotAfter(250), 0);
    EXPECT_EQ(firstSlotAfter(100), 0);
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
    };
    for (const Jump& jump : {Jump{100'000, 54'321, {54'321, 54'322, 54'323}},
                             {50, 1, {1, 2, 3}},
                             {50, 46, {46, 47, 48}},
                             {50, 49, {47, 48, 49}},
                             {3, 2, {0, 1, 2}}}) {
        BuildRing(kVertical, 9, jump.items);
        Run(Format("ring:RestrainScroll({0})", jump.to));
        EXPECT_EQ(InView(), jump.inView);
        for (const Handle<ScrollSurface>& slot : Ring().GetTab())
            EXPECT_EQ(slot->IsActiveAndEnabled(), slot->gid() >= 0 && slot->gid() < jump.items) << jump.to;
    }
}

TEST_F(ScrollRingTest, StartsOverWithAnotherNumberOfItems) {
    BuildRing(kVertical, 9, 500);
    const Handle<Transform> tail = Ring().transform().Find("Tail");
    EXPECT_FALSE(tail->gameObject().IsActiveSelf());
    Run("ring:RestrainScroll(300) drawn = {} ring:SetCapacity(2) ring:ResetPosition()");
    RunFrames();
    EXPECT_THAT(InView(), ElementsAre(0, 1));
    EXPECT_TRUE(tail->gameObject().IsActiveSelf());
    ExpectValues({{"drawn, ring.GO_capa", "{0, 1}, 2"}, {"ring:GetTab().Length, ring:GetTab()[8].GO_index", "9, 8"}});

    Run("ring:Init()");
    EXPECT_EQ(Ring().transform().ChildCount(), 10);
}

TEST_F(ScrollRingTest, PagesTurnAfterAnEighthOfTheSpacing) {
    for (const Line& line : {kHorizontal, kVertical}) {
        SCOPED_TRACE(line.side);
        BuildRing(line, 8, 8);
        Run(R"(pages = {}
               ring:SetCenterOnChild(true)
               ring.OnDragingPage = function(page) pages[#pages + 1] = page end
               ring.OnDragingPage = nil
               ring:SetCenterOnIndex(2))");
        RunSeconds(1.5f);
        for (const float distance : {11, 16, 180, -16, -11})
            Swipe(line.forward * -distance);
        EXPECT_EQ(Eval("pages"), "{2, 2, 3, 5, 4, 4}");
        EXPECT_LE(glm::length(Ring().GetTab()[4]->transform().LocalPosition()), 1);
    }
}

TEST_F(ScrollRingTest, MisuseIsAScriptError) {
    BuildRing(kVertical, 4, std::nullopt);
    Swipe({0, 50});
    for (const char* call : {"ResetPosition()", "GetTab()", "SetCapacity(3)", "RestrainScroll(0)", "SetDragScroll(1)",
                             "SetDragMomentum(1)", "SetCenterOnChild(true)", "SetCenterOnIndex(0)"})
        EXPECT_THAT(ErrorOf(std::string("ring:") + call), testing::HasSubstr("Content needs Init first"));
    Run("ring:Init() ring:SetCapacity(3) slot = ring:GetTab()[0]");
    ExpectErrors({{"ring:RestrainScroll(3)", "...has no item 3..."},
                  {"ring:RestrainScroll(-1)", "...has no item -1..."},
                  {"ring:SetCenterOnIndex(4)", "...has no page 4..."},
                  {"slot.ResetItem(layout)", "invalid arguments to method: ScrollSurface.ResetItem"}});
    ExpectValues({{"slot.GetIsNearest(layout), list, ScrollView.GetScrollEndless(slot)", "false, nil, nil"}});

    // Too few slots for pages.
    Run("ring:SetCapacity(9) ring:SetCenterOnChild(true) ring:SetCenterOnIndex(8)");
    Swipe({0, 50});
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
    Run("list.OnDragWhenStarted = nil");
    Swipe({0, 40});
    EXPECT_EQ(Eval("heard, moved, ring"), "'start finish finish ', true, nil");

    Transform& content = *layout->transform().Find("View/Content");
    Run("list:ResetPosition() ScrollView.SetScrollWheelFactor(layout, 2)");
    Wheel(kMiddle, -1);
    RunSeconds(2);
    EXPECT_GT(content.LocalPosition().y, 110);
    content.SetLocalPosition({0, 60, 0});
    EXPECT_EQ(Eval("list:ConstrainOffset().y"), "40");
    Run("list:SetRestrictBounds(true)");
    EXPECT_EQ(content.LocalPosition().y, 100);
}

} // namespace
} // namespace peldram
