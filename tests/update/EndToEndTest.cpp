// The packaged update script against real releases and servers. A release has two packages that both carry its number,
// so that a mixture shows.
#include "core/Files.h"
#include "core/Md5.h"
#include "core/Text.h"
#include "core/settings/GameGlobal.h"
#include "core/settings/JsonHelper.h"
#include "pack/PackCommands.h"
#include "platform/package/container/Container.h"
#include "support/FakeConsole.h"
#include "support/HostTest.h"
#include "support/TestContent.h"
#include "support/TestKey.h"
#include "support/WebServers.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"
#include "update/UpdaterDebug.h"
#include "update/tasks/UpdateTasks.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

namespace peldram {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using namespace std::chrono_literals;

// What Play returns when both packages are of one release. Play cuts out exactly 16 characters,
// the length of "code 0, levels 0", so release numbers must stay at one digit.
constexpr char kInstalled[] = "code 0, levels 0, version 1.0.1.0";
constexpr char kFirst[] = "code 1, levels 1, version 1.0.1.1";
constexpr char kSecond[] = "code 2, levels 2, version 1.0.1.2";

// Kills the program after the Nth call that changes a file or the version, if the data folder names an N.
constexpr char kSaboteur[] = R"(
    local left = tonumber(r4aux.ReadFile(r4aux.versDir .. "../calls-left") or "")
    for _, name in ipairs(left and {"CopyFile", "ApplyPatch", "MoveFile", "SetVersion", "DeleteFile"} or {}) do
        local call = r4aux[name]
        r4aux[name] = function(...)
            local result = call(...)
            left = left - 1
            if left == 0 then os.execute("kill -KILL $PPID") end
            return result
        end
    end)";

