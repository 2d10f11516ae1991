/*
 * Tests how GameAppVers reads its configuration, compares versions, clears old downloads and picks
 * the fastest server. Most tests pack a small application, name it in the options and call Start,
 * because changed options are meant for the next start. Files in the data folder and stored
 * preferences outlast a Start, so several tests build on what an earlier step left there. The
 * server tests write straight into the loaded configuration and then look at the routes it ends up
 * with.
 */
#include "core/Files.h"
#include "core/settings/GameGlobal.h"
#include "core/settings/JsonHelper.h"
#include "platform/engine/Preferences.h"
#include "support/HostTest.h"
#include "support/TestContent.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <thread>

namespace peldram {
namespace {

using testing::ElementsAre;

using VersionConfigTest = HostTest;

// Hiding works file by file: the download holds only clicfg.txt, so the script and the texts still
// come from the installed package.
TEST_F(VersionConfigTest, ASignedDownloadHidesTheInstalledCopyEntryByEntry) {
    const TestContent installed{{"packages/vers-config/update/clicfg.txt", R"({"Pro": {"host": "installed"}})"},
                                {"packages/vers-config/update/updateScript.lua", "return 1"},
                                {"packages/vers-config/update/l10n/zh_cn/text/update.txt", "wait\t请稍候\nok\t好"},
                                {"packages/vers-config/update/l10n/en_us/text/update.txt", "wait\tPlease wait"}};
    // The path differs from the installed one in its capitals and must still hide it, so names are
    // matched without regard to case.
    const TestContent download{{"packages/vers-config/Update/CliCfg.txt", R"({"Pro": {"host": "downloaded"}})"}};
    data.Write("update/vers-config.vbz3", download.Signed("vers-config.vbz3"));
    options.appFolder = installed.Pack();
    Start();
    ASSERT_TRUE(GameAppVers::LoadConfig());
    EXPECT_EQ(GameAppVers::Current().mRouteCfg->at("host"), "downloaded");
    EXPECT_EQ(GameUpdater::Shared::Current().scriptFile, "return 1");
    EXPECT_EQ(GameAppVers::getLocaleText("update.wait"), "Please wait");
    // The English texts have no entry for ok, so the Chinese one is used.
    EXPECT_EQ(GameAppVers::getLocaleText("update.ok"), "好");

    // Without a key the signature cannot be checked, and the same download no longer hides
    // anything. zh_TW takes its texts from zh_cn.
    options.settings["update_public_key"] = "";
    options.settings["language"] = "zh_TW";
    Start();
    ASSERT_TRUE(GameAppVers::LoadConfig());
    EXPECT_EQ(GameAppVers::Current().mRouteCfg->at("host"), "installed");
    EXPECT_EQ(GameAppVers::getLocaleText("update.wait"), "请稍候");

    // An empty script is none, and leaves the runner the one it has.
    const TestContent blank{{"packages/vers-config/update/clicfg.txt", R"({"Pro": {}})"},
                            {"packages/vers-config/update/updateScript.lua", ""}};
    options.appFolder = blank.Pack();
    Start();
    GameUpdater::Shared::Current().scriptFile = "return 2";
    ASSERT_TRUE(GameAppVers::LoadConfig());
    EXPECT_EQ(GameUpdater::Shared::Current().scriptFile, "return 2");
}

// In turn: no file, broken JSON, a null entry for the sign name beside a good one for another, and
// JSON that is no object. Each must log exactly one error and end the start there.
TEST_F(VersionConfigTest, DevelopModeStartsNothingWithoutRoutes) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "load update config failed."},
        {"{", "包内clicfg.txt解析json失败 !!!"},
        {R"({"Dev": {}, "Pro": null})", "RouteCfg == null   SignName:Pro"},
        {"[]", "RouteCfg == null   SignName:Pro"},
    };
    for (const auto& [config, error] : cases) {
        TestContent content;
        if (config)
            content.Add("packages/vers-config/update/clicfg.txt", config);
        options.appFolder = content.Pack();
        Start(GameChoose::Develop);
        RunFrames(10);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(error));
    }
    EXPECT_EQ(log.Count("basic init done"), 0);
}

TEST_F(VersionConfigTest, VersionsCompareByPartCountAndThenByNumber) {
    const std::tuple<const char*, const char*, int> cases[] = {{"1.2.10", "1.2.9", 2}, {"1.9.9", "2.0.0", -1},
                                                               {"1.2", "1.2.0", -1},   {"1.0.0.1", "1.1", 2},
                                                               {"1.2.x", "1.2.0", 0},  {"", "0", 0}};
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(GameAppVers::checkVersionCompare(a, b), order) << a << " against " << b;
}

