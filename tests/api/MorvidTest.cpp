/*
 * Runs short Lua snippets against the Morvid table in a live game state and checks what they
 * return, raise and log, and what they leave on disk. Lua globals set in one snippet stay for
 * later snippets and for C++ lookups in the same test. The fixture's data folder and log are
 * shared in the same way, so the order of rows and calls matters. Taking the errors from the log
 * checks the exact list, so an unexpected extra error fails a test as well as a missing one.
 * Several tests also read or set host singletons directly, to show that a call reached the host.
 */
#include "api/OptionalLibraries.h"
#include "assets/AssetBundleManager.h"
#include "core/Files.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "services/qz_rand.h"
#include "support/ScreenTest.h"
#include "tables/GameDefine.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/frames/GlueScreen.h"
#include "update/GameAppVers.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using MorvidTest = ScreenTest;

// The rows build on each other: files saved by one row are loaded, probed and deleted by later
// ones, so they can't be reordered. A final true marks a path that already starts with dataPath;
// without it the same full path isn't found. A zero byte counts as part of a name, so "n\0" never
// means the file "n". VerifyFileDir makes only the parent, hence "d" is a folder and "d/e" isn't.
TEST_F(MorvidTest, PlainTextsAreStoredByteForByte) {
    ExpectValues(
        {{R"(Morvid.SaveDataText("a/b/c.txt", "x\0y"))", "true"},
         {R"(Morvid.LoadDataText("a/b/c.txt") == "x\0y")", "true"},
         {R"(Morvid.IsDir("a/b"), Morvid.IsDir("a/b/c.txt"), Morvid.IsDir(""))", "true, false, false"},
         {R"(Morvid.IsFileExists("a/b/c.txt"), Morvid.IsFileExists("a"))", "true, false"},
         {R"(Morvid.SaveDataText(Morvid.CONST.dataPath .. "n", 12, true))", "true"},
         {R"(Morvid.LoadDataText("a/../n"), Morvid.LoadDataText(Morvid.CONST.dataPath .. "n", true))", "'12', '12'"},
         {R"(Morvid.IsFileExists(Morvid.CONST.dataPath .. "n"), Morvid.LoadDataText("n\0"))", "false, false"},
         {R"(Morvid.DeleteFile("n\0"), Morvid.DeleteFile("a"), Morvid.DeleteFile("n"))", "false, false, true"},
         {R"(Morvid.DeleteFile("n"), Morvid.LoadDataText("n"))", "false, false"},
         {R"(Morvid.VerifyFileDir(Morvid.CONST.dataPath .. "d/e"), Morvid.VerifyDir())", "true, false"},
         {R"(Morvid.IsDir("d"), Morvid.IsDir("d/e"))", "true, false"}});
    // The explicit length 3 is needed because a string_view made from the bare literal would end
    // at the zero byte and compare only "x".
    EXPECT_EQ(ReadFile(data.Path() + "/a/b/c.txt"), std::string_view("x\0y", 3));
}

TEST_F(MorvidTest, ScrambledTextsHaveAKindByteUnlessEmpty) {
    Run(R"(for i = 1, 20 do
               assert(Morvid.SaveEncryptDataText("s", "gold 金"))
               assert(Morvid.LoadEncryptDataText("s") == "gold 金")
           end
           Morvid.SaveEncryptDataText("empty", "")
           Morvid.SaveDataText("kind", "k"))");
    // The text is 8 bytes in UTF-8, 5 for "gold " and 3 for the last character, and the file holds
    // 9, so scrambling adds one byte. An empty text is stored as an empty file without that byte.
    // Loading it gives false, just as for a missing file or one holding a single byte "k", so a
    // script can't tell these cases apart.
    ExpectValues({{R"(#Morvid.LoadDataText("s"), Morvid.LoadDataText("s"):find("gold"))", "9, nil"},
                  {R"(Morvid.LoadDataText("empty"), Morvid.LoadEncryptDataText("empty"))", "'', false"},
                  {R"(Morvid.LoadEncryptDataText("kind"), Morvid.LoadEncryptDataText("none"))", "false, false"}});
}

