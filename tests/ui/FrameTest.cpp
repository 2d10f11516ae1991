/*
 * Runs script-made interface frames on a test screen and checks what is drawn, which events the
 * frames hear and how long they live. The fixture provides three frame templates, a canvas and a
 * script module that logs what it hears; the tests drive frames mostly through Lua and inspect
 * them through Lua values, scene objects or pixels. Destruction, drawing and collection of hidden
 * frames take effect as frames run, so many checks come only after some have passed. The last
 * tests cover screen snapshots, sorted renderers, fades and the activation of children.
 */
#include "core/Files.h"
#include "core/settings/GameGlobal.h"
#include "platform/activity/Activity.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/models/Renderer.h"
#include "platform/toolkit/drawing/UIDrawCall.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/images/RawImage.h"
#include "support/Picture.h"
#include "support/ScreenTest.h"
#include "ui/R2UITools.h"
#include "ui/effects/CameraFade.h"
#include "ui/effects/TweenExtension.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

// Records "name:event" for each event, and then runs that frame's entry in `react`.
constexpr std::string_view kModule = R"(
    function OnLoad(self)
        self.nameOnLoad, self.shownOnLoad = self.Component:GetName(), self.Component:IsShown()
        self.Component:RegisterEvent("PING")
    end
    function OnEvent(self, event)
        local name = self.Component:GetName()
        heard[#heard + 1] = name .. ":" .. event
        if react[name] then react[name](self) end
    end
)";

class FrameTest : public ScreenTest {
protected:
    FrameTest() {
        AddTemplate("red", BoxFrame("#ff0000", 100));
        AddTemplate("blue", BoxFrame("#0000ff", 60));
        AddTemplate("shell", BoxFrame("#00ff00", 80, "nest"));
        Install();
        canvas = OpenCanvas();
        AddModule("screen", kModule);
        SetGlobal("red", LoadTemplate("red"));
        SetGlobal("blue", LoadTemplate("blue"));
        SetGlobal("shell", LoadTemplate("shell"));
        // Because ping() empties the log, sends the event and returns the log in one call, it
        // shows just what was heard while that event was being sent.
        Run("heard, react = {}, {} function ping() heard = {} Pebla.SendVexaEvent('PING') return heard end");
    }

    // Doubled braces stand for single ones in the format string. The box is what the pixel checks
    // see. The inactive "Tip" has a depth of its own for the stacking test and is the switched-off
    // child in the activation test.
    static std::string BoxFrame(const char* color, int side, const char* module = "screen") {
        return Format(R"({{"components": {{"UIPanel": {{}}, "LuaCSFrame": {{"m_addon": "{2}"}}}}, "children": [
            {{"name": "Box", "components": {{"UIColorBox": {{"size": [{1}, {1}], "color": "{0}"}},
                                            "MeshRenderer": {{"sharedMaterials": [{{}}]}}}}}},
            {{"name": "Tip", "active": false, "components": {{"UIPanel": {{"depth": 5}}}}}}]}})",
                      color, side, module);
    }

    // The frame's object, or a descendant of it.
    static Handle<GameObject> Part(std::string_view frame, std::string_view path = {}) {
        // The name must belong to a living frame, as the result of the lookup is followed without
        // a check.
        const Handle<GameObject> root = &R2UI2DParent::GetLuaCSFrame(frame)->gameObject();
        return path.empty() ? root : R2UIPrefs::GO_FindCall_X(root, path);
    }

    Color32 Middle() {
        // Changes made by a script show in a picture only after frames have run. The point is the
        // middle of the 720 by 1280 screen, where the boxes lie on top of each other.
        RunFrames();
        return TakePicture().At(360, 640);
    }

    Handle<GameObject> canvas;
};

