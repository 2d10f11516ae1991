/*
 * Hands Lua scripts to the update runner, runs the application frame by frame on the host, and
 * checks what the script printed, what the runner logged and whether play began. Begin restarts
 * the application with a listener that sorts the debug lines into the script's prints and the
 * runner's own. Evaluate then runs further chunks in the same Lua state, so globals set by one
 * call are there for the next. The later tests run through whole updates, with scenes, languages,
 * signed bundles and a server that falls silent. Options are set before Begin, scripts and
 * listeners after the start it makes.
 */
#include "app/GameAppLoad.h"
#include "core/Files.h"
#include "core/settings/GameGlobal.h"
#include "core/settings/JsonHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "script/GlobalTimer.h"
#include "support/FakeConsole.h"
#include "support/HostTest.h"
#include "support/Picture.h"
#include "support/Scripts.h"
#include "support/TestContent.h"
#include "support/UIStage.h"
#include "support/WebServers.h"
#include "ui/scenes/SceneLoad.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"
#include "update/UpdaterDebug.h"

#include <filesystem>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The flag stands for the runner having handed over to the game; RunUntil takes this function as
// its condition.
bool IsPlaying() {
    return GameGlobal::Current().IsAppStarted;
}

class RunnerTest : public HostTest {
protected:
    RunnerTest() { WriteBareScripts(*this); }

    // Runs until just before the first step. Without a script, the packaged one serves.
    void Begin(std::optional<std::string> script = {}, std::optional<std::string> extra = {}) {
        // The lists are emptied only after Start, so that whatever an earlier listener caught
        // during the restart is gone too. Tests that call Begin in a loop rely on this.
        Start(GameChoose::Updater);
        debug.clear();
        printed.clear();
        UpdaterDebug::Current().listener = [this](std::string_view line) {
            // The prefix is five characters long, so "LUA: tick" goes into printed as "tick",
            // while a line of the runner goes into debug whole.
            line.starts_with("LUA: ") ? printed.emplace_back(line.substr(5)) : debug.emplace_back(line);
        };
        // A missing script leaves the present one in force, whereas the extra script below is
        // assigned in any case, so that leaving it out clears it.
        if (script)
            GameUpdater::Shared::Current().scriptFile = std::move(script);
        GameUpdater::Shared::Current().extraScript = std::move(extra);
        RunFrames();
    }

    // Runs one more chunk in the same state, and gives its results as `print` joins them.
    std::string Evaluate(const std::string& chunk) {
        // Wrapping the chunk in a function lets it use return and passes all its results to print,
        // which joins them with tabs. The retry message then makes the runner run this text as its
        // script. A chunk that fails prints nothing, and the last debug line is returned in its
        // place, so that the failed comparison shows the cause.
        GameUpdater::Shared::Current().scriptFile = "print((function() " + chunk + " end)())";
        printed.clear();
        Runner().gameObject().SendMessage("sendVoidOpRetryUpdate");
        RunFrames();
        return printed.empty() ? debug.back() : printed.back();
    }

    // Needs a living runner: it dereferences mInstance, which becomes null once the first scene
    // has loaded.
    static GameUpdater& Runner() { return *GameUpdater::mInstance; }

    std::vector<std::string> debug;
    std::vector<std::string> printed;
};

using RunnerThreads = RunnerTest;

