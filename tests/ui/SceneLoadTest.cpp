/*
 * Loads small scenes and checks what gets built, which events the script hears, and what remains
 * when a load is replaced, stopped or fails. The fixture sets up two good scenes, one with gaps
 * and one with an unreadable index, plus a glue frame whose script logs its events in the global
 * table heard. Tests start a load from C++ or from script, let it settle, and then compare the
 * middle pixel, the log and the objects found by path. An entry in the global table react lets a
 * test act from inside an event.
 */
#include "ui/scenes/SceneLoad.h"

#include "assets/AssetBundleManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/ObjectTable.h"
#include "support/Picture.h"
#include "support/ScreenTest.h"
#include "ui/effects/CameraFade.h"
#include "ui/frames/GlueScreen.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

// The glue frame records its events, and then runs that event's entry in `react` once.
constexpr std::string_view kGlueModule = R"(
    function OnLoad(self)
        for _, event in ipairs{"SCENE_ACCOUNT_LOGIN", "SCENE_LOAD_FINISHED", "SCENE_UNLOAD"} do
            self.Component:RegisterEvent(event)
        end
    end
    function OnEvent(self, event, id)
        heard[#heard + 1] = event:match("%u+$") .. (id and " " .. id or "")
        local action = react[event]
        react[event] = nil
        if action then action() end
    end
)";

class SceneLoadTest : public ScreenTest {
protected:
    SceneLoadTest() {
        for (const std::string scene : {"scenes/one", "scenes/two"}) {
            AddAsset(scene + "/index.json", R"({"GUI": {"files": ["canvas"]}, "independent": {"files": ["prop"]}})");
            AddTemplate(scene + "/gui/canvas", kCanvas);
            AddTemplate(scene + "/independent/prop", "{}");
        }
        // One listed file does not exist and the other is text that cannot become an object. There
        // is no GUI section either.
        AddAsset("scenes/holes/index.json", R"({"independent": {"files": ["missing", "words"]}})");
        AddAsset("scenes/holes/independent/words.txt", "data, but no object");
        AddAsset("scenes/broken/index.json", "{");
        // The box is as large as the screen, so a white middle pixel means that the glue frame is
        // up and no fade covers it.
        AddTemplate(std::string(GlueScreen::GxPREFAB),
                    R"({"components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "recorder"}},
            "children": [{"name": "Box", "components": {"UIColorBox": {"size": [720, 1280]}}}]})");
        Install();
        AddModule("recorder", kGlueModule);
        // The recorder uses both tables as soon as its first event arrives, so they must exist
        // before a scene is loaded.
        Run("heard, react = {}, {}");
        // The function registered while this scope is alive is what scripts call as Test.Load.
        const auto scope = LuaRgsHelper::RgsM("Test");
        LuaRgsHelper::FunctionX("Load", [](const std::string& id) { SceneLoad::Load(id, false); });
    }

    // Waits for the load and then long enough for a fade to lift, and checks that the load has put
    // back the frame rate, the count of loads and the synchronous flag. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void Settle() {
        ASSERT_TRUE(RunUntil([] { return !SceneLoad::IsLoading(); }));
        RunSeconds(1.3f);
        EXPECT_EQ(Application::Current().targetFrameRate, 60);
        EXPECT_EQ(Application::Current().loadsUnderWay, 0);
        EXPECT_FALSE(AssetBundleManager::Current().forceSync);
    }

    void LoadAndSettle(const std::string& id) {
        SceneLoad::Load(id, false);
        Settle();
    }

    // Empties the log as it reads it. The text comes back in quotes, so an empty log is "''". The
    // recorder keeps only the last run of capitals in an event, so SCENE_LOAD_FINISHED for scene
    // one reads "FINISHED one".
    static std::string TakeHeard() { return Run("local all = heard heard = {} return table.concat(all, ', ')"); }
    static Color32 Middle() { return TakePicture().At(360, 640); }
};

TEST_F(SceneLoadTest, BuildsASceneAndReplacesItBehindABlackScreen) {
    LoadAndSettle("one");
    // No UNLOAD here, as there was no scene before this one.
    EXPECT_EQ(TakeHeard(), "'LOGIN, FINISHED one'");
    const Handle<GameObject> prop = GameObject::Find("INDEPENDENT/Independent/prop");
    ASSERT_TRUE(prop && GameObject::Find("GUI/canvas/Backstage.glue"));
    EXPECT_THAT(Middle(), IsColor(0xffffff));

    SceneLoad::Load("two", true);
    RunSeconds(0.15f);
    // White at half strength: the fade to black is halfway.
    EXPECT_THAT(Middle(), IsColor(0x808080));
    for (float progress = 0; SceneLoad::IsLoading(); RunFrames()) {
        ASSERT_GE(SceneLoad::progress(), progress);
        progress = SceneLoad::progress();
    }
    // The load is over but the fade has not lifted yet, so the new scene first appears while
    // Settle waits.
    EXPECT_THAT(Middle(), IsColor(0x000000));
    Settle();
    EXPECT_THAT(Middle(), IsColor(0xffffff));
    // The loop read the value in every frame of the load, so the last reading, which is kept, is
    // the full 1.
    EXPECT_EQ(SceneLoad::progress(), 1);
    EXPECT_EQ(TakeHeard(), "'UNLOAD two, LOGIN, FINISHED two'");
    EXPECT_FALSE(prop);
}

