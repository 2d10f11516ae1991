/*
 * Simulates touches, mouse buttons and the wheel, and compares the events that objects receive
 * with an expected transcript. Listen hooks up a listener whose callbacks go through Note, which
 * appends "object.event" to one shared string, and TakeEvents returns that string and empties it.
 * The order of events is therefore checked along with their presence, and each expectation covers
 * what happened since the last take. The final test leaves events aside and asks the raycast which
 * object lies under a point.
 */
#include "core/Format.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"
#include "platform/toolkit/input/UICamera.h"
#include "platform/toolkit/input/UIEventListener.h"
#include "support/UITest.h"

namespace peldram {
namespace {

class PointerTest : public UITest {
protected:
    // Two squares of 100 units: A in the middle and B to its right.
    void BuildPair() {
        Build(R"({"name": "A", "components": {"UIWidget": {}, "BoxCollider": {}}},
                 {"name": "B", "position": [200, 0], "components": {"BoxCollider": {"size": [100, 100]}}})");
        Listen("A");
        Listen("B");
    }

    void Listen(std::string_view path) {
        using Target = Handle<GameObject>;
        // Each of these makers returns a callback that keeps the event's name and the fixture.
        // State events end in + or -, and those about a dragged object give its name in brackets.
        const auto plain = [this](const char* event) { return [=, this](Target on) { Note(on, event); }; };
        const auto flag = [this](const char* event) {
            return [=, this](Target on, bool state) { Note(on, event + std::string(state ? "+" : "-")); };
        };
        const auto other = [this](const char* event) {
            return [=, this](Target on, Target dragged) { Note(on, Format("{0}({1})", event, dragged->Name())); };
        };
        UIEventListener& listener = *UIEventListener::Get(At(path));
        listener.onHover = flag("hover");
        listener.onPress = flag("press");
        listener.onSelect = flag("select");
        listener.onTooltip = flag("tooltip");
        listener.onClick = plain("click");
        listener.onDoubleClick = plain("double");
        listener.onDragStart = plain("start");
        listener.onDragEnd = plain("end");
        listener.onDragOver = other("over");
        listener.onDragOut = other("out");
        listener.onDrop = other("drop");
        // Just the horizontal part is written down, as the drags in these tests run sideways.
        listener.onDrag = [this](Target on, Vector2 delta) { Note(on, Format("drag({0})", delta.x)); };
        listener.onScroll = [this](Target on, float delta) { Note(on, Format("scroll({0})", delta)); };
    }

    void Note(Handle<GameObject> object, const std::string& event) {
        mEvents += (mEvents.empty() ? "" : " ") + object->Name() + "." + event;
    }

    std::string TakeEvents() { return std::exchange(mEvents, {}); }

    std::string HitAt(float x, float y) {
        const Handle<GameObject> object = UICamera::Raycast(Point(x, y)).object;
        return object ? object->Name() : "";
    }

