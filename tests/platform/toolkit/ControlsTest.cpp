/*
 * Builds small scenes from JSON, drives them with simulated touches, mouse moves and keys, and
 * checks what the controls show and which callbacks they run. Get and At look up components and
 * objects by name or path once Build has made them. Pictures are measured in pixels, where the
 * root's origin falls at (360, 640). Animations advance when a test runs frames or seconds, so the
 * usual order is input, time, check. The last two tests exercise delegate lists and spring
 * arithmetic directly.
 */
#include "platform/toolkit/SpringMath.h"
#include "platform/toolkit/controls/UIButton.h"
#include "platform/toolkit/controls/UIButtonScale.h"
#include "platform/toolkit/controls/UIInputField.h"
#include "platform/toolkit/controls/UISlider.h"
#include "platform/toolkit/controls/UISpriteAnimation.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/images/UISprite.h"
#include "support/Picture.h"
#include "support/UITest.h"

namespace peldram {
namespace {

using ControlsTest = UITest;

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksWhileInteractable) {
    Build(R"({"name": "Button", "components": {"UISprite": {"sprite": "up"}, "BoxCollider": {},
              "UIButton": {"hoverSprite": "lit", "pressedSprite": "down", "disabledSprite": "off"}}})");
    UIButton& button = Get<UIButton>("Button");
    // Held by reference, so each check below reads the name the sprite has at that moment.
    const std::string& sprite = Get<UISprite>("Button").SpriteName();
    int clicks = 0;
    button.onClick.Add({}, [&] { ++clicks; });

    TouchDown(Point(0, 0));
    EXPECT_EQ(sprite, "down");
    TouchUp(Point(0, 0));
    EXPECT_EQ(sprite, "up");
    MouseMove(Point(0, 0));
    EXPECT_EQ(sprite, "lit");
    button.SetNormalSprite("new");
    EXPECT_EQ(sprite, "new");

    // The tap must not count, so clicks stays at 1 from the touch above. The mouse then leaves the
    // button, which is why enabling it brings back the normal sprite "new" and not "lit".
    button.SetInteractable(false);
    Tap(Point(0, 0));
    MouseMove(Point(300, 0));
    EXPECT_EQ(sprite, "off");
    button.SetInteractable(true);
    EXPECT_EQ(sprite, "new");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, APressedButtonDarkensShrinksAndRecoversEvenIfHidden) {
    Build(R"({"name": "Button", "scale": [2, 2], "components": {"UIColorBox": {}, "BoxCollider": {},
              "UIButton": {"pressedTint": "#808080"}, "UIButtonScale": {"pressed": 0.5}}})");
    // Waits for the press animation to finish, then measures pixels of one colour, so each check
    // covers tint and size together. Pressed, the box is 100 * 2 * 0.5 = 100 wide.
    const auto widthIn = [&](std::uint32_t color) {
        RunSeconds(0.2f);
        return BoundsOf(TakePicture(), IsColor(color)).width;
    };
    TouchDown(Point(0, 0));
    EXPECT_EQ(widthIn(0x808080), 100);
    // A rest scale changed during a press must be the one returned to: 100 * 3 = 300, where the
    // old scale of 2 would give 200.
    Get<UIButtonScale>("Button").restScale = Vector3(3);
    TouchUp(Point(0, 0));
    EXPECT_EQ(widthIn(0xffffff), 300);

    TouchDown(Point(0, 0));
    RunSeconds(0.2f);
    // The release arrives while the button is inactive, so recovery cannot depend on the animation
    // running at that time.
    stage->SetActive(false);
    TouchUp(Point(0, 0));
    stage->SetActive(true);
    EXPECT_EQ(widthIn(0xffffff), 300);
}

TEST_F(ControlsTest, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    const auto toggle = [](const std::string& name, int x, const std::string& fields) {
        return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": {
            "UIWidget": {}, "BoxCollider": {}, "UIToggle": {"checkMark": "Mark", )" +
               fields + R"(}},
            "children": [{"name": "Mark", "components": {"UIColorBox": {}}}]})";
    };
    Build(toggle("A", -200, R"("group": 1, "value": true)") + "," + toggle("B", 0, R"("group": 1)") + "," +
          toggle("C", 200, R"("group": 0)"));
    std::string changes;
    for (const std::string name : {"A", "B", "C"})
        Get<UIToggle>(name).onChange.Add({},
                                         [&, name] { changes += name + (Get<UIToggle>(name).Value() ? "+" : "-"); });

    // The first tap on B turns A off before B goes on; the second changes nothing, since a tap
    // does not switch off the chosen member of a group. C is in group 0, which excludes nobody, so
    // it goes on and off again.
    for (const float x : {0, 0, 200, 200})
        Tap(Point(x, 0));
    Get<UIToggle>("A").SetEnabled(false);
    Tap(Point(-200, 0));
    EXPECT_EQ(changes, "A-B+C+C-");
    // B's mark is the one left: centred on (360, 640) and 100 wide, it starts at (310, 590).
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(0xffffff)), (Rect{310, 590, 100, 100}));
}

