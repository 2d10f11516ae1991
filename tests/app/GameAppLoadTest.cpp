#include "assets/AssetBundleManager.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "support/HostTest.h"
#include "support/Scripts.h"
#include "support/TestContent.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class GameAppLoadTest : public HostTest {
protected:
    // Starts the game with this body of appload.Load, and gives the number of frames that start-up took.
    std::int64_t StartWith(const std::string& load) {
        WriteBareScripts(*this);
        data.Write("res/lua/src/appload.bytes", "function Load() " + load + " end");
        StartGame();
        return Time::FrameCount();
    }
};

TEST_F(GameAppLoadTest, ThePackagedScriptsStartTheGame) {
    Start(GameChoose::Develop);
    // Start-up counts as a load, so that its frames need not wait for their turn, and the first scene takes over.
    for (int frame = 1; RunFrames(), log.Count("Home is open") == 0; ++frame) {
        ASSERT_LT(frame, 100);
        EXPECT_GE(Application::Current().loadsUnderWay, 1) << frame;
    }
    EXPECT_EQ(log.Count("GameAppLoad: total time : "), 1);
    EXPECT_TRUE(RunUntil([] { return Application::Current().loadsUnderWay == 0; }));
    EXPECT_EQ(log.Count("[SceneLoad] done force sync"), 1);
    RunLua("ticks = 0; lua_core.EveryFrame('test', function() _G.ticks = ticks + 1; return ticks < 3 end)");
    RunFrames(5);
    EXPECT_EQ(RunLua("return ticks"), "3");
    // A wait of no time that is asked for during a frame still ends in a later one.
    RunLua("lua_core.EveryFrame('ask', function() _G.asked = Morvid.GetUpdateTickCount() "
           "lua_core.After(Pebla.Home.gameObject, 0, function() _G.done = Morvid.GetUpdateTickCount() end) end)");
    RunFrames(3);
    EXPECT_EQ(RunLua("return done - asked"), "1");
}

TEST_F(GameAppLoadTest, TheTickerDecidesWhenStartUpEnds) {
    const std::int64_t bare = StartWith("");
    const std::pair<std::string, int> cases[] = {
        {"return true", 0},
        {"", 0},
        {"n = (n or 0) + 1; return true, n > 3", 3},
        {"Morvid.AppLoad_SetTicker(function() return true end); collectgarbage(); return false", 1},
        {"Morvid.AppLoad_SetTicker(nil); return false", 1},
        {"error('boom')", 0},
    };
    for (const auto& [ticker, extraFrames] : cases)
        EXPECT_EQ(StartWith("Morvid.AppLoad_SetTicker(function() " + ticker + " end)"), bare + extraFrames) << ticker;
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::AllOf(StartsWith("[GameAppLoad] error "), HasSubstr("boom")),
                            "The game could not finish starting: the start-up ticker stopped on a script error: "
                            "[string \"appload.bytes\"]:1: boom"));
}

// A start that stops half way leaves a screen without a word, so the log says that it did, and why.
TEST_F(GameAppLoadTest, AStartThatAScriptErrorStopsSaysSo) {
    StartWith("Morvid.AppLoad_SetTicker(function() return true end); error('late')");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("late")));
    StartWith("error('early'); Morvid.AppLoad_SetTicker(function() return true end)");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("early"), "The game could not finish starting: appload.Load "
                                                                  "failed, and set no ticker"));
}

// A file of the developer's that breaks one of the packaged modules, which the sample's start then cannot do without.
TEST_F(GameAppLoadTest, AMistakeInAnOverrideNamesItsFile) {
    data.Write("res/lua/src/game/gold.bytes", "function LoadVideo(");
    Start(GameChoose::Develop);
    EXPECT_TRUE(RunUntil([] { return GameGlobal::Current().IsAppStarted; }));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(StartsWith("LuaToAddonMgr.LoadBuffer : failed load file game/gold.bytes, err :"),
                            "[LuaToAdodnMgr] failed load file lua/src/game/gold (from the override folder: " +
                                (data / "res/lua/src/game/gold.bytes") + ") in module game.gold",
                            StartsWith("[GameAppLoad] error "),
                            testing::MatchesRegex("The game could not finish starting: the start-up ticker stopped on "
                                                  "a script error: .*LoadVideo.*")));
}

TEST_F(GameAppLoadTest, ScriptsWaitForTheLoadsTheyPost) {
    const TestContent content{{"packages/test/test/a.prefab", "{}"}, {"packages/test/test/b.txt", "text"}};
    options.appFolder = content.PackOverSample();
    StartWith(R"(
        counts = {Morvid.AppLoad_PostRequest({"test/a"}), Morvid.AppLoad_PostRequest({}),
                  Morvid.AppLoad_PostRequest("test/b"), Morvid.AppLoad_PostRequest({"test/b"}),
                  Morvid.AppLoad_PostRequest({7})}
        early = {Morvid.AppLoad_WaitRequest(0), Morvid.AppLoad_WaitRequest(1)}
        Morvid.AppLoad_SetTicker(function()
            tooMany = Morvid.AppLoad_WaitRequest(4)
            return Morvid.AppLoad_WaitRequest(3)
        end))");
    EXPECT_EQ(RunLua("return appload.counts, appload.early, appload.tooMany"), "{1, 0, 0, 2, 3}, {true, false}, false");
    // A number is taken as its text, and a load that fails is collected like any other.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Asset Error : Commit null 7"));
    EXPECT_TRUE(AssetBundleManager::GetAsset("test/a"));

    EXPECT_EQ(RunLua(R"(Morvid.AppLoad_SetTicker(5)
                        return Morvid.AppLoad_PostRequest({"test/a"}), Morvid.AppLoad_WaitRequest(9),
                               Morvid.Check(Morvid.AppLoad_GetInstance()))"),
              "0, true, true");
    // There is no start time to log any more, but the flag is set all the same.
    EXPECT_EQ(RunLua(R"(local ok, failure = pcall(Morvid.AppLoad_SetStarted, false)
                        return ok, (failure:find("[SafeCall] : exception \n", 1, true)))"),
              "false, 1");
    EXPECT_FALSE(GameGlobal::Current().IsAppStarted);
    EXPECT_EQ(log.Count("AppLoad start time : "), 0);
}

TEST_F(GameAppLoadTest, ScriptsMayMarkTheStartEarly) {
    StartWith("Morvid.AppLoad_SetStarted(true); Morvid.AppLoad_SetTicker(function() return false end)");
    RunFrames(5);
    EXPECT_EQ(log.Count("AppLoad start time : "), 1);
    EXPECT_EQ(log.Count("GameAppLoad: total time"), 0);
}

TEST_F(GameAppLoadTest, MissingModulesAreLoggedButABrokenListEndsStartUp) {
    data.Write("res/lua/src/module.json", "{}");
    StartGame();
    EXPECT_THAT(log.TakeErrors(),
                testing::IsSupersetOf({"failed load lua_core", "Call check : failed get module appload",
                                       "The game could not finish starting: appload.Load failed, and set no ticker"}));

    data.Write("res/lua/src/module.json", "{");
    Start(GameChoose::Develop);
    RunFrames(10);
    EXPECT_FALSE(GameGlobal::Current().IsAppStarted);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("bad addon json file lua/src/module : "),
                                              StartsWith("BoostCoroutine GameAppLoad Error : ")));
}

} // namespace
} // namespace peldram