    // Screen positions in pixels: the centres of A and B, and a spot that neither collider covers.
    const Vector2 a{360, 640}, b{560, 640}, nowhere{100, 100};

private:
    std::string mEvents;
};

TEST_F(PointerTest, TapsPressSelectAndClick) {
    BuildPair();
    TouchDown(a);
    // Three pixels of travel are too few to start a drag, so this still clicks.
    TouchUp(a + Vector2(3, 0));
    EXPECT_EQ(TakeEvents(), "A.press+ A.select+ A.press- A.click");
    Tap(a);
    // A is selected already, so the second tap reports no selection, and the double click follows
    // the ordinary one.
    EXPECT_EQ(TakeEvents(), "A.press+ A.press- A.click A.double");
    Tap(a);
    EXPECT_EQ(TakeEvents(), "A.press+ A.press- A.click") << "a third quick click starts a new pair";
    Tap(b);
    EXPECT_EQ(TakeEvents(), "B.press+ A.select- B.select+ B.press- B.click");
    // Half a second is too long for a double click, so this tap on B counts as a first one.
    RunSeconds(0.5f);
    Tap(b);
    Tap(nowhere);
    EXPECT_EQ(TakeEvents(), "B.press+ B.press- B.click B.select-");
    // The current pointer is set while an event is being delivered, so a receiver can use it but
    // code outside one gets null.
    EXPECT_EQ(UICamera::CurrentPointer(), nullptr);
}

TEST_F(PointerTest, ADragStartsAfterTheThresholdAndEndsBeforeTheRelease) {
    BuildPair();
    TouchDown(a);
    TouchMove(a + Vector2(5, 0));
    EXPECT_EQ(TakeEvents(), "A.press+ A.select+");
    // The first drag event carries the whole way since the press, 20, including the 5 that were
    // held back below the threshold. The move to B then adds 200 - 20 = 180.
    TouchMove(a + Vector2(20, 0));
    TouchMove(b);
    TouchUp(b);
    EXPECT_EQ(TakeEvents(), "A.start A.drag(20) A.drag(180) B.over(A) B.out(A) A.end A.press- B.drop(A)");

    TouchDown(a);
    TouchMove(a + Vector2(20, 0));
    // A cancelled touch ends the drag and the press, but it neither drops nor clicks.
    Post({InputEvent::Kind::TouchCancel, a + Vector2(20, 0)});
    EXPECT_EQ(TakeEvents(), "A.press+ A.start A.drag(20) A.end A.press-");

    // A second press of the same button without a release in between first closes the press on A,
    // without a click, and then starts one on B.
    Post({InputEvent::Kind::MouseDown, a});
    Post({InputEvent::Kind::MouseDown, b});
    EXPECT_EQ(TakeEvents(), "A.press+ A.press- B.press+ A.select- B.select+") << "a lost release cancels";
}

TEST_F(PointerTest, AReceiverDecidesWhetherADragStillClicks) {
    BuildPair();
    const std::tuple<ClickNotification, float, bool> cases[] = {{ClickNotification::Always, 30, true},
                                                                {ClickNotification::BasedOnDelta, 8, true},
                                                                {ClickNotification::BasedOnDelta, 30, false},
                                                                {ClickNotification::None, 8, false}};
    for (const auto& [mode, travel, clicks] : cases) {
        // The receiver sets the mode during the drag, the time when the current pointer can be
        // reached. A travel of 8 is enough to drag, or the last case would click.
        Get<UIEventListener>("A").onDrag = [mode = mode](auto, auto) {
            UICamera::CurrentPointer()->clickNotification = mode;
        };
        TouchDown(a);
        TouchMove(a + Vector2(travel, 0));
        // The finger is back where it started, so the distance reached on the way decides, not the
        // one at release.
        TouchUp(a);
        EXPECT_EQ(TakeEvents().find("click") != std::string::npos, clicks) << travel;
    }
}

TEST_F(PointerTest, EventsFollowThePressedObjectWhateverHappensToIt) {
    BuildPair();
    TouchDown(a);
    // The press has fixed A as the target, so turning off its collider and moving it under another
    // parent must not redirect or lose the rest.
    Get<Collider>("A").SetEnabled(false);
    At("A").transform().SetParent(At("B").transform());
    TouchMove(a + Vector2(20, 0));
    TouchUp(a + Vector2(20, 0));
    EXPECT_EQ(TakeEvents(), "A.press+ A.select+ A.start A.drag(20) A.end A.press-");

    // A is a child of B by now and is destroyed with it, so nobody remains to receive the drag,
    // the release or a drop.
    Get<UIEventListener>("B").onDragStart = [](Handle<GameObject> object) { object->DestroyImmediate(); };
    Drag(b, a);
    EXPECT_EQ(TakeEvents(), "B.press+ A.select- B.select+");
}

TEST_F(PointerTest, AFailingReceiverStopsNothing) {
    BuildPair();
    Get<UIEventListener>("A").onPress = [](auto, bool) { throw std::runtime_error("broken"); };
    Tap(a);
    EXPECT_EQ(TakeEvents(), "A.select+ A.click");
    // One error comes from the press and one from the release, as the callback throws for both;
    // selection and click still go through.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(PointerTest, EachFingerAndButtonHasItsOwnIdAndTarget) {
    BuildPair();
    for (const char* name : {"A", "B"}) {
        // Clears the recording callbacks, so that the transcript holds the presses alone.
        Get<UIEventListener>(name).ClearPointerSlots();
        Get<UIEventListener>(name).onPress = [&](Handle<GameObject> object, bool) {
            const Pointer& pointer = *UICamera::CurrentPointer();
            Note(object, Format("{0}/{1}", pointer.id, pointer.totalDelta.y));
        };
    }
    TouchDown(a, 0);
    TouchDown(b, 1);
    // Each finger adds up its own movement, and the release goes to the object it pressed, though
    // 90 is well beyond B's edge at 50.
    TouchUp(b + Vector2(0, 90), 1);
    TouchUp(a + Vector2(0, 70), 0);
    EXPECT_EQ(TakeEvents(), "A.0/0 B.1/0 B.1/90 A.0/70");
    // Mouse buttons count down from -1, so they cannot collide with fingers, which count up from
    // 0. Each click notes a press and a release.
    for (int button = 0; button < 3; ++button)
        MouseClick(a, button);
    EXPECT_EQ(TakeEvents(), "A.-1/0 A.-1/0 A.-2/0 A.-2/0 A.-3/0 A.-3/0");
}

TEST_F(PointerTest, TheMouseHoversScrollsAndShowsTooltips) {
    BuildPair();
    Wheel(a, -2);
    // The tooltip needs the mouse to rest longer than this: it is missing after 0.9 seconds and
    // there after 1.1. A wheel step counts as 0.1.
    RunSeconds(0.9f);
    EXPECT_EQ(TakeEvents(), "A.hover+ A.scroll(-0.2)");
    RunSeconds(0.2f);
    MouseMove(b);
    EXPECT_EQ(TakeEvents(), "A.tooltip+ A.hover- B.hover+ A.tooltip-");
    // The mouse stays where it is, so the hover has to be worked out again each frame for the loss
    // to be noticed.
    Get<Collider>("B").SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TakeEvents(), "B.hover-");
}

TEST_F(PointerTest, WhatIsDrawnOnTopIsHit) {
    Build(R"({"name": "Tile", "components": {"BoxCollider": {"size": [50, 50, 1]}},
              "children": [{"name": "Face", "components": {"UIWidget": {"depth": 2}}}]},
             {"name": "Card", "components": {"UIWidget": {"depth": 1, "size": [200, 100], "pivot": "Left"}, "BoxCollider": {}}},
             {"name": "Near", "components": {"BoxCollider": {"size": [600, 600], "center": [0, 0, -5]}}},
             {"name": "Far", "components": {"BoxCollider": {"size": [700, 700]}}},
             {"name": "Dialog", "active": false, "components": {
                "UIPanel": {"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 300, 300]},
                "BoxCollider": {"size": [2000, 2000]}}})");
    // Tile has no widget of its own and ranks by its child's depth of 2, above Card's 1.
    EXPECT_EQ(HitAt(10, 0), "Tile");
    EXPECT_EQ(HitAt(190, 0), "Card");
    // Neither collider here belongs to a widget, so distance decides, and Near's centre is 5 units
    // closer.
    EXPECT_EQ(HitAt(-60, 0), "Near");
    EXPECT_EQ(HitAt(0, 330), "Far");
    // The card hangs from its left edge, so a quarter turn about that edge makes it reach from y =
    // 0 to 200.
    At("Card").transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitAt(0, 190), "Card");
    // Scaled to nothing, the tile can no longer be hit, and the card beneath it takes over.
    At("Tile").transform().SetLocalScale(Vector3(0));
    EXPECT_EQ(HitAt(0, 10), "Card");

    At("Dialog").SetActive(true);
    EXPECT_EQ(HitAt(0, 10), "Dialog");
    // The collider reaches this far, but the panel's clip ends at 150, and what is not visible
    // there must not catch the pointer.
    EXPECT_EQ(HitAt(0, 190), "Card") << "clipped away";
    Get<UIPanel>("Dialog").SetAlpha(0);
    EXPECT_EQ(HitAt(0, 10), "Card") << "faded out";
    // Each reason to be unseen is undone before the next is tried, so that a miss has one cause.
    Get<UIPanel>("Dialog").SetAlpha(1);

    const Handle<Camera> camera = root->GetComponentInChildren<Camera>();
    At("Dialog").transform().SetLocalPosition({0, 0, 640 * (camera->farClipPlane + 1)});
    EXPECT_EQ(HitAt(0, 10), "Card") << "beyond the far plane";
    At("Dialog").transform().SetLocalPosition({});
    At("Dialog").SetLayer(11);
    camera->cullingMask = 1;
    EXPECT_EQ(HitAt(0, 10), "Card") << "on an unseen layer";
}

} // namespace
} // namespace peldram
