#include "support/ScriptTest.h"
#include "support/UITest.h"
#include "ui/scroll/R7UIScrollObjects.h"
#include "ui/scroll/ScrollSurface.h"

namespace peldram {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public UITest {
protected:
    // A clip 200 high round a list 600 high, which starts at the top and can go up by 400.
    void BuildList(const std::string& viewFields = R"("scale": [0, 1, 0])", bool isInitialized = true) {
        if (stage)
            stage->DestroyImmediate();
        Build(R"({"name": "view", "components": {
                      "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 200, 200], "clipSoftness": [0, 0]},
                      "R7UIScrollView": {)" +
              viewFields + R"(}},
                  "children": [{"name": "list", "components": {"R7UIScrollObjects": {}}, "children": [
                      {"name": "b", "components": {"UIWidget": {"size": [200, 200]}, "BoxCollider": {}, "R7UIDragScrollView": {}}},
                      {"name": "a", "position": [0, -200], "components": {"UIWidget": {"size": [200, 200]}}},
                      {"name": "c", "position": [0, -400], "components": {"UIWidget": {"size": [200, 200]}}},
                      {"name": "x", "tag": "HideWithIn"}, {"name": "y", "active": false}]}]})");
        if (isInitialized)
            List().Init();
    }

    R7UIScrollView& View() const { return Get<R7UIScrollView>("view"); }
    R7UIScrollObjects& List() const { return Get<R7UIScrollObjects>("view/list"); }
    float Y(std::string_view path = "view/list") const { return At(path).transform().LocalPosition().y; }

    // Starts a drag and moves on by each of the distances. The finger stays down.
    void Pull(std::initializer_list<float> distances) {
        finger = Point(0, 0);
        TouchDown(finger);
        TouchMove(finger += Vector2(0, 10));
        for (const float distance : distances)
            TouchMove(finger += Vector2(5, distance));
    }

    // The list's height now and after each of so many frames.
    std::vector<float> Trace(int frames) {
        std::vector<float> heights{Y()};
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            heights.push_back(Y());
        }
        return heights;
    }

    Vector2 finger{};
};

TEST_F(ScrollViewTest, PassesOnWholeUnitsAndKeepsTheRest) {
    BuildList();
    std::vector<float> seen;
    for (const float distance : {0.6f, 0.6f, -0.3f, 0.2f}) {
        View().MoveRelative({0, distance, 0});
        seen.push_back(Y());
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 0, 1));
}

TEST_F(ScrollViewTest, FollowsADragAndThenCoasts) {
    BuildList();
    std::string heard;
    List().onDragWhenStarted = [&] { heard += "start "; };
    List().onDragWhenFinished = [&] { heard += "finish"; };
    Pull({20, 20, 20});
    EXPECT_NEAR(Y(), 60, 1);
    EXPECT_EQ(List().transform().LocalPosition().x, 0);
    // Each move of 20 units (1/32 of the world) adds 0.02 x 0.67 of it per momentum point, and a held finger damps.
    EXPECT_NEAR(View().currentMomentum().y, 0.032588f, 1e-6f);

    // Damped at strength 9, it coasts until the momentum is 0.01 or less.
    TouchUp(finger);
    EXPECT_THAT(Trace(8), ElementsAre(79, 96, 111, 123, 134, 143, 151, 157, 157));
    EXPECT_EQ(View().currentMomentum(), Vector3(0));
    EXPECT_EQ(heard, "start finish");
}

TEST_F(ScrollViewTest, PastTheEdgeItGivesWayByHalfAndSpringsBackOrIsHeld) {
    BuildList();
    Pull({-20, -40});
    EXPECT_NEAR(Y(), -40, 1);
    TouchUp(finger);
    EXPECT_LT(Y(), -10);
    RunSeconds(2);
    EXPECT_NEAR(Y(), 0, 1);

    BuildList(R"("dragEffect": "Momentum")");
    Pull({-20, -40});
    EXPECT_NEAR(Y(), 0, 1);
}

TEST_F(ScrollViewTest, EveryFingerOnTheCollidersIsPassedOn) {
    BuildList();
    std::string heard;
    List().onDragWhenStarted = [&] { heard += "start "; };
    List().onDragWhenFinished = [&] { heard += "finish "; };
    Pull({-20, -40});
    // A second finger's press starts the view's drag afresh, and the first finger's move goes on with it. Each
    // release then ends the drag and lets the content spring back.
    TouchDown(Point(50, 0), 1);
    TouchMove(finger += Vector2(0, -5));
    TouchUp(Point(50, 0), 1);
    TouchUp(finger);
    RunSeconds(2);
    EXPECT_NEAR(Y(), 0, 1);
    EXPECT_EQ(heard, "start start finish finish ");
}