// Builds the two packages of a release. The code package has its number written into Load, while
// the levels package sets a global that Load reads when it runs, so a mixture would log something
// like "playing code 2, levels 1".
void AddGame(TestContent& content, int release) {
    content.Add("packages/code/lua/src/module.json",
                R"({"lua_core": {"files": []}, "appload": {"files": ["test/levels", "test/load"]}})");
    content.Add("packages/code/test/load.lua",
                Format("function Load() Morvid.Log('playing code {0}, levels ' .. levels) end", release));
    content.Add("packages/levels/test/levels.lua", Format("levels = {0}", release));
    // The generator has its default seed, so each release holds the same 100,000 bytes. They
    // hardly compress, which makes the levels package large enough to interrupt.
    std::string noise(100'000, '\0');
    std::ranges::generate(noise, std::minstd_rand());
    content.Add("packages/levels/test/noise.bin", noise);
}

class UpdateThreads : public HostTest {
protected:
    // UseServer packs the application, so it has to come after the content has been added.
    UpdateThreads() {
        AddGame(mApplication, 0);
        mApplication.Add("bundles/game_update/extraScriptName.lua", kSaboteur);
        UseServer(Nginx::Url());
    }

    // Writes the manifest's address into the application and packs it again. It can be called
    // repeatedly; the new folder counts from the next start.
    void UseServer(const std::string& url, const std::string& manifest = "manifest.json") {
        mApplication.Add("packages/vers-config/update/clicfg.txt",
                         Json{{"Pro", {{"manifest", url + manifest}}}}.dump());
        options.appFolder = mApplication.PackOverSample();
    }

    // The signed packages must be in their version folder before Announce, which makes the
    // manifest from that folder. Earlier releases stay in the site, and an update from one of them
    // can then fetch patches.
    void Publish(int release) {
        TestContent content;
        AddGame(content, release);
        const std::string version = Format("1.0.1.{0}", release);
        for (const std::string file : {"code.vbz3", "levels.vbz3"})
            site.Write(version + "/" + file, content.Signed(file));
        Announce(version);
    }

    // Publishes a version folder that already exists. Called with an older version, it turns the
    // manifest back to that release.
    void Announce(const std::string& version) {
        std::ostringstream output;
        ASSERT_EQ(RunPackTool({"publish", site.Path(), version}, output, output), 0) << output.str();
    }

    // Says what the game runs on.
    std::string Play(GameChoose mode = GameChoose::Updater) {
        Start(mode);
        UpdaterDebug::Current().listener = [this](std::string_view line) { debug.append(line).append("\n"); };
        // If the game does not start in time, the updater's debug lines become the result, so the
        // failed comparison shows what happened.
        if (!AwaitNetwork(*this, [] { return GameGlobal::Current().IsAppStarted; }))
            return "no game after " + debug;
        const std::vector<std::string> lines = log.Lines();
        // Searches from the end, because the log can still hold the line of an earlier start.
        const auto last = std::find_if(lines.rbegin(), lines.rend(), testing::Matches(HasSubstr("playing ")));
        const std::string game = last == lines.rend() ? "" : last->substr(last->find("code"), 16);
        const std::string version = AssetBundleUri::currentVersion();
        Stop();
        return game + ", version " + version;
    }

    std::string PlayOnline(std::string_view directives = {}) {
        Nginx server(site.Path(), directives);
        const std::string game = Play();
        requests = server.Stop();
        return game;
    }

    // The first release installed, and the second begun: its journal written and one of its packages in place.
    void InterruptTheSecondInstall() {
        Publish(1);
        ASSERT_EQ(PlayOnline(), kFirst);
        Publish(2);
        // The manifest serves as the journal. The new levels package is nowhere in the data
        // folder, so an offline start cannot complete this install.
        data.Write("vers/installing.json", ReadFile(site / "manifest.json"));
        data.Write("update/code.vbz3", ReadFile(site / "1.0.1.2/code.vbz3"));
    }

    // Runs the real program on the fixture's folders, so that it can be killed. The game in this
    // process is stopped first, since both would use the same data folder.
    Process Launch(const std::vector<std::string>& extra = {}) {
        Stop();
        std::vector<std::string> arguments{BuildPath("peldram"),
                                           "--headless",
                                           "--log",
                                           "--mode=updater",
                                           "--app=" + options.appFolder,
                                           "--data=" + data.Path(),
                                           "--set=update_public_key=" + TestKey().publicKey};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Process(arguments);
    }

    // Starts the program and kills it when half of the large package has come.
    void KillDuringDownload() {
        // The server sends about 50 KB at full speed and then 1 KB a second, so the levels package
        // stays half done long enough to be caught.
        const Nginx server(site.Path(), "limit_rate_after 50k; limit_rate 1k;");
        Process game = Launch();
        const auto isHalfway = [this] {
            std::error_code ignored;
            const std::string digest = Md5Hex(ReadFile(site / "1.0.1.1/levels.vbz3"));
            // The partial file is named after the MD5 of the whole package. If it is missing,
            // file_size returns the largest value there is, which the upper bound rejects.
            const auto size = std::filesystem::file_size(data / ("vers/" + digest + ".part"), ignored);
            return size > 40'000 && size < 100'000;
        };
        ASSERT_TRUE(game.AwaitOutput("1.0.1.1/levels.vbz3\n"));
        // Gives up after 2000 waits of 5 ms, at least ten seconds.
        for (int wait = 0; wait < 2000 && !isHalfway(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(isHalfway());
        game.Signal(SIGKILL);
        // A process that a signal ended reports the signal's number as a negative value.
        EXPECT_EQ(game.Wait(), -SIGKILL);
    }

    // Puts the data folder back to what it was at the first call.
    void Rewind() {
        Stop();
        constexpr auto kAll = std::filesystem::copy_options::recursive;
        // The first call takes the snapshot and later ones restore it, so a test must make its
        // first call when the folder is in the state it wants to return to.
        if (!DirectoryExists(mSaved / "data"))
            std::filesystem::copy(data.Path(), mSaved / "data", kAll);
        std::filesystem::remove_all(data.Path());
        std::filesystem::copy(mSaved / "data", data.Path(), kAll);
    }

    TempDir site;
    std::vector<std::string> requests;
    std::string debug;

private:
    TestContent mApplication;
    TempDir mSaved;
};

// These start the game too often to be worth the thread sanitizer's time.
using UpdateTest = UpdateThreads;

TEST_F(UpdateThreads, TakesWholePackagesThenPatchesAndOnlyWhatIsNewer) {
    // No server at all, then a server without a manifest: both lead to the application's own
    // content.
    EXPECT_EQ(Play(), kInstalled);
    EXPECT_EQ(PlayOnline(), kInstalled);

    Publish(1);
    EXPECT_EQ(PlayOnline(), kFirst);
    EXPECT_THAT(requests, Contains("/1.0.1.1/levels.vbz3 bytes=0- 206"));

    // Properly signed but in no manifest, so the next install has to clear it away.
    data.Write("update/withdrawn.vbz3", SignedWithTestKey(PackageOf({{"a", "b"}})));
    Publish(2);
    EXPECT_EQ(PlayOnline(), kSecond);
    // Both packages come as patches and neither as a whole file.
    EXPECT_THAT(requests, ElementsAre(StartsWith("/manifest.json"), StartsWith("/1.0.1.2/patches/code"),
                                      StartsWith("/1.0.1.2/patches/levels")));
    // The two packages of the release remain, so the withdrawn one is gone, and no journal or
    // partial file is left in vers.
    EXPECT_EQ(FilesIn(data / "update").size(), 2u);
    EXPECT_THAT(FilesIn(data / "vers"), IsEmpty());

    // The server now offers an older release. The manifest is read and nothing else is asked for.
    Announce("1.0.1.1");
    EXPECT_EQ(PlayOnline(), kSecond);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(UpdateTest, WithoutAServerTheProgramReachesTheGameInAFixedNumberOfFrames) {
    // The settings name no manifest, so there is no server to ask.
    TestContent content{{"packages/vers-config/update/clicfg.txt", R"({"Pro": {}})"}};
    AddGame(content, 0);
    options.appFolder = content.PackOverSample();
    Process game = Launch({"--frames=30"});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), ContainsRegex("sendVoidOpRetryUpdate.*GameAppLoad: total time"));
}

TEST_F(UpdateTest, AServerThatTricklesDelaysTheGameNoLongerThanTheTimeLimitAndKeepsNoCoreBusy) {
    // At one piece every 100 ms, the promised 1000 bytes take far longer than the limit of 3
    // seconds set below.
    const CannedServer trickling({"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", false, 100ms});
    UseServer(trickling.Url());
    const auto start = std::chrono::steady_clock::now();
    Process game = Launch({"--set=update_time_limit=3", "--frames=2000"});
    ASSERT_TRUE(game.AwaitOutput("GameAppLoad: total time")) << game.Output();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited.count(), 3);
    // Using less than half of the elapsed time as processor time shows that the program sleeps
    // while it waits.
    EXPECT_LT(game.CpuSeconds(), waited.count() / 2);
    EXPECT_THAT(game.Output(), HasSubstr("the update takes too long"));
    EXPECT_EQ(game.Wait(), 0);
}

TEST_F(UpdateTest, AKilledDownloadResumesOrStartsOverWhenRangesAreIgnored) {
    Publish(1);
    // An ASSERT inside the helper returns only from the helper, so its failure has to be passed on
    // here.
    ASSERT_NO_FATAL_FAILURE(KillDuringDownload());
    // The first call, so the snapshot holds the half-finished download.
    Rewind();
    EXPECT_EQ(Play(), kInstalled);
    // With "max_ranges 0;" nginx ignores the range and answers 200 with the whole file, so the
    // download has to start over.
    for (const auto& [directives, status] : {std::pair("", "206"), {"max_ranges 0;", "200"}}) {
        Rewind();
        EXPECT_EQ(PlayOnline(directives), kFirst);
        // The code package had already arrived before the kill and is not asked for again. The
        // pattern demands an offset other than 0, so the partial file was really used.
        EXPECT_THAT(requests, ElementsAre(StartsWith("/manifest.json"),
                                          ContainsRegex(Format("levels.vbz3 bytes=[1-9][0-9]+- {0}", status))));
    }
}

TEST_F(UpdateTest, KilledAfterAnyStepOfTheInstallItNeverPlaysAMixture) {
    Publish(1);
    ASSERT_EQ(PlayOnline(), kFirst);
    Publish(2);
    int killedHalfway = 0;
    // Each round kills the program one call later. The loop ends when the install makes fewer
    // calls than the round allows, so that the game is reached.
    for (int calls = 1;; ++calls) {
        SCOPED_TRACE(calls);
        Rewind();
        // Must follow Rewind, which replaces the whole data folder.
        data.Write("calls-left", std::to_string(calls));
        {
            const Nginx server(site.Path());
            Process game = Launch();
            // Fails when the program ends without reaching the game, which here has to be the
            // kill.
            if (game.AwaitOutput("playing ")) {
                EXPECT_THAT(game.Output(), Not(HasSubstr("update failed")));
                break;
            }
            ASSERT_EQ(game.Wait(), -SIGKILL) << game.Output();
        }
        // The next start runs in the test's own process, so a remaining count would let the script
        // kill the test.
        RemoveFile(data / "calls-left");
        const auto isNew = [this](const std::string& file) {
            return ReadFile(data / ("update/" + file)) == ReadFile(site / ("1.0.1.2/" + file));
        };
        // Adds 1 when exactly one of the two packages is already the new one.
        killedHalfway += isNew("code.vbz3") != isNew("levels.vbz3");
        const std::string offline = Play();
        EXPECT_THAT(offline, AnyOf(kFirst, kSecond));
        // An offline start may have completed the install from what was on disk; if it stayed on
        // the first release, a start with the server must bring the second.
        EXPECT_EQ(offline == kSecond ? offline : PlayOnline(), kSecond);
    }
    // Shows that the loop did hit the moment between the two packages; without it the checks above
    // would prove little.
    EXPECT_EQ(killedHalfway, 1);
}

TEST_F(UpdateTest, AnInstallThatCannotFinishKeepsTheGameFromStarting) {
    Publish(1);
    Start();
    GameAppVers::CheckFirstRun();
    // Makes levels.vbz3 a folder with a file in it, so the package cannot be moved to that name.
    data.Write("update/levels.vbz3/in-the-way", "");
    const Nginx server(site.Path());
    Start(GameChoose::Updater);
    ASSERT_TRUE(AwaitNetwork(*this, [] {
        return GameUpdater::mInstance && GameUpdater::mInstance->m_PromptTitle->Text().ends_with("game again.");
    }));
    // That something does not happen can only be seen by waiting a while after the prompt.
    RunSeconds(2);
    EXPECT_FALSE(GameGlobal::Current().IsAppStarted);
    EXPECT_THAT(log.TakeErrors(), Each(StartsWith("moveFile failed")));

    // Once the obstacle is gone, the next start completes the install.
    std::filesystem::remove_all(data / "update/levels.vbz3");
    EXPECT_EQ(Play(), kFirst);
}

TEST_F(UpdateTest, AnInstallThatHasLostAFileFallsBackOnTheApplicationsContent) {
    InterruptTheSecondInstall();
    // The first release cannot be played any more, because its code package was already replaced,
    // so both packages come from the application.
    EXPECT_EQ(Play(), kInstalled);
    EXPECT_EQ(PlayOnline(), kSecond);
}

TEST_F(UpdateTest, UntilAnInstallHasFinishedTheOtherModesRunOnTheApplicationsContent) {
    InterruptTheSecondInstall();
    // Only the content is compared here, not the version that goes with it.
    EXPECT_THAT(Play(GameChoose::Develop), StartsWith("code 0, levels 0"));
    EXPECT_EQ(log.Count("An update has not finished installing"), 1);
    EXPECT_EQ(PlayOnline(), kSecond);
    // After the install has finished, the other modes run on the update as well.
    EXPECT_EQ(Play(GameChoose::Develop), kSecond);
}

// Others write to a shared update folder too, so an install clears only the packages and bundles it does not list.
TEST_F(UpdateTest, AnInstallLeavesOtherFilesInASharedFolder) {
    const TempDir shared;
    shared.Write("photo.jpg", "someone else's");
    options.settings["use_shared_update_folder"] = "on";
    options.settings["shared_update_folder"] = shared.Path();
    Publish(1);
    EXPECT_EQ(PlayOnline(), kFirst);
    // The package lies directly in the shared folder, next to the photo that must survive.
    EXPECT_TRUE(FileExists(shared / "code.vbz3"));
    EXPECT_EQ(ReadFile(shared / "photo.jpg"), "someone else's");
}

// At the same application version a link that the player put in the place of update/ is read through, and what it
// leads to is played.
TEST_F(UpdateTest, ALinkInThePlaceOfTheUpdateFolderIsPlayedThrough) {
    Publish(1);
    ASSERT_EQ(PlayOnline(), kFirst);
    const TempDir moved;
    // A rename works only within one file system, so both temporary folders have to be on the same
    // one.
    std::filesystem::rename(data / "update", moved / "update");
    std::filesystem::create_symlink(moved / "update", data / "update");
    EXPECT_EQ(PlayOnline(), kFirst);
    // The installed release is recognised through the link, so only the manifest is fetched.
    EXPECT_THAT(requests, ElementsAre(StartsWith("/manifest.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(data / "update"));
    EXPECT_EQ(Play(), kFirst);
}

// The folder is moved and linked in its place at the moment that the install begins to clear it: the link is removed
// rather than deleted through, and the release is installed into a folder of its own.
TEST_F(UpdateTest, AFolderLinkedWhileAnInstallRunsIsNeverDeletedThrough) {
    Publish(1);
    ASSERT_EQ(PlayOnline(), kFirst);
    data.Write("update/withdrawn.vbz3", SignedWithTestKey(PackageOf({{"a", "b"}})));
    Publish(2);
    const TempDir moved;
    // Called before each removal. The path picks out the moment when clearing begins, and the test
    // for a link makes the swap happen only once.
    const BeforeEachRemoval swap([&](const std::string& path) {
        if (path == data / "update/withdrawn.vbz3" && !std::filesystem::is_symlink(data / "update")) {
            std::filesystem::rename(data / "update", moved / "update");
            std::filesystem::create_symlink(moved / "update", data / "update");
        }
    });
    EXPECT_EQ(PlayOnline(), kSecond);
    // The moved folder keeps both the withdrawn package and the code of the first release, so
    // nothing was deleted or written through the link.
    EXPECT_TRUE(FileExists(moved / "update/withdrawn.vbz3"));
    EXPECT_EQ(ReadFile(moved / "update/code.vbz3"), ReadFile(site / "1.0.1.1/code.vbz3"));
    EXPECT_FALSE(std::filesystem::is_symlink(data / "update"));
    EXPECT_EQ(Play(), kSecond);
}

TEST_F(UpdateTest, AFileThatCannotBeFetchedIsTriedThreeTimesBeforeTheGameStarts) {
    Publish(1);
    // The manifest still lists the package, so each request for it is answered with 404.
    RemoveFile(site / "1.0.1.1/levels.vbz3");
    EXPECT_EQ(PlayOnline(), kInstalled);
    // The space after the name ends the path in a request line, so only requests for the package
    // itself are counted.
    EXPECT_EQ(std::ranges::count_if(requests,
                                    [](const std::string& line) { return line.starts_with("/1.0.1.1/levels.vbz3 "); }),
              3);
}

TEST_F(UpdateTest, AManifestAtABareHostHasItsFilesThereToo) {
    Publish(1);
    // Cuts the final slash off the address and names no file. The server's index directive then
    // delivers the manifest for the bare host, and the packages are found beside it.
    UseServer(Nginx::Url().substr(0, Nginx::Url().size() - 1), "");
    EXPECT_EQ(PlayOnline("index manifest.json;"), kFirst);
}

// The file is watched from another thread while the program runs, as fast as the transfer could fill it.
TEST_F(UpdateTest, ABodyThatNeverEndsIsCutOffAtItsSizeAndLeavesNothing) {
    Publish(1);
    const std::string levels = ReadFile(site / "1.0.1.1/levels.vbz3");
    // The manifest has no size known beforehand, so the general limit applies to it; the package
    // is limited by its own size.
    const struct {
        std::string_view endless;
        std::string file;
        std::int64_t most;
    } cases[] = {{"manifest.json", "manifest.json", UpdateTasks::kMostBytesWithoutSize},
                 {"levels.vbz3", Md5Hex(levels) + ".part", std::ssize(levels)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endless);
        const std::string file = data / ("vers/" + c.file);
        // Only the chosen file is endless. The others come whole and without a length, so the end
        // of the connection marks their end.
        const CannedServer server([&](const CannedServer::Request& request) {
            if (request.path.ends_with(c.endless))
                return CannedServer::Reply{.bytes = "HTTP/1.1 200 OK\r\n\r\n", .endless = true};
            return CannedServer::Reply{"HTTP/1.1 200 OK\r\n\r\n" + ReadFile(site.Path() + request.path)};
        });
        UseServer(server.Url());
        Process game = Launch();
        std::atomic<bool> started = false;
        std::uintmax_t largest = 0;
        std::thread watch([&] {
            for (std::error_code missing; !started; std::this_thread::yield())
                largest = std::max(largest, std::filesystem::file_size(file, missing) * !missing);
        });
        EXPECT_TRUE(game.AwaitOutput("GameAppLoad: total time"));
        started = true;
        // largest belongs to the watching thread until this join, so it may be read afterwards
        // without a lock.
        watch.join();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 1) << "after the error";
        EXPECT_LE(largest, static_cast<std::uintmax_t>(c.most));
        EXPECT_THAT(game.Output(), HasSubstr(Format("error: [StreamCopy]got error, the server sends more than the {0} "
                                                    "bytes of {1}",
                                                    c.most, file)));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(UpdateThreads, ConnectionsThatBreakAddUpToAnUpdate) {
    Publish(1);
    const CannedServer server([this](const CannedServer::Request& request) {
        const std::string file = ReadFile(site.Path() + request.path);
        // The range reads "bytes=N-": the first six characters are skipped and stoul stops at the
        // dash.
        const std::size_t first = std::stoul(request.range.substr(6));
        // The header promises all the rest of the file, but at most 25,000 bytes follow, so a
        // larger file breaks off and has to be resumed.
        return CannedServer::Reply{Format("HTTP/1.1 206 Partial\r\nContent-Range: bytes {0}-{1}/{2}\r\n"
                                          "Content-Length: {3}\r\n\r\n{4}",
                                          first, file.size() - 1, file.size(), file.size() - first,
                                          file.substr(first, 25'000))};
    });
    UseServer(server.Url());
    // A file gets three tries a start, which brings at most 75,000 bytes of a package of about
    // 100,000. The second start continues from there and finishes.
    EXPECT_EQ(Play(), kInstalled);
    EXPECT_EQ(Play(), kFirst);
    EXPECT_THAT(log.TakeErrors(), Each(StartsWith("[StreamCopy]got error")));
}

TEST_F(UpdateTest, AReleaseThatTheGameWouldRefuseIsNotPublished) {
    const std::string package = PackageOf({{"a", "b"}});
    site.Write("1/unsigned.vbz3", package);
    site.Write("2/two words.vbz3", SignedWithTestKey(package));
    site.Write("latest/fine.vbz3", SignedWithTestKey(package));
    site.Write("4/fine.vbz3.old", SignedWithTestKey(package));
    // Each version breaks one rule: an unsigned package, a space in a name, a folder that does not
    // exist, something after the extension, and two names that are not version numbers.
    for (const auto& [version, reason] : {std::pair("1", "sign it"),
                                          {"2", "expected letters"},
                                          {"3", "a folder"},
                                          {"4", "expected letters"},
                                          {"latest", "a version"},
                                          {"1..2", "a version"}}) {
        std::ostringstream output;
        EXPECT_EQ(RunPackTool({"publish", site.Path(), version}, output, output), 1);
        EXPECT_THAT(output.str(), HasSubstr(reason));
    }
    // Each refusal comes before anything is announced, so no manifest may have appeared.
    EXPECT_FALSE(FileExists(site / "manifest.json"));
}

TEST_F(UpdateTest, ABadReleaseChangesNothingAndTheMendedOneInstalls) {
    const std::string levels = "1.0.1.1/levels.vbz3";
    // Entry 1 of the files is the levels package, and the changed manifest is written back over
    // the published one.
    const auto editManifest = [&](const std::function<void(Json&)>& edit) {
        Json manifest = JsonHelper::Parse(ReadFile(site / "manifest.json"));
        edit(manifest["files"][1]);
        site.Write("manifest.json", manifest.dump());
    };
    // Whoever controls the server can make the manifest fit.
    const auto forge = [&](const std::function<void(std::string&)>& edit) {
        // After changing the package, it enters the new MD5 in the manifest as well, so the
        // checksum fits and only the signature can give the change away.
        std::string bytes = ReadFile(site / levels);
        edit(bytes);
        site.Write(levels, bytes);
        editManifest([&](Json& file) {
            const Json patch = file["patches"].front();
            file["patches"][Md5Hex(bytes)] = patch;
            file["md5"] = Md5Hex(bytes);
        });
    };
    const auto signWithAnotherKey = [&] {
        // The package is validly signed, but not with the key that the game knows. Publishing
        // accepts it; the game has to refuse it.
        site.Write(levels, Container::Open(site / levels).Signed(MakeKeyPair().privateKey));
        Announce("1.0.1.1");
    };
    // Each entry spoils the release in one way and names the text expected in the debug lines. The
    // second changes the package but not the manifest, so the checksum already fails; the forged
    // ones get past that and are refused later.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { RemoveFile(site / levels); }, "http error:(NotFound)Not Found"},
        {[&] { site.Write(levels, ReplaceAll(ReadFile(site / levels), "VBZ3", "VBZ4")); }, "arrived damaged"},
        {[&] { forge([](std::string& bytes) { bytes.back() ^= 1; }); }, "levels.vbz3 was refused"},
        {[&] { forge([](std::string& bytes) { bytes.replace(48, 64, 64, '\0'); }); }, "levels.vbz3 was refused"},
        {signWithAnotherKey, "levels.vbz3 was refused"},
        {[&] { editManifest([](Json& file) { file["name"] = "../levels.vbz3"; }); }, "manifest is malformed"},
        {[&] { site.Write("manifest.json", R"({"version": "....", "files": []})"); }, "manifest is malformed"},
        {[&] { site.Write("manifest.json", "<html>"); }, "manifest is malformed"},
    };
    for (const auto& [spoil, reason] : cases) {
        SCOPED_TRACE(reason);
        // The first call saves the data folder before any update, so each case starts without
        // remains of the one before.
        Rewind();
        debug.clear();
        // Writes the packages and the manifest anew, which also repairs what the previous case
        // spoiled.
        Publish(1);
        spoil();
        EXPECT_EQ(PlayOnline(), kInstalled);
        EXPECT_THAT(debug, HasSubstr(reason));
        EXPECT_THAT(FilesIn(data / "update"), IsEmpty());
        // There is no Rewind before this, so whatever the bad release left in the data folder must
        // not hinder the good one.
        Publish(1);
        EXPECT_EQ(PlayOnline(), kFirst);
    }
}

} // namespace
} // namespace peldram