TEST_F(FrameTest, FramesStartHiddenAndStackByStratumAndLevel) {
    Run("a, b = Pebla.CreateFrame('a', red), Pebla.CreateFrame('b', blue)");
    // A frame counts as shown while its OnLoad runs and is hidden once CreateFrame returns. A name
    // already in use gives back the existing frame, whatever template is passed.
    ExpectValues(
        {{"a.nameOnLoad, a.shownOnLoad, a.Component:GetName(), a.Component:IsShown()", "'red', true, 'a', false"},
         {"Pebla.a == a, Pebla.CreateFrame('a', blue) == a, Pebla.CreateFrame('c', 5)", "true, true, nil"}});
    EXPECT_THAT(Middle(), IsColor(0x000000));

    Run("a.Component:Show() b.Component:Show() a.Component:SetFrameStrata('MEDIUM') b.Component:SetFrameStrata('LOW')");
    EXPECT_THAT(Middle(), IsColor(0xff0000));
    // Strata do not separate frames strictly: a high enough level lifts a LOW frame above a MEDIUM
    // one.
    Run("b.Component:SetFrameLevel(102)");
    EXPECT_THAT(Middle(), IsColor(0x0000ff));
    // The panel inside the frame keeps its own depth on top of the frame's: 307 is 5 of its own,
    // 102 for the level and 200 for the rest.
    EXPECT_EQ(Part("b", "Tip")->GetComponent<UIPanel>()->Depth(), 307);
    EXPECT_EQ(Eval("b.Component:GetFrameStrata(), b.Component:GetFrameLevel()"), "'LOW', 102");
    Run("b.Component:Hide() a.Component:Show(2)");
    EXPECT_THAT(Middle(), IsColor(0xff0000));
    // The argument 2 gives a z of 1280 here, but 640 when there is no canvas.
    EXPECT_EQ(Part("a")->transform().LocalPosition().z, 1280);

    // The last call uses a dot instead of a colon, so 5 arrives in place of the frame.
    ExpectErrors({{"Pebla.CreateFrame('a')", "Usage: CreateFrame(\"name\", \"prefab\")"},
                  {"a.Component:SetFrameStrata('dialog')", "[SafeCall] : exception \n..."},
                  {"a.Component.Hide(5)", "invalid arguments to method: Frame:Hide"}});
}

TEST_F(FrameTest, OnlyATextNamesAFrame) {
    // Lua readily turns the number 5 into the text "5", which would mix up these two frames.
    // Values that are not text share one nameless frame instead, as the call with true shows.
    Run("five, nameless = Pebla.CreateFrame('5', red), Pebla.CreateFrame(5, blue)");
    ExpectValues({{"nameless ~= five, Pebla.CreateFrame(true, red) == nameless, Pebla[5]", "true, true, nil"}});
    Run("Pebla.DestroyFrame(5)");
    // A destruction asked for by mistake would have taken effect after this.
    RunFrames();
    EXPECT_EQ(Eval("Pebla['5'] == five, five.Component:GetName()"), "true, '5'");
}

TEST_F(FrameTest, AHiddenFrameStaysHiddenWhenTheWindowGrows) {
    Run("Pebla.CreateFrame('a', red)");
    // The window grows from 1280 to 1600 in height, so its middle moves to 800.
    Screen::Resize(720, 1600);
    RunFrames();
    EXPECT_THAT(TakePicture().At(360, 800), IsColor(0x000000));
}

TEST_F(FrameTest, HandlersMayChangeWhoListens) {
    Run("for name in ('abcde'):gmatch('.') do Pebla.CreateFrame(name, red) end");
    // The module has already registered for the event in OnLoad; a second registration must not
    // make the frame hear it twice.
    Run("Pebla.a.Component:RegisterEvent('PING')");
    // This frame goes without DestroyFrame, yet it must leave both the listeners and the
    // directory, so that its name can be used again.
    Part("e")->DestroyImmediate();
    // While the event is being sent, the first listener leaves, destroys one that has not been
    // reached and adds a new one. "c" must then hear nothing, and "f" hears only the next event,
    // as the last in line.
    Run(R"(react.a = function(self)
               self.Component:UnregisterEvent('PING')
               Pebla.DestroyFrame('c')
               Pebla.CreateFrame('f', red)
           end)");
    ExpectValues({{"ping()", "{'a:PING', 'b:PING', 'd:PING'}"}, {"ping()", "{'b:PING', 'd:PING', 'f:PING'}"}});
    EXPECT_EQ(Eval("Pebla.e, Pebla.CreateFrame('e', red) ~= nil"), "nil, true");

    LuaRgsHelper::RgsModule scope("Test");
    LuaRgsHelper::FunctionX("Clear", [] { R2UI2DParent::Clear(); });
    // The first listener now removes the frames in the middle of the sending, so "d" and "f" are
    // no longer reached.
    Run("react.b = Test.Clear");
    EXPECT_EQ(Eval("ping()"), "{'b:PING'}");
}