TEST_F(ControlsTest, ASliderFollowsThePointer) {
    Build(R"({"name": "Slider", "components": {"BoxCollider": {"size": [240, 40]},
              "UISlider": {"foreground": "Bar", "thumb": "Thumb", "value": 0}}, "children": [
                {"name": "Bar", "components": {"UIColorBox": {"size": [200, 20]}}}, {"name": "Thumb"}]})");
    UISlider& slider = Get<UISlider>("Slider");
    int changes = 0;
    slider.onChange.Add({}, [&] { ++changes; });

    // The value is measured along the 200 units of the bar, not the 240 of the collider: (-50 +
    // 100) / 200 = 0.25, which fills 50 pixels from x = 260.
    Tap(Point(-50, 0));
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(At("Slider/Thumb").transform().LocalPosition().x, -50, 0.01f);
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(0xffffff)), (Rect{260, 630, 50, 20}));
    // Pressing at the same spot keeps 0.25 and reports nothing. Past the bar's end the value is
    // held at 1, so the drag adds a single change to the tap's.
    Drag(Point(-50, 0), Point(350, 200), 2);
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(changes, 2);

    slider.direction = UISlider::Direction::RightToLeft;
    Tap(Point(50, 0));
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(0xffffff)), (Rect{410, 630, 50, 20}));
}

TEST_F(ControlsTest, AnInputFieldIsEditedWhileSelected) {
    Build(R"({"name": "Field", "components": {"BoxCollider": {"size": [300, 60]},
              "UIInputField": {"placeholder": "Name", "characterLimit": 5}}, "children": [
                {"name": "Text", "components": {"UILabel": {"pivot": "Left"}}}]})");
    UIInputField& field = Get<UIInputField>("Field");
    std::string submitted;
    field.onSubmit.Add({}, [&] { submitted = field.Value(); });
    TypeText("lost");
    EXPECT_EQ(field.Label()->Text(), "Name");

    Tap(Point(0, 0));
    // The tab is dropped, leaving three characters. Left then puts the caret before the c, and
    // Backspace must remove the whole multibyte character, not one byte of it.
    TypeText("a字\tc");
    EXPECT_NEAR(At("Field/Text/Caret").transform().LocalPosition().x, field.Label()->Width(), 1);
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    // With "ac" present and a limit of 5, the first three digits fit at the caret and the rest are
    // discarded.
    TypeText("12345");
    EXPECT_EQ(field.Label()->Text(), "a123c");
    PressKey(Key::LineStart);
    // Backspace at the start of the line does nothing, while Delete removes the a. Return submits
    // and ends editing, so "late" is ignored.
    PressKey(Key::Backspace);
    PressKey(Key::Delete);
    PressKey(Key::Return);
    TypeText("late");
    EXPECT_EQ(submitted, "123c");

    field.SetEnabled(false);
    Tap(Point(0, 0));
    TypeText("x");
    EXPECT_EQ(field.Value(), "123c");
    field.SetEnabled(true);
    Tap(Point(0, 0));
    TypeText("x");
    EXPECT_EQ(field.Value(), "123cx");
}

TEST_F(ControlsTest, ASpriteAnimationPlaysItsFramesInNumberOrder) {
    Build(R"({"name": "Coin", "components": {"UISprite": {"atlas": "."},
              "UIAtlas": {"sprites": [{"name": "coin10"}, {"name": "star"}, {"name": "coin9"}, {"name": "coin1"}]},
              "UISpriteAnimation": {"namePrefix": "coin", "framesPerSecond": 10, "loop": false}}})");
    std::string shown;
    // Six frames make a tenth of a second, one animation step. Sorting the names as text would put
    // coin10 before coin9; "star" lacks the prefix and is left out.
    for (int step = 0; step < 5; ++step, RunFrames(6))
        shown += Get<UISprite>("Coin").SpriteName() + " ";
    EXPECT_EQ(shown, "coin1 coin9 coin10 coin10 coin10 ");
    EXPECT_FALSE(Get<UISpriteAnimation>("Coin").IsPlaying());

    Get<UISpriteAnimation>("Coin").loop = true;
    Get<UISpriteAnimation>("Coin").Restart();
    // 25 frames hold four whole steps, so the loop runs 1, 9, 10, 1, 9.
    RunFrames(25);
    EXPECT_EQ(Get<UISprite>("Coin").SpriteName(), "coin9");
}

TEST_F(ControlsTest, DelegatesRunOncePerTargetAndLapseWithIt) {
    const Handle<GameObject> target = GameObject::Create("Target");
    EventDelegateList list;
    std::string calls;
    list.Add(target, [&] { calls += "a"; });
    list.Add(target, [&] { calls += "twice"; });
    // A one-shot delegate has to leave the list before it runs, or this nested Invoke would
    // recurse without end. The outer call gives a and b, the nested one a and c, then the outer
    // one finishes with c.
    list.Add(
        {},
        [&] {
            calls += "b";
            list.Invoke();
        },
        true);
    list.Add({}, [&] { calls += "c"; });
    list.Invoke();
    EXPECT_EQ(calls, "abacc");

    target->DestroyImmediate();
    list.Invoke();
    EXPECT_EQ(calls, "abaccc");
    EXPECT_EQ(list.Count(), 1u);
}

TEST(SpringMathTest, StepsInWholeMilliseconds) {
    // Time is rounded to whole milliseconds: 0.4 ms gives no step, and 1/60 s gives 17 steps, so
    // 100 * (1 - 0.987^17) = 19.9445. A strength of 5000 would overshoot, so the step is capped at
    // the target.
    EXPECT_EQ(SpringStep(0.f, 1.f, 13, 0.0004f), 0);
    EXPECT_NEAR(SpringStep(Vector3(0), Vector3(100), 13, 1 / 60.f).x, 19.9445f, 1e-3f);
    EXPECT_EQ(SpringStep(0.f, 1.f, 5000, 0.001f), 1);

    Vector3 velocity(10, 0, 0);
    // Dampen returns the movement and also slows the velocity passed in: 10 * 0.991^17 = 8.5753.
    EXPECT_NEAR(Dampen(velocity, 9, 1 / 60.f).x, 9.4548f, 1e-3f);
    EXPECT_NEAR(velocity.x, 8.5753f, 1e-3f);
}

} // namespace
} // namespace peldram