TEST_F(VersionConfigTest, OnlyANewApplicationVersionThrowsDownloadsAway) {
    const auto download = [this] {
        for (const char* file : {"update/a.vbz3", "update/b.bytes", "update/note", "vers/c.part", "update/sub/kept"})
            data.Write(file, "");
        Preferences::SetString("r14vwClientVer", "7");
        GameAppVers::SetFinishedDownloadBase();
    };
    const auto fileCount = [this] { return FilesIn(data / "update").size() + FilesIn(data / "vers").size(); };
    // Stores the present version, so that the next call finds it unchanged and leaves the
    // downloads alone.
    GameAppVers::CheckFirstRun();
    download();
    Start();
    GameAppVers::CheckFirstRun();
    // Three files directly in update/ and one in vers/; FilesIn does not look into update/sub.
    EXPECT_EQ(fileCount(), 4u);
    EXPECT_EQ(Preferences::GetString("r14vwClientVer"), "7");

    options.settings["app_version"] = "2.0.0.0";
    Start();
    // A file where the folder should be makes the cleaning fail. The stored values must then stay,
    // and the new version must not be recorded, or the next call would see nothing left to do.
    std::filesystem::remove_all(data / "vers");
    data.Write("vers", "a file in the folder's place");
    GameAppVers::CheckFirstRun();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[GameAppVers]delete file error！！！", testing::HasSubstr("vers")));
    EXPECT_EQ(Preferences::GetString("r14vwClientVer"), "7");

    RemoveFile(data / "vers");
    download();
    // No restart is needed: since the failed attempt did not count, this call cleans again and now
    // completes. It removes files of every ending, but does not go down into subfolders.
    GameAppVers::CheckFirstRun();
    EXPECT_EQ(fileCount(), 0u);
    EXPECT_TRUE(FileExists(data / "update/sub/kept"));
    EXPECT_FALSE(Preferences::HasKey("r14vwClientVer") || Preferences::HasKey("r14vwBaseRes"));
    // Read from the file itself, which shows that the new version has been written to disk.
    EXPECT_THAT(ReadFile(data / "preferences.json"), testing::HasSubstr("2.0.0.0"));
}

TEST_F(VersionConfigTest, TheCleanUpTouchesNothingOutsideTheDataFolderOrNotTheUpdatersInASharedOne) {
    const TempDir elsewhere;
    const auto fill = [](const TempDir& folder) {
        for (const char* file : {"a.vbz3", "b.bytes", "photo.jpg"})
            folder.Write(file, "");
    };
    // Sorted, because a folder is not listed in a fixed order.
    const auto names = [](const TempDir& folder) {
        std::vector<std::string> names;
        for (const std::string& path : FilesIn(folder.Path()))
            names.push_back(path.substr(path.rfind('/') + 1));
        std::ranges::sort(names);
        return names;
    };
    fill(elsewhere);
    for (const char* folder : {"update", "vers"})
        std::filesystem::create_symlink(elsewhere.Path(), data / folder);
    // Nothing is stored yet, so this is a first run and cleans. The links must be replaced by real
    // folders without a file behind them being touched.
    GameAppVers::CheckFirstRun();
    EXPECT_THAT(names(elsewhere), ElementsAre("a.vbz3", "b.bytes", "photo.jpg"));
    EXPECT_TRUE(DirectoryExists(data / "update") && !std::filesystem::is_symlink(data / "update"));
    EXPECT_TRUE(DirectoryExists(data / "vers") && !std::filesystem::is_symlink(data / "vers"));

    // The outside folder is now the update folder by choice, and the new version causes another
    // cleaning. Only the updater's own kinds of file may go, unlike in the application's own
    // folder, where any file directly inside is removed.
    options.settings["use_shared_update_folder"] = "on";
    options.settings["shared_update_folder"] = elsewhere.Path();
    options.settings["app_version"] = "2.0.0.0";
    Start();
    GameAppVers::CheckFirstRun();
    EXPECT_THAT(names(elsewhere), ElementsAre("photo.jpg"));
}

TEST_F(VersionConfigTest, AnApplicationWithFewPackagesNeedsItsBaseUntilThatIsFinished) {
    TestContent content;
    // The content grows by one package a round, so the base is needed with one, two or three
    // packages and no longer with four.
    for (const auto& [package, needed] : {std::pair("a", true), {"b", true}, {"c", true}, {"d", false}}) {
        content.Add(Format("packages/{0}/{0}.txt", package), "");
        options.appFolder = content.Pack();
        Start();
        // The mark set at the end of the previous round outlasts Start and would answer for this
        // one.
        Preferences::DeleteKey("r14vwBaseRes");
        EXPECT_EQ(GameAppVers::CheckNeedDownloadBase(), needed) << package;
        GameAppVers::SetFinishedDownloadBase();
        EXPECT_FALSE(GameAppVers::CheckNeedDownloadBase());
    }
}

