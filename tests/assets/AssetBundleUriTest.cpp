#include "assets/AssetBundleUri.h"

#include "support/HostTest.h"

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

// A walk up the ancestors that did not stop at the empty one would never end.
TEST_F(AssetBundleUriTest, MakingAFolderStopsAtAnEmptyParent) {
    EXPECT_TRUE(AssetBundleUri::VerifyDir(""));
    for (const char* file : {"", "name-without-folder"})
        EXPECT_TRUE(AssetBundleUri::VerifyFileDir(file)) << file;
}

} // namespace
} // namespace peldram