TEST_F(MorvidTest, AFailedSaveKeepsTheOldFile) {
    for (const std::string kind : {"Data", "EncryptData"}) {
        const std::string save = "Morvid.Save" + kind + "Text", load = "Morvid.Load" + kind + "Text('save')";
        Run(save + "('save', 'old')");
        // Each round makes a later write fail, until a save finishes before the fault is reached.
        // If a save made three writes, steps 1 to 3 would fail and step 4 would succeed, which
        // covers each point of failure without fixing their number here.
        for (int step = 1;; ++step) {
            const FailNthWrite fault(step);
            const std::string error = ErrorOf(save + "('save', 'new')");
            if (!fault.HasFailed()) {
                // Ending at step 1 would mean that no write was ever made to fail, and the loop
                // would have checked nothing.
                EXPECT_GT(step, 1);
                break;
            }
            EXPECT_THAT(error, StartsWith("fail save file " + data.Path() + "/save : "));
            // The old text must still load in full after each failure, so a save may not cut or
            // overwrite the file before the new text is completely written.
            EXPECT_EQ(Eval(load), "'old'");
        }
        EXPECT_EQ(Eval(load), "'new'");
    }
}

// The ending is matched with its case and only at the very end of a name, so "b.LOG" and
// "a.log.old" stay. The folder "sub.log" stays too, along with the file in it. A folder that
// doesn't exist is no error: the call creates it and returns true.
TEST_F(MorvidTest, DeletingByTypeTakesOnlyMatchingFilesOfTheFolderItself) {
    for (const char* file : {"d/a.log", "d/b.LOG", "d/a.log.old", "d/sub.log/c.log"})
        data.Write(file, "x");
    ExpectValues({{R"(Morvid.DeleteFileByType("d", ".log"))", "true"},
                  {R"(Morvid.IsFileExists("d/a.log"), Morvid.IsFileExists("d/b.LOG"))", "false, true"},
                  {R"(Morvid.IsFileExists("d/a.log.old"), Morvid.IsFileExists("d/sub.log/c.log"))", "true, true"},
                  {R"(Morvid.DeleteFileByType("new", ".log"), Morvid.IsDir("new"))", "true, true"}});
    // The two calls together remove one file, "d/a.log", and log one line.
    EXPECT_EQ(log.Count("DeleteFileByType:"), 1);
}

// A save writes what a link leads to and leaves the link; it removes nothing that a script saved, and takes the
// longest name; it refuses a FIFO rather than wait for a reader.
TEST_F(MorvidTest, SavesGoThroughLinksAndTouchNothingElse) {
    const TempDir elsewhere;
    const std::string notes = elsewhere.Write("notes", "old");
    std::filesystem::create_symlink(notes, data / "notes");
    std::filesystem::create_symlink(elsewhere.Write("scrambled", ""), data / "scrambled");
    ASSERT_EQ(mkfifo((data / "fifo").c_str(), 0666), 0);
    // 255 bytes is the usual limit for one file name on Linux, so a save that wrote to a temporary
    // name made by adding a suffix to this one would fail.
    const std::string longest(255, 'n');
    // The folder "notes.replacing" is filled before "notes" is saved and read again afterwards, so
    // a save that used or cleared a neighbour of that name would show up here.
    ExpectValues(
        {{R"(Morvid.SaveDataText("notes.replacing/a.txt", "mine"))", "true"},
         {R"(Morvid.SaveDataText("notes", "new"), Morvid.LoadDataText("notes"))", "true, 'new'"},
         {R"(Morvid.SaveEncryptDataText("scrambled", "secret"), Morvid.LoadEncryptDataText("scrambled"))",
          "true, 'secret'"},
         {R"(Morvid.LoadDataText("notes.replacing/a.txt"))", "'mine'"},
         {"Morvid.SaveDataText('" + longest + "', 'long'), Morvid.LoadDataText('" + longest + "')", "true, 'long'"}});
    EXPECT_EQ(ReadFile(notes), "new");
    // Renaming a finished file over the link would store the right text but turn the link into a
    // regular file, which the loads above wouldn't notice.
    EXPECT_TRUE(std::filesystem::is_symlink(data / "notes") && std::filesystem::is_symlink(data / "scrambled"));
    EXPECT_THAT(ErrorOf("Morvid.SaveDataText('fifo', 'x')"),
                testing::AllOf(StartsWith("fail save file " + data / "fifo"), HasSubstr("not a regular file")));
    EXPECT_TRUE(std::filesystem::is_fifo(data / "fifo"));
}