// A number is cut to a whole one: -0.5 counts as 0 and starts play, 1.9 counts as 1 and runs the
// script again, and 2 is an update error. A string is refused even if it reads as a number. A
// returned function is a further step, after which onDownloadFinished is looked at anew; here it
// has become the plain number 0, which serves as the exit.
TEST_F(RunnerTest, TheExitDecidesWhatFollows) {
    const auto exit = [](std::string_view value) { return Format("function onDownloadFinished() {0} end", value); };
    const struct {
        // With error as the __index of _G, reading the undefined handler as an ordinary global
        // would raise, yet the runner is expected to see nil. A script that raises after defining
        // a good handler fails all the same.
        std::string script;
        bool plays;
        const char* lastLine;
        // The extra script runs before the exit is asked for, and again on each rerun, in the same
        // Lua state. So runs is 1 at first, giving 1.9 and a rerun, and then 2, giving 0 and play.
        // The global named again makes the second run fail in the same way.
        std::optional<std::string> extra = {};
    } cases[] = {
        {exit("return -0.5"), true, "sendVoidOpRetryUpdate"},
        {exit("return function() onDownloadFinished = 0 end"), true, "sendVoidOpRetryUpdate"},
        {exit("return runs < 2 and 1.9 or 0"), true, "sendVoidOpRetryUpdate", "runs = (runs or 0) + 1"},
        {exit("return 2"), false, "[GameUpdater] got update error, 2"},
        {exit("return '0'"), false, "[GameUpdater]got wrong exit type, string"},
        {"setmetatable(_G, {__index = error})", false, "[GameUpdater]got wrong exit type, nil"},
        {exit("error(0, 0)"), false, "stack traceback"},
        {exit("return 0") + " error(0, 0)", false, "stack traceback"},
        {"end", false, "can't parse file, [string \"updateScript\"]"},
        {exit("return 0"), false, "can't parse file: [string \"updater_extra\"]", "end"},
        {exit("return 1"), false, "second run", "assert(not again, 'second run') again = true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Begin(c.script, c.extra);
        EXPECT_EQ(RunUntil(IsPlaying, 120), c.plays);
        // The last debug line tells where the run stopped. Only a part of it is compared, since a
        // traceback or a parse message has more around it.
        EXPECT_THAT(debug.back(), HasSubstr(c.lastLine));
        // One rerun is the most that a case asks for, so a third such line would mean that the
        // runner is looping.
        EXPECT_LE(std::ranges::count(debug, "[GameUpdater] sendVoidOpRetryUpdate"), 2);
    }
}

TEST_F(RunnerTest, TheScriptHearsHowEachTaskEnded) {
    // Each call of onDownloadFinished prints how the last task ended and returns the next step
    // from the list. The error set while there is no task must leave no trace, so the first line
    // is "nil\tnil". The first step creates a task that stays open until something ends it.
    Begin(R"(
        local steps = {r4aux.CreateCommonAsyncTask, function() end, r4aux.SetAsyncTaskFinished}
        function onDownloadFinished(...) print(...) return table.remove(steps, 1) end
        function onDialogButtonClick(name) r4aux.SetAsyncTaskError(tonumber(name) or name) end
        r4aux.SetAsyncTaskError("no task yet"))");
    const Handle<GameObject> button = InstantiateJson(
        R"({"layer": 30, "components": {"UIWidget": {}, "BoxCollider": {}, "ButtonCallLua": {"luaFunction": "{no}"}}})",
        Runner().gameObject());
    RunSeconds(1);
    // The handler turns "7" into a number, which is not accepted as an error text, so the task
    // stays open and nothing more is printed.
    GameUpdater::DialogButtonClick("7");
    RunSeconds(1);
    EXPECT_THAT(printed, ElementsAre("nil\tnil"));

    // The tap passes "{no}", which is no number, and so ends the task with that text:
    // "true\t{no}". The empty function changes nothing, and the same line comes again.
    // SetAsyncTaskFinished then clears the flag but keeps the text, giving "false\t{no}". The list
    // is now empty, so no fifth line follows.
    Gestures(*this).Tap(ScreenPointOf(*button));
    RunSeconds(1);
    EXPECT_THAT(printed, ElementsAre("nil\tnil", "true\t{no}", "true\t{no}", "false\t{no}"));
}

// Begin stops before the first step, so the runner waits for the dialog started here before it
// first calls onDownloadFinished. The error raised on each update neither stops the later ones nor
// counts as the task's own, hence "false" at the end.
TEST_F(RunnerTest, ADialogIsUpdatedUntilItClosesEvenIfThatFails) {
    Begin("function onDialogUpdate() print('tick') error('oops') end function onDownloadFinished(e) print(e) end");
    const auto dialog = std::make_shared<DialogTask>();
    Runner().tasks.Start(dialog);
    RunSeconds(0.55f);
    // Three ticks fit into the 0.55 seconds before this; the second that follows must add none.
    dialog->close();
    RunSeconds(1);
    EXPECT_THAT(printed, ElementsAre("tick", "tick", "tick", "false"));
}

TEST_F(RunnerTest, TheHostFunctionsAnswerAndNeverRaise) {
    Begin("");
    *GameAppVers::Current().mRouteCfg = {{"site", "here"}, {"blank", ""}, {"odd", 5}};
    GameUpdater::Shared::Current().network.getNetworkType = [] {
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    };
    std::string opened;
    Application::Current().urlHandler = [&opened](const std::string& url) { opened = url; };
    data.Write("vers/a", "\xEF\xBB\xBFtext");
    data.Write("vers/empty", "");
    data.Write("vers/sub/file", "");
    // The length is given because the text holds zero bytes, at which a plain literal would end:
    // two bytes of mark and four characters of two bytes each make 10. ReadFile is expected to
    // drop the mark and convert the rest, as it drops the UTF-8 mark of vers/a.
    data.Write("update/wide", std::string("\xFF\xFEw\0i\0d\0e\0", 10));
    // From here on the names in r4aux can be used bare, and a and b stay defined for all the
    // cases. b names a file that does not exist yet.
    Evaluate("setmetatable(_G, {__index = r4aux}) a, b = versDir .. 'a', versDir .. 'b'");

    // The cases share their files, so their order matters: the file list is counted before
    // anything is copied, and a is deleted only after the last case that reads it.
    const struct {
        const char* call;
        // In Lua a call without results becomes nil in the middle of a list but vanishes at its
        // end. So the five calls from ShowDialog to DeleteFile give four nils, and the last
        // ReadFile(a) of the deleting case adds nothing. A missing config key gives an empty
        // string, a blank one no value at all.
        std::string result;
        // Null means that the call must log no error. A number where a string is expected is
        // refused with an error, not converted as Lua itself often would.
        const char* error = nullptr;
    } cases[] = {
        {"appVer, currentVer, platform, appSign, updateDir", "1.0.0.0\t1.0.1.0\tAndroid\tPro\t" + data / "update/"},
        {"require('cjson').encode{1}, (require('cjson.safe').decode('{'))", "[1]\tnil"},
        {"#GetFileList(versDir), #GetFileList(b), #GetFileList()", "2\t0\t0"},
        {"GetFileList(versDir .. 'sub')[1]", data / "vers/sub/file"},
        {"GetFileMD5(versDir .. 'empty'), GetFileMD5(b)", "d41d8cd98f00b204e9800998ecf8427e\tnil"},
        {"ReadFile(a), ReadFile(updateDir .. 'wide'), select('#', ReadFile(b)), select('#', ReadFile(versDir))",
         "text\twide\t0\t0"},
        {"CopyFile(a, a), MoveFile(a, a), CopyFile(b, a), ReadFile(a)", "true\ttrue\tfalse\ttext"},
        {"MoveFile(b, a), ReadFile(a)", "false\ttext", "moveFile failed, "},
        {"MoveFile(a, versDir .. 'sub'), ReadFile(a)", "false\ttext", "moveFile failed, "},
        {"ApplyPatch(b, a), ApplyPatch(a, a), ReadFile(a)", "false\tfalse\ttext"},
        {"CopyFile(a, b), MoveFile(b, a), ReadFile(b), DeleteFile(a), DeleteFile(versDir), ReadFile(a)",
         "true\ttrue\tnil\tnil\tnil"},
        {"GetConfig('site'), GetConfig('missing'), select('#', GetConfig('blank'))", "here\t\t0"},
        {"GetConfig('odd')", "", "JsonData.AsString The key not a string"},
        {"GetLocaleText('update.loading'), GetLocaleText('update.x'), GetLocaleText(1)", "Loading\tupdate.x"},
        {"GetNetworkType(), GetVersionCompare('2', '1'), OpenUrl('x:y')", "ReachableViaCarrierDataNetwork\t2"},
        {"ShowDialog(1), CloseDialog(), SetVerInfo(), FireProgress('a', '1'), DeleteFile()", "nil\tnil\tnil\tnil"},
        {"StartDownloadFile('http://a', 1)", "", "startDownloadFile parameters error."},
        {"GetFileMD5(1)", "nil", "getFileMD5 parameters error"},
        {"MoveFile(a)", "false", "moveFile parameters error"},
        {"CopyFile(a, 1)", "false", "copyFile parameters error"},
        {"ApplyPatch()", "false", "applyPatch parameters error"},
        {"SetVersion(2)", "", "setVersion parameters error."},
        {"OpenUrl({})", "", "openUrl parameters error"},
        {"GetConfig()", "", "getConfig parameters error"},
        {"GetVersionCompare('2', 1)", "-1", "getVersionCompare parameters error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Evaluate(std::string("return ") + c.call), c.result);
        if (c.error)
            EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(c.error)));
        else
            EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
    // The later OpenUrl({}) must not have reached the handler, or it would have replaced this
    // address.
    EXPECT_EQ(opened, "x:y");
}

// A link in the place of update/ took with it the files that the stored versions describe, so where the script's
// deletion removes it they go too; one in the place of vers/ takes nothing of the kind.
TEST_F(RunnerTest, ADeletionThatMeetsALinkRemovesItAndForgetsWhatItsFilesWere) {
    Begin("");
    const TempDir elsewhere;
    elsewhere.Write("a.vbz3", "kept");
    for (const char* folder : {"update", "vers"}) {
        SCOPED_TRACE(folder);
        // Set anew for each folder, since the pass for update/ is expected to erase both keys.
        Preferences::SetString("r14vwClientVer", "1.0.1.5");
        Preferences::SetString("r14vwBaseRes", "Okay");
        std::filesystem::remove_all(data / folder);
        std::filesystem::create_symlink(elsewhere.Path(), data / folder);
        // The path leads through the link to the outside file, which must survive: the link itself
        // is what gets removed.
        Evaluate(Format("r4aux.DeleteFile('{0}/a.vbz3')", data / folder));
        EXPECT_EQ(ReadFile(elsewhere / "a.vbz3"), "kept");
        // Both halves are needed, as is_symlink is also false for a path where nothing exists.
        EXPECT_TRUE(DirectoryExists(data / folder) && !std::filesystem::is_symlink(data / folder));
        const bool forgotten = std::string_view(folder) == "update";
        EXPECT_EQ(Preferences::HasKey("r14vwClientVer"), !forgotten);
        EXPECT_EQ(Preferences::HasKey("r14vwBaseRes"), !forgotten);
    }
}

TEST_F(RunnerTest, TheScreenStaysUntilTheFirstSceneHasLoadedAndASecondRunUnloadsThat) {
    const TestContent content{{"packages/main/scenes/first/index.json", R"({"independent": {"files": ["prop"]}})"},
                              {"packages/main/scenes/first/independent/prop.prefab", "{}"}};
    options.appFolder = content.PackOverSample();
    // A share below 0 changes only the prompt, and 0 takes the bar back to its start.
    Begin(R"(r4aux.FireProgress('a', 0.4) r4aux.FireProgress('b', -0.5)
             function onDownloadFinished()
                 onDownloadFinished = 0
                 return function() r4aux.FireProgress('c', 0) end
             end)");
    // Keeps each text that differs from the one before it. The runner is checked for first,
    // because it disappears during the last wait, and its end is what makes watch return true.
    std::vector<std::string> shown;
    const auto watch = [&] {
        if (GameUpdater::mInstance && (shown.empty() || shown.back() != Runner().m_ProgressText->Text()))
            shown.push_back(Runner().m_ProgressText->Text());
        return !GameUpdater::mInstance;
    };
    // Play begins, but the runner stays for as long as no first scene has been loaded.
    EXPECT_FALSE(RunUntil(watch, 120));
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Runner().m_PromptTitle->Text(), "c");
    GameAppLoad::GameObjectPool_LoadData();
    SceneLoad::Load("first", false);
    EXPECT_TRUE(AwaitNetwork(*this, watch));
    // The script's share of 0.4 shows as 20%, the -0.5 leaves that standing, and the 0 from the
    // returned step brings back 0%. The steps of ten belong to the loading that follows.
    EXPECT_THAT(shown,
                ElementsAre("0%", "20%", "0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"));

    GameUpdater::PreloadUpdateBundle();
    GameUpdater::Init();
    // Init does not promise a runner at once, so the test waits for it before looking at what the
    // second run has undone.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameUpdater::mInstance); }));
    EXPECT_FALSE(IsPlaying() || SceneLoad::HasScene());
    EXPECT_TRUE(GlobalTimer::instance->IsUnloaded());
    EXPECT_TRUE(RunUntil(IsPlaying));
}