TEST_F(FrameTest, ADestroyedFrameLeavesItsSuccessorInTheDirectory) {
    Run("Pebla.CreateFrame('a', red) Pebla.DestroyFrame('a') second = Pebla.CreateFrame('a', blue)");
    // The first frame's destruction is completed here, when the name already belongs to the
    // second. It may clear the directory entry only if that entry is still its own.
    RunFrames();
    EXPECT_EQ(Eval("Pebla.a == second"), "true");
    Run("Pebla.DestroyFrame('a')");
    RunFrames();
    EXPECT_EQ(Eval("Pebla.a"), "nil");
}

// The frame that a new frame's OnLoad makes under the new frame's own name gives up the name, and nothing more.
TEST_F(FrameTest, AFrameMadeUnderTheSameNameByOnLoadLivesOn) {
    // The inner frame is made while the outer one is still loading, so both claim "a" at the same
    // time.
    AddModule("nest", "function OnLoad(self) _G.inner = Pebla.CreateFrame('a', blue) end");
    Run("outer = Pebla.CreateFrame('a', shell)");
    RunFrames();
    // The single "a:PING" comes from the inner frame, as the module "nest" neither registers for
    // the event nor handles it. It shows that losing the directory entry does not cut a frame off
    // from events.
    ExpectValues({{"inner ~= outer, inner.gameObject ~= nil, inner.Component:GetName()", "true, true, 'a'"},
                  {"Pebla.a == outer, Pebla.CreateFrame('a', red) == outer", "true, true"},
                  {"ping()", "{'a:PING'}"}});
}

TEST_F(FrameTest, LongHiddenFramesAreCollectedOneAtATime) {
    Run("Pebla.CreateFrame('old', red) Pebla.CreateFrame('shown', red).Component:Show()");
    const Handle<GameObject> old = Part("old");
    // The object now bears the other frame's name, so a collector that went by object names
    // instead of directory names would pick the wrong frame.
    old->SetName("shown");
    Time::Skip(1);
    Run("Pebla.CreateFrame('newer', red)");
    Time::Skip(14);
    // Hidden for 15 seconds, the frame is not yet old enough, even for a direct call.
    R2UI2DParent::gc();
    EXPECT_TRUE(R2UI2DParent::GetLuaCSFrame("old"));

    Time::Skip(10);
    ASSERT_TRUE(RunUntil([&] { return !old; }, 40));
    EXPECT_EQ(Eval("Pebla.old, Pebla.shown ~= nil"), "nil, true");
    // By now "newer" has also been hidden for over 20 seconds. It is still there because one round
    // takes one frame, and it goes in a later round.
    EXPECT_TRUE(R2UI2DParent::GetLuaCSFrame("newer"));
    RunSeconds(2);
    EXPECT_FALSE(R2UI2DParent::GetLuaCSFrame("newer"));
    EXPECT_TRUE(R2UI2DParent::GetLuaCSFrame("shown"));
}

// Every 30th fixed step collects one long-hidden frame, and the steps count only while the game has started: those of a
// pause, such as an update's restart, do not bring the next collection nearer.
TEST_F(FrameTest, OnlyTheFixedStepsAfterStartUpCountTowardsACollection) {
    GameGlobal::Current().IsAppStarted = false;
    for (const char* name : {"a", "b", "c"}) {
        Run(Format("Pebla.CreateFrame('{0}', red)", name));
        // The pause between the frames gives them different ages, so they are collected in the
        // order a, b, c.
        Time::Skip(1);
        RunFrames();
    }
    Time::Skip(20);
    // The frames are old enough by now, and 120 frames would be ample time for a collection if the
    // count were running.
    RunFrames(120);
    EXPECT_TRUE(R2UI2DParent::GetLuaCSFrame("a"));

    Run("steps = 0 Morvid._Internal_CreateTimer(function() steps = steps + 1 return 0 end, 'steps', 2)");
    const auto stepsUntilCollected = [&](const char* frame) {
        Run("steps = 0");
        // The bound of 60 ends the loop if the frame is never collected, and the comparison with
        // 30 then fails instead of the test hanging.
        while (R2UI2DParent::GetLuaCSFrame(frame) && GetGlobal<int>("steps") <= 60)
            RunFrames();
        return GetGlobal<int>("steps");
    };
    // Where the count stood before the pause is not known, but it starts again after this collection.
    GameGlobal::Current().IsAppStarted = true;
    EXPECT_LE(stepsUntilCollected("a"), 30);

    GameGlobal::Current().IsAppStarted = false;
    RunFrames(120);
    EXPECT_TRUE(R2UI2DParent::GetLuaCSFrame("b"));
    GameGlobal::Current().IsAppStarted = true;
    // The count began again when "a" was collected, and the pause of 120 frames added nothing, so
    // a full 30 steps are needed.
    EXPECT_EQ(stepsUntilCollected("b"), 30);
    EXPECT_EQ(stepsUntilCollected("c"), 30);
}