// A link given as the folder is refused with false and an error. A link found inside a real folder
// is itself deleted when its name matches, while the file it leads to stays.
TEST_F(MorvidTest, DeletingByTypeNeverGoesThroughALink) {
    const TempDir elsewhere;
    elsewhere.Write("kept.log", "x");
    std::filesystem::create_symlink(elsewhere.Path(), data / "linked");
    data.Write("d/a.log", "x");
    std::filesystem::create_symlink(elsewhere / "kept.log", data / "d/b.log");
    ExpectValues({{R"(Morvid.DeleteFileByType("linked", ".log"))", "false"},
                  {R"(Morvid.DeleteFileByType("d", ".log"), Morvid.IsFileExists("d/a.log"))", "true, false"}});
    EXPECT_TRUE(FileExists(elsewhere / "kept.log"));
    EXPECT_TRUE(std::filesystem::is_symlink(data / "linked"));
    // symlink_status looks at the link itself. A plain exists on the path would follow a link that
    // was left behind and report on its target instead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "d/b.log")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nothing is deleted through the link")));
}

TEST_F(MorvidTest, BadArgumentsRaise) {
    // A regular file where a folder is needed: 'file/a' can't be saved, 'file/d' can't be created,
    // and 'file' can't be searched by type.
    data.Write("file", "x");
    ExpectErrors({{"Morvid.SaveDataText('', 'x')", "bad file name"},
                  {"Morvid.SaveDataText('a', {})", "param is not a text"},
                  {"Morvid.SaveDataText('a\\0b', 'x')", "fail save file ..."},
                  {"Morvid.SaveEncryptDataText('a')", "param is not a text"},
                  {"Morvid.SaveEncryptDataText('file/a', 'x')", "fail save file ..."},
                  {"Morvid.LoadDataText()", "bad file name "},
                  {"Morvid.LoadEncryptDataText()", "bad file name"},
                  {"Morvid.DeleteFile()", "bad file name"},
                  {"Morvid.DeleteFileByType('', 'x')", "bad directory name"},
                  {"Morvid.DeleteFileByType('d')", "bad file type"},
                  {"Morvid.DeleteFileByType('file', 'x')", "bad directory"},
                  {"Morvid.VerifyDir(Morvid.CONST.dataPath .. 'file/d')", "[SafeCall] : exception \n..."},
                  {"Morvid.VerifyFileDir(Morvid.CONST.dataPath .. 'v/a\\0b')", "[SafeCall] : exception \n..."},
                  {"Morvid.SaveDataText('v/a\\0b', 'x')", "fail save file ..."},
                  {"Morvid.Game_iOSSaveImg2Photo('')", "bad file name "},
                  {"Morvid.GetPwdMD5()", "[SafeCall] : exception \n..."},
                  {"Morvid.CONST.SetLetterBoxSize()", "[SafeCall] : exception \n..."},
                  {"Morvid.LoadAsset('a')", "invalid arguments to method: LoadAsset"},
                  {"Morvid.CameraFade_StartAlphaFade(0, 1, 0, 5)", "Converter : bad function"},
                  {"Morvid.Log('{1}', 0)", "[SafeCall] : exception \n..."}});
    // Had 'a\0b' been cut at its zero byte, a file "a" would now exist. Likewise a bad last part
    // must be noticed before the parent folder "v" is made.
    EXPECT_FALSE(FileExists(data.Path() + "/a"));
    EXPECT_FALSE(DirectoryExists(data.Path() + "/v"));
    // '{1}' asks for a second value where only one is given, so the call raises and no partly
    // formatted line reaches the log.
    EXPECT_EQ(log.Count("[LUA]"), 0);
}