TEST_F(RunnerTest, TheScreenSpeaksTheSystemLanguage) {
    // The locale is a plain C string, so its first letter is enough below to tell which logo must
    // show. zh_TW is served with the simplified text.
    for (const auto& [locale, prompt] : {std::pair("en", "Loading"), {"zh_TW", "正在加载"}}) {
        options.settings["language"] = locale;
        Begin();
        ASSERT_TRUE(RunUntil(IsPlaying));
        EXPECT_EQ(Runner().m_PromptTitle->Text(), prompt);
        EXPECT_THAT(Runner().m_VersionLabel->Text(), HasSubstr(" 1.0.1.0"));
        EXPECT_EQ(Runner().m_LOGO_us->IsActiveSelf(), locale[0] == 'e');
        EXPECT_EQ(Runner().m_LOGO_zh->IsActiveSelf(), locale[0] == 'z');
        const Image picture = TakePicture(std::string("update-") + locale);
        // The two points lie 40 pixels apart in one row and must have these different colours in
        // both languages.
        EXPECT_THAT(picture.At(340, 355), IsColor(0xffa800));
        EXPECT_THAT(picture.At(380, 355), IsColor(0xdfc39a));
    }
}

TEST_F(RunnerTest, ADownloadedBundleServesOnlyWhenItIsSignedAndHasARunner) {
    const TestContent download{{"bundles/game_update/GameUpdater.prefab", R"({"components": {"GameUpdater": {}}})"},
                               {"bundles/game_update/updateScript.lua", "print(extra) onDownloadFinished = 0"},
                               // With the mark that some editors put first, which the bundle keeps as it is.
                               {"bundles/game_update/extraScriptName.lua", "\xEF\xBB\xBF"
                                                                           "extra = 'downloaded'"}};
    // Records the application version first. Otherwise the start would count as a first run and
    // delete the downloaded bundle before it could be used.
    GameAppVers::CheckFirstRun();
    data.Write("update/game_update.bytes", download.Signed("game_update.bytes"));
    Begin();
    EXPECT_TRUE(RunUntil(IsPlaying));
    // The word is set by the extra script and printed by the main one, so this shows that both
    // came from the download, that the extra one ran first, and that its leading mark did no harm.
    EXPECT_THAT(printed, ElementsAre("downloaded"));

    // The signature is genuine but was made for another name, and the bundle has no runner in it.
    // Play must begin all the same, from the installed bundle.
    const TestContent other{{"bundles/other/note.txt", "signed, but for another purpose"}};
    data.Write("update/game_update.bytes", other.Signed("other.bytes"));
    Begin();
    EXPECT_TRUE(RunUntil(IsPlaying));

    data.Write("update/game_update.bytes", download.Signed("game_update.bytes"));
    // Without a public key no signature can be checked, so even the good download is passed over
    // and its script prints nothing.
    options.settings["update_public_key"] = "";
    Begin();
    EXPECT_TRUE(RunUntil(IsPlaying));
    EXPECT_THAT(printed, IsEmpty());

    // The key is still empty, so the download cannot step in for the bundle that this application
    // lacks. Nothing is left to run, and play must not begin.
    const TestContent withoutBundle{{"packages/vers-config/update/clicfg.txt", R"({"Pro": {}})"}};
    options.appFolder = withoutBundle.Pack();
    Begin();
    EXPECT_FALSE(RunUntil(IsPlaying, 60));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[GameUpdater]load update bundle failed. "),
                                              "[GameUpdateBundle]load update object failed."));
}

// The server announces bytes 4 to 9 but sends only three of the six. RunnerThreads is the same
// fixture under a second suite name, by which a filter can select this test alone.
TEST_F(RunnerThreads, ProgressIsReportedAndEndingTheRunnerDoesNotWaitForTheServer) {
    const CannedServer server({"HTTP/1.1 206 Partial\r\nContent-Range: bytes 4-9/10\r\n\r\n456", true});
    Begin(Format("onProgress = print r4aux.StartDownloadFile('{0}', '{1}', 10)", server.Url(),
                 data.Write("file", "0123")));
    // Progress counts the bytes already in the file: the 4 written beforehand and the 3 received
    // make 7.
    ASSERT_TRUE(AwaitNetwork(*this, [this] { return !printed.empty() && printed.back() == "7"; }));
    Stop();
    // What had arrived before the stop is kept in the file.
    EXPECT_EQ(ReadFile(data / "file"), "0123456");
}

} // namespace
} // namespace peldram