// Once the scene is built the value stands still: what the finishing event and the frame after the load read is the
// last value read while loading, or the 0 that the load began with.
TEST_F(SceneLoadTest, ProgressIsWorkedOutWhenItIsReadAndOnlyWhileTheStagesRun) {
    constexpr std::string_view kReadWhenFinished =
        "react.SCENE_LOAD_FINISHED = function() seen = Morvid.SceneLoad_GetProgress() end ";
    Run(std::string(kReadWhenFinished) + "Morvid.LoadScene('one', false)");
    ASSERT_TRUE(RunUntil([] { return !SceneLoad::IsLoading(); }));
    // Nobody asked for the progress during this load, so both readings are the 0 it began with.
    EXPECT_EQ(Eval("seen, Morvid.SceneLoad_GetProgress()"), "0, 0");
    Settle();
    EXPECT_EQ(Eval("Morvid.SceneLoad_GetProgress()"), "0");

    Run(std::string(kReadWhenFinished) + "Morvid.LoadScene('two', false)");
    RunFrames(3);
    // The only reading taken while the stages run. The event and the later calls must repeat it
    // exactly, hence the comparison as text.
    const std::string during = Eval("Morvid.SceneLoad_GetProgress()");
    EXPECT_GT(std::stof(during), 0);
    EXPECT_LT(std::stof(during), 1);
    ASSERT_TRUE(RunUntil([] { return !SceneLoad::IsLoading(); }));
    EXPECT_EQ(Eval("seen, Morvid.SceneLoad_GetProgress()"), during + ", " + during);
    Settle();
    EXPECT_EQ(Eval("Morvid.SceneLoad_GetProgress()"), during);
}

// A handler of the finishing event may start the next load, which a script only does when none is under way.
TEST_F(SceneLoadTest, TheLoadHasEndedWhenItsFinishingEventIsHeard) {
    Run("react.SCENE_LOAD_FINISHED = function() loading = Morvid.SceneLoad_IsLoading() end");
    LoadAndSettle("one");
    EXPECT_EQ(Eval("loading"), "false");
}

TEST_F(SceneLoadTest, ALoadMayBeStoppedInAnyFrameAndLeavesNothingBehind) {
    LoadAndSettle("one");
    LoadAndSettle("two");
    // Both scenes have been built once by now, so whatever a first visit leaves in memory is
    // already in this count.
    const std::size_t objects = ObjectTable::Current().LiveCount();
    // Cuts the load of "one" after 0 frames, then 1, then 2 and so on, by loading "two" over it.
    // The loop ends at the first count for which "one" finishes by itself, so every earlier frame
    // has been tried.
    for (int frames = 0;; ++frames) {
        TakeHeard();
        SceneLoad::Load("one", false);
        RunFrames(frames);
        if (!SceneLoad::IsLoading())
            break;
        LoadAndSettle("two");
        EXPECT_THAT(TakeHeard(), testing::AllOf(testing::EndsWith("FINISHED two'"),
                                                testing::Not(testing::HasSubstr("FINISHED one"))));
        EXPECT_EQ(ObjectTable::Current().LiveCount(), objects) << frames;
    }
}

TEST_F(SceneLoadTest, AScriptMayStartALoadFromInsideOne) {
    // Gives the first round a scene to leave; without one, SCENE_UNLOAD would not be heard.
    LoadAndSettle("one");
    for (const std::string event : {"SCENE_UNLOAD", "SCENE_ACCOUNT_LOGIN", "SCENE_LOAD_FINISHED"}) {
        // The recorder removes the entry before it runs it. The load of "two" sends the same event
        // again, and would otherwise start itself over without end.
        Run("react." + event + " = function() Test.Load('two') end");
        LoadAndSettle("one");
        EXPECT_THAT(TakeHeard(), testing::EndsWith("LOGIN, FINISHED two'")) << event;
    }
}

TEST_F(SceneLoadTest, ABadIndexStopsTheRunningLoadAndLiftsItsFade) {
    LoadAndSettle("one");
    TakeHeard();
    SceneLoad::Load("two", true);
    // Long enough for the screen to go black, so the failing load finds a fade that it has to
    // lift.
    RunSeconds(0.4f);
    SceneLoad::Load("broken", true);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Bad scene json file scenes/broken/index : ")));
    EXPECT_FALSE(SceneLoad::IsLoading());
    Settle();
    EXPECT_THAT(Middle(), IsColor(0xffffff));
    // Not even UNLOAD was sent, so the scene that was there has stayed, and it is what shows white
    // again.
    EXPECT_EQ(TakeHeard(), "''");
}

TEST_F(SceneLoadTest, ASceneIsBuiltWithoutWhatItLacks) {
    LoadAndSettle("one");
    // The load below asks for a fade while there is no template for one; it must go on without it.
    CameraFade::fadeTemplate = nullptr;
    SceneLoad::Load("holes", true);
    Settle();
    EXPECT_THAT(log.TakeErrors(),
                IsSupersetOf({"SceneLoad scenes/holes : failed load async asset scenes/holes/independent/missing ",
                              "SceneLoad scenes/holes : failed load async asset scenes/holes/independent/words "}));
    EXPECT_FALSE(GameObject::Find("GUI"));
    // The group exists although neither of its files could be built, while the GUI group, absent
    // from the index, does not.
    EXPECT_TRUE(GameObject::Find("INDEPENDENT"));
}

TEST_F(SceneLoadTest, AnotherGlueConfigurationOpensNoFrame) {
    GlueScreen::Settings::Current().glue_conf_s = GlueScreen::k_l10n_change;
    LoadAndSettle("one");
    EXPECT_FALSE(GameObject::Find("Backstage.glue"));
    // The parent for frames is set up all the same; only the glue frame is left out.
    EXPECT_EQ(Eval("Pebla.GetVexaParent() ~= nil"), "true");
}

} // namespace
} // namespace peldram