TEST_F(MorvidTest, DeviceQuestions) {
    std::vector<std::string> opened;
    Application::Current().urlHandler = [&](const std::string& url) { opened.push_back(url); };
    // The address reaches the handler whole, including the semicolon. A table in its place is
    // logged as an error rather than raised, and the handler isn't called.
    Run("Morvid.OpenUrl('https://example.com/?a;b'); Morvid.OpenUrl({})");
    EXPECT_THAT(opened, ElementsAre("https://example.com/?a;b"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("openUrl parameters error"));
    // The digest is the well-known MD5 test value for "abc". IsIOS answers with the number 0,
    // which Lua treats as true, so scripts have to compare it and not just test it.
    ExpectValues({{"Morvid.GetPwdMD5('abc')", "'900150983cd24fb0d6963f7d28e17f72'"},
                  {"Morvid.IsIOS(), Morvid.IsCN(), Morvid.Game_iOSSaveImg2Photo('/no/such.png')", "0, false, false"}});
}

// Without values the text is logged as it stands, so '{0}' keeps its braces. With values, nil
// becomes "(nil)", true becomes "True", "{{" becomes one brace, and 1.25 under F1 becomes 1.3. One
// case logs from inside __tostring, so formatting has to cope with being entered again before the
// outer line is done.
TEST_F(MorvidTest, LogLinesAreFormattedOnlyWithValues) {
    SetGlobal("door", GameObject::Create("door"));
    const std::vector<Case> cases = {
        {"", ""},
        {"'{0}'", "{0}"},
        {"'plain', 1", "plain"},
        {"'{0}/{1}/{2}/{3:F1}/{{', nil, true, 3, 0.25 + 1", "(nil)/True/3/1.3/{"},
        {"'{0}{1}', setmetatable({}, {__tostring = function() Morvid.Log('in {0}', 1) return 'a' end}), 'b'", "ab"},
        {"'{0}', door", "door (CorvaneEngine.GameObject)"}};
    for (const Case& each : cases) {
        Run("Morvid.LogError(" + each.lua + ")");
        EXPECT_THAT(log.TakeErrors(), ElementsAre("[LUA]" + each.expected)) << each.lua;
    }
    // The inner line is logged once and on its own, and the outer line still comes out as "ab".
    EXPECT_EQ(log.Count("[LUA]in 1"), 1);
}

TEST_F(MorvidTest, LogPerfTimesEvenAFailingCall) {
    // Calling error without arguments raises nil, so the failure has to be handled without a
    // message text. The last call has no function at all: it logs a failure but no time. Neither
    // failure stops the script.
    Run("Morvid.LogPerf('good', function() ran = true end); Morvid.LogPerf('bad', error); Morvid.LogPerf()");
    EXPECT_EQ(Eval("ran"), "true");
    EXPECT_EQ(log.Count("Perf [good] : ") + log.Count("Perf [bad] : "), 2);
    EXPECT_EQ(log.Count("Perf []"), 0);
    const auto failure = StartsWith("failed call lua function : ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(failure, failure));
}

TEST_F(MorvidTest, AssetsAreLoadedUnloadedAndCached) {
    AddTemplate("things/door", "{}");
    AddAsset("things/note.txt", "text");
    Install();
    // Unloading something not yet loaded logs no error. The assert directly after LoadAsset holds
    // only because the callback has run before LoadAsset returns.
    Run(R"(Morvid.UnloadAsset("things/door")
           Morvid.LoadAsset("things/door", function(asset) door = asset end)
           assert(Morvid.Check(door))
           Morvid.UnloadAsset("things/door"))");
    // The Lua variable still holds its reference after the unload, so Check is how a script learns
    // that the asset is gone.
    ExpectValues({{"Morvid.Check(door)", "false"},
                  {"Morvid.Check(Morvid.CacheAsset('things/door'))", "true"},
                  {"Morvid.Check(Morvid.CacheAsset('things/note'))", "true"},
                  {"Morvid.CacheAsset('things/none')", "nil"}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("AssetBundleManager.MarkCache failed : things/none"));
    // An error inside the callback comes out of LoadAsset itself, wrapped as a SafeCall exception
    // that keeps the original message.
    EXPECT_THAT(ErrorOf("Morvid.LoadAsset('things/door', function() error('stuck') end)"),
                AllOf(StartsWith("[SafeCall] : exception \n"), HasSubstr("stuck")));
    Run("Morvid.LoadAsset('things/none', error)");
    log.TakeErrors();
}

TEST_F(MorvidTest, TheScreenConfigurationStaysUntilItIsGivenAgain) {
    // The order matters: 2.9 is cut to 2, and then 'x', which is no number, has to leave that 2 in
    // place.
    for (const char* call : {"Morvid.LoadScene('none', false, 2.9)", "Morvid.LoadScene('none', false, 'x')"}) {
        Run(call);
        EXPECT_EQ(GlueScreen::Settings::Current().glue_conf_s, 2);
    }
}

TEST_F(MorvidTest, AFadeEndsAFifthOfASecondAfterItsDelay) {
    Run("Morvid.CameraFade_StartAlphaFade(0, 1, 0.5, function() faded = true end)");
    // The fade is due at 0.5 + 0.2 = 0.7 seconds. The checks at 0.65 and 0.75 lie on either side
    // of that.
    RunSeconds(0.65f);
    EXPECT_EQ(Eval("faded"), "nil");
    RunSeconds(0.1f);
    EXPECT_EQ(Eval("faded"), "true");
}

TEST_F(MorvidTest, SoundsAndMusicPlayByIdOrFile) {
    Install();
    ASSERT_TRUE(RunUntil([] { return Eval("Morvid.MB.LoadCheck()") == "true"; }));
    GameGlobal::LoadConfig();
    ExpectValues({{"Morvid.Game_PlaySound(true), Morvid.Game_PlayMusic({}), Morvid.Game_PlayMusic(9999)", "0, 0, 0"}});
    // The music is started before the switch is turned off. Afterwards the same request returns 0,
    // the answer for a sound that isn't played, but the earlier id still leads to its source
    // below.
    Run(R"(sound = Morvid.Game_PlaySound("good")
           music = Morvid.Game_PlayMusic(520, true)
           Morvid.CONST.SetSwitchMusic(0)
           assert(Morvid.Game_PlayMusic(520, true) == 0))");
    // A sound needn't be playing as soon as its id is returned, so frames are run until it is.
    // Stopping, in contrast, shows at once within the same snippet.
    ASSERT_TRUE(RunUntil([] { return Eval("Morvid.Game_IsSoundPlaying(sound)") == "true"; }));
    EXPECT_EQ(Run("Morvid.Game_StopSound(sound); return Morvid.Game_IsSoundPlaying(sound)"), "false");

    const Handle<AudioSource> music = AudioSourceMgr::GetMusic(GetGlobal<AudioSourceMgr::PlayId>("music"));
    Run("Morvid.Game_SetMuteMusic(music)");
    EXPECT_TRUE(music->IsMuted());
    // An explicit nil unmutes while leaving the argument out mutes, so the binding has to tell the
    // two apart by the number of arguments.
    Run("Morvid.Game_SetMuteMusic(music, nil)");
    EXPECT_FALSE(music->IsMuted());
    EXPECT_EQ(Run("Morvid.Game_SetSoundVolume(0.505); return Morvid.Game_GetSoundVolume()"), "0.5");
}

TEST_F(MorvidTest, SettingsReachTheHost) {
    // The setters return nothing that counts as true, so "or" goes on to the getter and one
    // expression does both. FPS 30.5 is cut to 30 and a drag force of 'x' reads as 0. SetOptIP
    // turns a number into text and keeps '' distinct from nil, while true or no argument clears
    // it.
    ExpectValues({{"Morvid.CONST.SetFPS(30.5) or Morvid.CONST.GetFPS()", "30"},
                  {"Morvid.CONST.SetDragForce('x') or Morvid.CONST.GetDragForce()", "0"},
                  {"Morvid.CONST.SetOptIP(7) or Morvid.CONST.GetOptIP()", "'7'"},
                  {"Morvid.CONST.SetOptIP(true) or Morvid.CONST.GetOptIP()", "nil"},
                  {"Morvid.CONST.SetOptIP('') or Morvid.CONST.GetOptIP()", "''"},
                  {"Morvid.CONST.SetOptIP() or Morvid.CONST.GetOptIP()", "nil"},
                  {"Morvid.CONST.ScreenDpi, Morvid.CONST.GameUseful", "'0', 'Recording'"}});
    // The text is split at "*" into width and height. A missing, unreadable or non-finite part
    // becomes 0 without affecting the other, so "-Infinity*2.5e1" gives 0 and 25, and a third part
    // is ignored.
    const std::pair<std::string, std::vector<float>> sizes[] = {{"1.5*2", {1.5f, 2}}, {"3", {3, 0}},
                                                                {"1*2*3", {1, 2}},    {"x*4", {0, 4}},
                                                                {"inf*nan", {0, 0}},  {"-Infinity*2.5e1", {0, 25}}};
    for (const auto& [text, size] : sizes) {
        Run("Morvid.CONST.SetLetterBoxSize('" + text + "')");
        EXPECT_EQ(GameDefine::Current().clickSize, size) << text;
    }
}

TEST_F(MorvidTest, PrivacyUrlsComeFromTheRoutes) {
    auto routes = nlohmann::ordered_json::parse(R"({"terms": "https://example.com", "none": null, "number": 1})");
    GameAppVers::Current().mRouteCfg = &routes;
    Run("get = Morvid.CONST.GetPrivacyUrl");
    // A null route and an unknown key both give nil silently. A number gives an empty text and is
    // the one case that logs an error.
    EXPECT_EQ(Eval("get('terms'), get('none'), get('other'), get('number')"), "'https://example.com', nil, nil, ''");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("JsonData.AsString The key not a string"));
    // The pointer refers to the local variable above, so it has to be cleared before the test
    // returns. Doing so also covers the case of no routes at all.
    GameAppVers::Current().mRouteCfg = nullptr;
    EXPECT_EQ(Eval("get('terms')"), "nil");
}

TEST_F(MorvidTest, TheConstantsTableMakesPropertiesOfPairs) {
    // A pair holds a getter and a setter. Setting gold to 5 stores "gold5" in kept, and reading it
    // gives the getter's last result, not "first". The table starts with kept = 0 because
    // assigning to an existing field bypasses __newindex; otherwise the setter's own write would
    // be reported as a bad property name.
    Run(R"(Morvid.CONST.gold = {function(t) return "first", t.kept end, function(t, key, v) t.kept = key .. v end}
           Morvid.CONST.silent = {function() end}
           t = setmetatable({kept = 0}, Morvid.CONST)
           t.gold = 5
           t.dataPath = 1
           t.other = 1
           Morvid.CONST.__index({}, "gold"))");
    EXPECT_EQ(Eval("t.gold, t.silent, t.dataPath, t"), "'gold5', nil, nil, {kept='gold5'}");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("write to Morvid constant : dataPath", "bad Morvid property name : other",
                                              "failed get Morvid metatable"));
}

TEST_F(MorvidTest, OptionalLibrariesShareTheHostsGeneratorAndClock) {
    {
        // The functions are added to the table opened by this scope, so it has to stay alive until
        // both calls are done, and the braces close it before any script runs.
        const auto scope = LuaRgsHelper::RgsM("Extra");
        LuaToRandomFunc::AddFunctions();
        LuaToCounters::AddFunctions();
    }
    Run("Extra.srand(7); drawn = Extra.rand_int(0, 30000); Extra.srand(7); start = Extra.GetCorvaneTickCount()");
    // The second srand(7) put the generator back to where the first draw began. The host's next
    // draw matches only if both use the same generator and nothing else draws in between.
    EXPECT_EQ(qz_rand::g_rand(0, 30000), GetGlobal<int>("drawn"));
    RunSeconds(1);
    // One simulated second should add 1000 to the tick count; the margin of 1 allows for rounding
    // to whole ticks.
    EXPECT_EQ(Eval("math.abs(Extra.GetCorvaneTickCount() - start - 1000) <= 1"), "true");
    ExpectErrors({{"Extra.rand_float(1, 'x')", "invalid arguments to method: rand_float(minVal, maxVal)"}});
}

} // namespace
} // namespace peldram