TEST_F(FrameTest, TheQuitEventComesInEveryFrameThatAQuitKeyIsHeld) {
    Run("Pebla.CreateFrame('a', red).Component:RegisterEvent('PELDRAM_GAMEQUIT')");
    // One key-down is posted for each key, so repeated events can come only from the key being
    // held. The three frames after release would expose an event that comes too late.
    const auto hold = [&](std::initializer_list<Key> keys, int frames) {
        Run("heard = {}");
        for (const Key key : keys)
            Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
        RunFrames(frames);
        for (const Key key : keys)
            Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
        RunFrames(3);
        return Eval("#heard, heard[#heard]");
    };
    for (const Key key : {Key::Escape, Key::Home, Key::Menu})
        EXPECT_EQ(hold({key}, 3), "3, 'a:PELDRAM_GAMEQUIT'") << static_cast<int>(key);
    // Three keys held for two frames give two events, not six: the event belongs to the frame and
    // not to the key.
    EXPECT_EQ(hold({Key::Home, Key::Menu, Key::Escape}, 2), "2, 'a:PELDRAM_GAMEQUIT'");
    EXPECT_EQ(hold({Key::Return, Key::Backspace}, 2), "0, nil");
}

TEST_F(FrameTest, TheDeviceServicesEventsReachTheFrames) {
    Run("Pebla.CreateFrame('a', red).Component:RegisterEvent('PELDRAM_FLUSH_EEA')");
    Activity::Post("eea 1");
    RunFrames();
    EXPECT_EQ(Eval("heard"), "{'a:PELDRAM_FLUSH_EEA'}");
}

TEST_F(FrameTest, FramesWorkWithoutACanvasButPointsCannotBeMapped) {
    // The single value shows that GetTouchPos returns nothing when there is no touch.
    EXPECT_EQ(Eval("Pebla.WorldToScreenPoint({x = 0, y = 1}).y, Pebla.GetTouchPos()"), "1280");
    canvas->DestroyImmediate();
    Run("Pebla.CreateFrame('a', red).Component:Show(2)");
    EXPECT_EQ(Part("a")->transform().LocalPosition().z, 640);
    ExpectErrors({{"Pebla.ScreenToWorldPoint({})", "[SafeCall] : exception \n..."}});
}

TEST_F(FrameTest, SnapshotsShowAnObjectsPartOfTheScreen) {
    Run("a, b = Pebla.CreateFrame('a', red), Pebla.CreateFrame('b', blue) a.Component:Show() b.Component:Show()");
    const auto saved = [&](const char* file) { return ImageCodec::Current().Decode(ReadFile(data / file)); };
    // The layer is set to an unusual value so that a snapshot which changes it and does not put it
    // back is noticed below.
    Part("a", "Box")->SetLayer(3);

    ExpectValues({{"Pebla.ScreenSnapshot(a.gameObject, 'shots/all.JPG')", "100, 100"},
                  {"Pebla.ScreenSnapshot(a.gameObject, 'shots/alone', true, true)", "100, 100"}});
    EXPECT_TRUE(ReadFile(data / "shots/all.JPG").starts_with("\xFF\xD8"));
    // The blue box lies over the middle of the red one and appears in the plain snapshot, but not
    // in the one of the object alone. JPEG is lossy, hence the tolerance of 8.
    EXPECT_THAT(saved("shots/all.JPG").At(50, 50), IsColor(0x0000ff, 8));
    EXPECT_THAT(saved("shots/alone").At(50, 50), IsColor(0xff0000));

    // "shots/alone" is already a file and cannot serve as a folder, so saving fails. The layer and
    // the camera's mask must be back in place even then.
    ExpectErrors(
        {{"Pebla.ScreenSnapshot(a.gameObject, 'shots/alone/x', true, true)", "fail save file shots/alone/x : ..."}});
    EXPECT_EQ(Part("a", "Box")->Layer(), 3);
    EXPECT_EQ(R2UI2DParent::GetCamera()->cullingMask, -1);

    Part("a", "Box")->transform().SetLocalPosition({340, 0, 0});
    // The box is 100 wide around x = 340 and so begins at 290; the screen ends at 360, which
    // leaves 70.
    EXPECT_EQ(Eval("Pebla.ScreenSnapshot(a.gameObject, 'cut')"), "70, 100");
    Part("a", "Box")->transform().SetLocalPosition({1000, 0, 0});
    EXPECT_EQ(Eval("Pebla.ScreenSnapshot(a.gameObject, 'none')"), "0, 0");
    // With nothing of the object on the screen, the size is 0 by 0 and no file is written.
    EXPECT_FALSE(FileExists(data / "none"));
}

