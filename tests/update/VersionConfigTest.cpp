#include "core/settings/JsonHelper.h"
#include "support/HostTest.h"
#include "support/TestContent.h"
#include "update/GameAppVers.h"

namespace peldram {
namespace {

using testing::ElementsAre;

using VersionConfigTest = HostTest;

TEST_F(VersionConfigTest, ASignedDownloadHidesTheInstalledCopyEntryByEntry) {
    const TestContent installed{{"packages/vers-config/update/clicfg.txt", R"({"Pro": {"host": "installed"}})"},
                                {"packages/vers-config/update/updateScript.lua", "return 1"},
                                {"packages/vers-config/update/l10n/zh_cn/text/update.txt", "wait\t请稍候\nok\t好"},
                                {"packages/vers-config/update/l10n/en_us/text/update.txt", "wait\tPlease wait"}};
    const TestContent download{{"packages/vers-config/Update/CliCfg.txt", R"({"Pro": {"host": "downloaded"}})"}};
    data.Write("update/vers-config.vbz3", download.Signed("vers-config.vbz3"));
    options.appFolder = installed.Pack();
    Start();
    ASSERT_TRUE(GameAppVers::LoadConfig());
    EXPECT_EQ(GameAppVers::Current().mRouteCfg->at("host"), "downloaded");
    EXPECT_EQ(GameAppVers::Current().scriptFile, "return 1");
    EXPECT_EQ(GameAppVers::Current().mVersTexts.Find("update.wait"), "Please wait");
    EXPECT_EQ(GameAppVers::Current().mVersTexts.Find("update.ok"), "好");

    options.settings["update_public_key"] = "";
    options.settings["language"] = "zh_TW";
    Start();
    ASSERT_TRUE(GameAppVers::LoadConfig());
    EXPECT_EQ(GameAppVers::Current().mRouteCfg->at("host"), "installed");
    EXPECT_EQ(GameAppVers::Current().mVersTexts.Find("update.wait"), "请稍候");
}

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

} // namespace
} // namespace peldram