// Answers the first datagram, late.
class PingServer {
public:
    PingServer(const char* host, int milliseconds) {
        // Port 0 lets the system choose a free port, which getsockname then reads back for the
        // text that clients are given.
        sockaddr_in address{AF_INET, 0, {::inet_addr(host)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(mSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        text = Format("{0}:{1}", host, ntohs(address.sin_port));
        // Started last, when the socket is bound. The thread answers a single datagram, whatever
        // it says, and then ends.
        mThread = std::thread([this, milliseconds] {
            sockaddr client{};
            socklen_t clientSize = sizeof client;
            char request[8];
            ::recvfrom(mSocket, request, sizeof request, 0, &client, &clientSize);
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            ::sendto(mSocket, "rsp", 3, 0, &client, clientSize);
        });
    }

    // The order matters. The shutdown wakes a thread that never got a datagram and would otherwise
    // keep join waiting for ever; the socket is closed only when the thread can no longer use it.
    ~PingServer() {
        ::shutdown(mSocket, SHUT_RDWR);
        mThread.join();
        ::close(mSocket);
    }

    std::string text;

private:
    // Opened by the initializer, so it is ready when the constructor's body binds it.
    int mSocket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::thread mThread;
};

TEST_F(VersionConfigTest, TheFastestServerCompletesTheRelativeRoutes) {
    // No configuration has been loaded yet, so there are no servers to ask.
    EXPECT_FALSE(GameAppVers::PingByUDPAddr());
    ASSERT_TRUE(GameAppVers::LoadConfig());
    GameAppVers& versions = GameAppVers::Current();
    const Json routes{{"near", ":81/a"}, {"far", "HTTPS://host/b"}};
    // A successful ping rewrites the routes in place, so each call puts them back. mRouteCfg
    // points into mAllCfg and is therefore set last, after the servers have been entered.
    const auto ping = [&](Json servers) {
        (*versions.mAllCfg)["Ping"] = std::move(servers);
        versions.mRouteCfg = &(versions.mAllCfg->at("Pro") = routes);
        return GameAppVers::PingByUDPAddr();
    };
    const PingServer slow("127.0.0.2", 700), fast("127.0.0.3", 5);
    // The servers must be an object, not an array. The fast server answers only once, so if it
    // were asked here, the successful ping below would get no reply from it.
    EXPECT_FALSE(ping(Json::array({fast.text})));
    // An address without a port and one whose port is no number give nothing to ask.
    EXPECT_FALSE(ping({{"a", "127.0.0.1"}, {"b", "127.0.0.1:port"}}));
    EXPECT_EQ(*versions.mRouteCfg, routes);

    // The entry without a port is passed over and does not spoil the others; 5 milliseconds beat
    // 700.
    EXPECT_TRUE(ping({{"a", slow.text}, {"b", fast.text}, {"c", "127.0.0.1"}}));
    EXPECT_EQ(GameGlobal::Current().OptIP, "127.0.0.3");
    // Only the route that begins with a port gets the scheme and the chosen host in front. The one
    // with a scheme of its own stays as it is, even in capitals.
    EXPECT_EQ(*versions.mRouteCfg, (Json{{"near", "http://127.0.0.3:81/a"}, {"far", "HTTPS://host/b"}}));
}

// Round trips are timed in whole milliseconds, so equal times are common on a local network; the ping is the test's
// own, so that the tie is certain. A time of 0 is no answer.
TEST_F(VersionConfigTest, OfEquallyFastServersTheEarlierIsChosen) {
    ASSERT_TRUE(GameAppVers::LoadConfig());
    GameAppVers& versions = GameAppVers::Current();
    const std::map<std::string, int, std::less<>> times{
        {"127.0.0.4:1", 0}, {"127.0.0.3:1", 3}, {"127.0.0.2:1", 3}, {"127.0.0.5:1", 4}};
    std::vector<std::string> asked;
    versions.ping = [&](std::string_view address, int) {
        asked.emplace_back(address);
        // Each address that is asked must be in the table, as the result of find is used
        // unchecked.
        return times.find(address)->second;
    };
    // Listed out of the order of their keys, so that the choice cannot follow the keys.
    (*versions.mAllCfg)["Ping"] = {
        {"d", "127.0.0.4:1"}, {"b", "127.0.0.3:1"}, {"a", "127.0.0.2:1"}, {"c", "127.0.0.5:1"}};
    versions.mRouteCfg = &(versions.mAllCfg->at("Pro") = Json::object());
    ASSERT_TRUE(GameAppVers::PingByUDPAddr());
    EXPECT_EQ(asked.size(), 4u);
    // The 0 of the first server is no answer and must not win as the smallest time. Of the two
    // with 3, the one listed first is taken, though its key b sorts after a.
    EXPECT_EQ(GameGlobal::Current().OptIP, "127.0.0.3");
}

} // namespace
} // namespace peldram