TEST_F(ScrollViewTest, StaysPutWhenItShould) {
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {R"("enabled": false)", true}, {R"("disableDragIfFits": true, "scale": [1, 0, 0])", true}};
    for (const auto& [fields, isInitialized] : cases) {
        BuildList(fields, isInitialized);
        Pull({30, 30});
        TouchUp(finger);
        Wheel(Point(0, 0), -3);
        RunSeconds(0.2f);
        EXPECT_EQ(List().transform().LocalPosition(), Vector3(0)) << fields;
    }
    BuildList(R"("disableDragIfFits": true, "scale": [0, 1, 0])");
    Pull({30, 30});
    EXPECT_NEAR(Y(), 60, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndAHandlerMayDestroyTheView) {
    BuildList(R"("scale": [0, 1, 0], "scrollWheelFactor": 2)");
    // Two notches give 0.4 of turn, which springs back at strength 20 and feeds 0.05 of itself to the momentum.
    Wheel(Point(0, 0), -2);
    EXPECT_THAT(Trace(16),
                ElementsAre(12, 31, 53, 76, 100, 122, 142, 161, 178, 192, 206, 217, 227, 236, 244, 251, 251));
    EXPECT_EQ(View().currentMomentum(), Vector3(0));

    List().onDragWithinBounds = [this] { stage->DestroyImmediate(); };
    List().transform().SetLocalPosition({0, -50, 0});
    View().ConstrainOffset();
    EXPECT_TRUE(View().RestrictWithinBounds(false));
    RunFrames(3);
    EXPECT_FALSE(stage);
}

TEST_F(ScrollViewTest, TurningTheWheelBackCancelsTheEarlierNotches) {
    BuildList(R"("scale": [0, 1, 0], "scrollWheelFactor": 1.5)");
    Wheel(Point(0, 0), -4);
    RunFrames();
    // The notch back drops what is left of the four, so the list stops within a few frames instead of gliding on to
    // nearly twice as far.
    Wheel(Point(0, 0), 1);
    EXPECT_THAT(Trace(6), ElementsAre(104, 121, 134, 143, 150, 150, 150));
}

TEST_F(ScrollViewTest, AListJumpsToItsCellsAndStacksThem) {
    BuildList("", false);
    EXPECT_THROW(List().RestrainScroll(0), std::logic_error);
    List().Init();
    List().RestrainScroll(1);
    EXPECT_EQ(Y(), 200);
    EXPECT_THROW(List().RestrainScroll(3), std::out_of_range);
    EXPECT_THROW(List().RestrainScroll(-1), std::out_of_range);
    List().ResetPosition(false);
    EXPECT_EQ(Y(), 0);

    At("view/list/b").transform().SetLocalScale({1, 0.5f, 1});
    List().padding = 10;
    List().RepositionNow();
    EXPECT_THAT((std::array{Y("view/list/b"), Y("view/list/a"), Y("view/list/c")}), ElementsAre(0, -130, -350));
    List().direction = R7UIScrollObjects::Direction::Up;
    List().sorted = true;
    List().RepositionNow();
    EXPECT_THAT((std::array{Y("view/list/a"), Y("view/list/b"), Y("view/list/c")}), ElementsAre(-130, 80, 200));
}

using ScrollSurfaceTest = ScriptTest;

TEST_F(ScrollSurfaceTest, TellsItsScriptOfEachChangeOnce) {
    AddModule("slot", R"(function OnLoad() heard[1] = "load" end
                         function OnScrollChanged() heard[#heard + 1] = "changed" end
                         function OnScrollNearest() heard[#heard + 1] = "nearest" end)");
    Run("heard = {}");
    const auto slot =
        InstantiateJson(R"({"components": {"ScrollSurface": {"m_addon": "slot"}}})", {})->GetComponent<ScrollSurface>();
    for (const auto& [item, isNearest] : {std::pair(0, false), {4, true}, {4, true}, {4, false}}) {
        slot->SetGid(item);
        slot->SetIsNearest(isNearest);
        RunFrames();
    }
    slot->ResetItem();
    RunFrames();
    EXPECT_EQ(Eval("heard"), "{'load', 'changed', 'nearest', 'changed'}");
}

} // namespace
} // namespace peldram
