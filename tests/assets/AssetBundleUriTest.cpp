#include "assets/AssetBundleUri.h"

#include "core/Files.h"
#include "core/ScopeExit.h"
#include "support/HostTest.h"

#include <filesystem>
#include <set>

namespace peldram {
namespace {

using AssetBundleUriTest = HostTest;

TEST_F(AssetBundleUriTest, TheFirstClientVersionFollowsTheApplicationAndIsKept) {
    for (const auto& [app, client] : {std::pair{"2.0.9.15", "2.0.10.15"}, {"1.2.3", "1.2.3"}, {"1.2.x.4", "1.2.x.4"}}) {
        const TempDir fresh;
        options.dataFolder = fresh.Path();
        for (const char* version : {app, "9.9.9.9"}) {
            options.settings["app_version"] = version;
            Start();
            EXPECT_EQ(AssetBundleUri::currentVersion(), client);
        }
        Stop();
    }
    EXPECT_EQ(log.Count("初始化版本号, "), 3);
}

TEST_F(AssetBundleUriTest, TheSharedUpdateFolderCountsOnlyWhenSwitchedOn) {
    const TempDir shared;
    options.settings["shared_update_folder"] = shared.Path();
    Start();
    EXPECT_EQ(AssetBundleUri::Current().m_dir_update, data / "update/");

    options.settings["use_shared_update_folder"] = "true";
    Start();
    EXPECT_EQ(AssetBundleUri::Current().m_dir_update, shared.Path() + '/');
    EXPECT_EQ(AssetBundleUri::Current().m_dir_cfg, data / "cfg/");
}

// Every folder (ending in "/") and file below `root`, relative to it, so that a test sees all that was made.
std::set<std::string> Contents(const std::string& root) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        found.insert(std::filesystem::relative(entry.path(), root).string() + (entry.is_directory() ? "/" : ""));
    return found;
}

// A walk up the ancestors that did not stop at the empty one would never end. Relative paths are made in the current
// folder, which the test moves into an empty one.
TEST_F(AssetBundleUriTest, MakingAFolderStopsAtAnEmptyParent) {
    const TempDir here;
    const ScopeExit goBack([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
    std::filesystem::current_path(here.Path());

    EXPECT_TRUE(AssetBundleUri::VerifyDir(""));
    for (const char* file : {"", "name-without-folder"})
        EXPECT_TRUE(AssetBundleUri::VerifyFileDir(file)) << file;
    EXPECT_THAT(Contents(here.Path()), testing::IsEmpty());

    CreateDirectories("x");
    EXPECT_TRUE(AssetBundleUri::VerifyDir("x/y/z/"));
    EXPECT_TRUE(AssetBundleUri::VerifyFileDir("a/b/file.txt"));
    EXPECT_TRUE(AssetBundleUri::VerifyDir(here / "x/y"));
    EXPECT_THAT(Contents(here.Path()), testing::ElementsAre("a/", "a/b/", "x/", "x/y/", "x/y/z/"));
}
} // namespace
} // namespace peldram