TEST_F(FrameTest, ASortedRendererFollowsItsWidgetsDrawCall) {
    Run("a = Pebla.CreateFrame('a', red) a.Component:Show()");
    const Handle<GameObject> box = Part("a", "Box");
    SetGlobal("box", box);
    Run("Pebla.SetSortedBehavior(box, box, 2)");
    const auto queue = [&] {
        // The renderer's queue is read after two frames, so that it can follow a change in the
        // draw calls.
        RunFrames(2);
        return box->GetComponent<Renderer>()->SharedMaterial()->renderQueue;
    };
    const int before = queue();
    EXPECT_EQ(before, box->GetComponent<UIWidget>()->DrawCall()->RenderQueue() + 2);
    Run("Pebla.CreateFrame('b', blue).Component:Show() a.Component:SetFrameStrata('HIGH')");
    EXPECT_GT(queue(), before);
    // With the extra arguments the queue is the given 4000 and no longer follows the widget.
    Run("Pebla.SetSortedBehavior(box, box, 2, true, 4000)");
    EXPECT_EQ(queue(), 4000);
}

TEST_F(FrameTest, ANewFadeStartsWhereTheLastWouldHaveEnded) {
    UIPanel& panel = *canvas->GetComponent<UIPanel>();
    TweenExtension::DOFade(panel, 0.25f, 10);
    // The first fade is to count as finished at 0.25, so half of a linear second towards 0.75
    // gives (0.25 + 0.75) / 2 = 0.5. The even easing is needed for that midpoint.
    TweenExtension::DOFade(panel, 0.75f, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.001f);
}

TEST_F(FrameTest, ANewScreenFadeLeavesTheRunningOneToEndInItsOwnTime) {
    Run("function note(name) return function() heard[#heard + 1] = name end end");
    Run("Morvid.CameraFade_StartAlphaFade(0, 1, 0, note('first'))");
    RunSeconds(0.1f);
    Run("Morvid.CameraFade_StartAlphaFade(0.5, 0, 0, note('second'))");
    const RawImage& overlay = *CameraFade::instance()->gameObject().GetComponent<RawImage>();
    EXPECT_EQ(overlay.color, (Color{0, 0, 0, 0.5f}));
    // Starting the second fade neither ends the first early nor calls its function. Even with a
    // length of 0, a fade takes more than a tenth of a second, so the two end one after the other.
    EXPECT_EQ(Eval("heard"), "{}");
    RunSeconds(0.1f);
    EXPECT_EQ(Eval("heard"), "{'first'}");
    RunSeconds(0.1f);
    EXPECT_EQ(Eval("heard"), "{'first', 'second'}");
    EXPECT_EQ(overlay.color.a, 0);
}

TEST_F(FrameTest, AScreenFadeWithoutAnOverlayStillTakesItsTime) {
    // There is now nothing to draw the fade with, but scripts wait for the function at its end,
    // which must be called neither at once nor never.
    CameraFade::fadeTemplate = nullptr;
    Run("Morvid.CameraFade_StartAlphaFade(0, 1, 0.1, function() ended = true end)");
    RunSeconds(0.25f);
    EXPECT_EQ(Eval("ended"), "nil");
    RunSeconds(0.1f);
    EXPECT_EQ(Eval("ended"), "true");
}

TEST_F(FrameTest, ActivatingTakesAlongChildrenThatAreAllOff) {
    Run("Pebla.CreateFrame('a', red)");
    R2UITools::SetActive(Part("a"), true);
    // The box is still active, so the inactive child is left as it is. Once the box is off too, no
    // child is active, and activating the parent switches them on.
    EXPECT_FALSE(R2UITools::GetActive(Part("a", "Tip")));
    R2UITools::SetActive(Part("a", "Box"), false);
    R2UITools::SetActive(Part("a"), true);
    EXPECT_TRUE(R2UITools::GetActive(Part("a", "Tip")));
}

} // namespace
} // namespace peldram
