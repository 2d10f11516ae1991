#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Text.h"
#include "core/settings/GameGlobal.h"
#include "platform/activity/Activity.h"
#include "platform/activity/Analytics.h"
#include "platform/engine/Time.h"
#include "services/ScriptEvents.h"
#include "services/TextRecord.h"
#include "services/device/qz_gameware.h"
#include "services/messages/qz_callback2.h"
#include "services/plugins/GoogleAdMobMgr.h"
#include "services/plugins/GoogleFirebaseMgr.h"
#include "services/plugins/iap.h"
#include "support/ScriptTest.h"
#include "support/Tampering.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Plugins : public ScriptTest {
protected:
    Plugins() {
        RunFrames(3);
        ScriptEvents::Current().receiver = [this](std::string_view name) { events.emplace_back(name); };
        Activity::Current().intercept = [this](std::string_view method, const Activity::Arguments& arguments) {
            std::string& call = calls.emplace_back(method);
            for (const std::string& argument : arguments)
                call += " " + argument;
            return std::nullopt;
        };
    }

    void InstallAds() {
        Run(R"(reports = {}
               Morvid.AdMobInstall(function(...) table.insert(reports, table.concat({...}, ' ')) end)
               Morvid.AdMobReset('app', 'b', 'i', 'r', 0))");
    }

    // Runs a chunk and the frames that its ads take. Gives the status reports, each as "type status reward".
    std::string Reports(std::string_view chunk) {
        calls.clear();
        Run("reports = {}");
        Run(chunk);
        RunFrames(10);
        return Eval("table.concat(reports, '; ')");
    }

    // The lines that a message from the activity gets logged.
    std::vector<std::string> Receive(const std::string& message) {
        const std::size_t before = log.Lines().size();
        Activity::Post(message);
        RunFrames();
        const std::vector<std::string> lines = log.Lines();
        return {lines.begin() + before, lines.end()};
    }

    std::vector<std::string> Recorded() const {
        const std::string path = data / "device/analytics.jsonl";
        const std::string text = FileExists(path) ? ReadFile(path) : "";
        const std::vector<std::string_view> lines = Split(text, '\n');
        return {lines.begin(), lines.end() - 1};
    }

    std::vector<std::string> events;
    std::vector<std::string> calls;
};

TEST_F(Plugins, TheDeviceIdArrivesAfterInitAndLasts) {
    const std::string id = qz_gameware::GetDeviceID();
    EXPECT_EQ(id.size(), 32u);

    Start();
    EXPECT_EQ(qz_gameware::GetDeviceID(), "PCUUID FOR TST");
    iap::Init();
    const Handle<iap> bridge = iap::instance;
    EXPECT_EQ(qz_gameware::GetDeviceID(), "");
    RunFrames();
    iap::Init();
    EXPECT_EQ(iap::instance, bridge);
    EXPECT_EQ(qz_gameware::GetDeviceID(), id);
    EXPECT_TRUE(bridge->tokenisok);
}

TEST_F(Plugins, ATestIdIsMadeOnceAndThenRead) {
    const std::string id = Format("PC{0}", qz_gameware::GetCurTime());
    iap::GenTstUUID();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("dev_id.txt")));
    Time::Skip(5);
    iap::GenTstUUID();
    EXPECT_EQ(qz_gameware::GetDeviceID(), id);
}

TEST_F(Plugins, MessagesAreDispatchedByKindAndIncompleteOnesDropped) {
    EXPECT_THAT(Receive("admob_inters onAdLoaded"), ElementsAre("admob_inters notfoundobj"));
    InstallAds();
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"uuid a b", {"uuid rst:a b", "**** final device_id:[a b]"}},
        {"uuid null", {"uuid rst:null", "**** final device_id:[a b]"}},
        {"head fail", {"head fail!!!"}},
        {"head failed", {"head ok: failed"}},
        {"UUID {0}", {"unknown rst:UUID {0}"}},
        {"admob_banner onRewarded x 1", {"admob_banner unknown onRewarded"}},
        {"admob_banner onAdFailedToLoad no fill today",
         {"HandleFailedToReceiveAd event received with message: no fill today"}},
        {"admob_reward onRewardedVideoAdFailedToLoad a b c",
         {"HandleRewardBasedVideoFailedToLoad event received with message: a b c"}},
        {"admob_reward onRewarded gold 5", {"HandleRewardBasedVideoRewarded event received for gold 5"}},
        {"admob_reward onRewarded gold many", {"HandleRewardBasedVideoRewarded event received for gold many"}},
        {"admob_reward onRewarded gold 5 more", {"HandleRewardBasedVideoRewarded event received for gold 5 more"}},
    };
    for (const auto& [message, lines] : cases)
        EXPECT_EQ(Receive(message), lines);
    for (const char* silent : {"prompt", "lang zh-Hans", "debug 1", "uuid", "eea", "admob_banner", "admob_banner ",
                               "admob_inters onAdFailedToLoad", "admob_reward onRewarded 9"})
        EXPECT_THAT(Receive(silent), IsEmpty()) << silent;
    EXPECT_EQ(Reports("Morvid.AdMobSetStatus(2, 1)"), "'2 1 5'");
}

TEST_F(Plugins, TheConsentRegionIsAnnouncedAndNeverTakenBack) {
    EXPECT_EQ(log.Count("eea 0"), 1);
    // Only "1" says that the device is in the region.
    EXPECT_THAT(Receive("eea 2"), ElementsAre("eea 0"));
    EXPECT_THAT(events, testing::IsEmpty());
    Activity::Current().inConsentRegion = true;
    Run("Morvid.OpenGDPR()");
    RunFrames();
    EXPECT_THAT(Receive("eea 0"), ElementsAre("eea 1"));
    EXPECT_THAT(events, ElementsAre("PELDRAM_FLUSH_EEA"));

    options.settings["consent_region"] = "true";
    StartBareScripts(*this);
    RunFrames(3);
    EXPECT_EQ(GameGlobal::Current().IsEEA, 1);
}

TEST_F(Plugins, FullScreenAdsLoadPlayRewardAndClose) {
    InstallAds();
    EXPECT_EQ(Reports("Morvid.AdMobShowInterstitial()"), "''");
    EXPECT_EQ(Reports("Morvid.AdMobSetStatus(1, 1) Morvid.AdMobRequestInterstitial()"), "'1 1 0; 1 2 0'");
    EXPECT_EQ(Reports("Morvid.AdMobSetStatus(1, 3) Morvid.AdMobSetStatus(1, 2)"), "''");
    EXPECT_EQ(Reports("Morvid.AdMobShowInterstitial()"), "'1 0 0'");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("SCENE_VIDEOMUSIC_VERBOSE", "ADMOB_INTERS_CLOSED"));

    Activity::Current().ads.rewardAmount = 25;
    EXPECT_EQ(Reports("Morvid.AdMobRequestRewardBasedVideo()"), "'2 2 0'");
    EXPECT_EQ(Reports("Morvid.AdMobShowRewardBasedVideo()"), "'2 0 25'");
    EXPECT_THAT(events, ElementsAre("SCENE_VIDEOMUSIC_VERBOSE"));

    Activity::Current().ads.loadFailure = "no fill";
    EXPECT_EQ(Reports("Morvid.AdMobClearReward() Morvid.AdMobSetStatus(2, 1) Morvid.AdMobRequestRewardBasedVideo()"),
              "'2 1 0; 2 0 0'");
}

// The network that stands in for the phone's: a full-screen ad is used up once shown, and a video pays only a player
// who watches it to its end, before it closes.
TEST_F(Plugins, TheAdNetworkReportsEachStepAsARealOneWould) {
    std::vector<std::string> reports;
    AdNetwork ads([&reports](const std::string& message) { reports.push_back(message); });
    ads.Init("app");
    const auto run = [&](const std::function<void()>& action) {
        reports.clear();
        action();
        RunFrames(10);
        return reports;
    };
    using enum AdNetwork::Kind;
    EXPECT_THAT(run([&] {
                    ads.Request(Banner, "");
                    ads.CloseBanner();
                }),
                ElementsAre("admob_banner onAdFailedToLoad no ad unit id"));
    run([&] { ads.Request(Interstitial, "i"); });
    EXPECT_THAT(run([&] { ads.Show(Interstitial); }),
                ElementsAre("admob_inters onAdOpened", "admob_inters onAdClosed"));
    EXPECT_THAT(run([&] { ads.Show(Interstitial); }), IsEmpty());

    const std::pair<int, std::vector<std::string>> videos[] = {
        {0, {"onRewardedVideoAdOpened", "onRewardedVideoStarted", "onRewardedVideoAdClosed"}},
        {5,
         {"onRewardedVideoAdOpened", "onRewardedVideoStarted", "onRewardedVideoCompleted", "onRewarded coins 5",
          "onRewardedVideoAdClosed"}},
    };
    for (const auto& [amount, steps] : videos) {
        ads.rewardAmount = amount;
        run([&] { ads.Request(Rewarded, "r"); });
        std::vector<std::string> expected;
        for (const std::string& step : steps)
            expected.push_back("admob_reward " + step);
        EXPECT_EQ(run([&] { ads.Show(Rewarded); }), expected) << amount;
    }
}

TEST_F(Plugins, ABannerShowsOnceLoadedAndAgainAfterItIsClosed) {
    InstallAds();
    EXPECT_EQ(Reports("Morvid.AdMobRequestBanner()"), "'0 2 0'");
    EXPECT_THAT(calls, ElementsAre("cmd_google npa ", "AdmobRequestBanner b 0", "AdmobShowBanner"));
    EXPECT_EQ(Reports("Morvid.AdMobShowBanner() Morvid.AdMobCloseBanner() Morvid.AdMobShowBanner()"), "'0 0 0'");
    EXPECT_THAT(calls, ElementsAre("AdmobCloseBanner", "AdmobShowBanner"));
}

TEST_F(Plugins, TheAppIdAndTheUnitsHaveSeparateTestModes) {
    Run("Morvid.AdMobRequestBanner() Morvid.AdMobSetStatus(9, 1)");
    Run("Morvid.AdMobReset('app', 'b', 'i', 'r', 1) Morvid.AdMobRequestInterstitial()");
    GameGlobal::Current().TestADS = 1;
    Activity::Current().inConsentRegion = true;
    Run("Morvid.AdMobReset('app', 'b', 'i', 'r') Morvid.AdMobRequestRewardBasedVideo()");
    EXPECT_THAT(calls, ElementsAre("AdmobInit test-app", "cmd_google npa ", "AdmobRequestInters i 0", "AdmobInit app",
                                   "cmd_google npa ", "AdmobRequestReward test-reward 1"));

    Activity::Current().intercept = [](auto, auto) { return 2; };
    Run("Morvid.AdMobRequestBanner()");
    EXPECT_EQ(log.Count("admob testmode: 1, bannerid: test-banner, npa: 0"), 1);
}

TEST_F(Plugins, TheStatusCallbackMayFailReplaceOrRemoveItself) {
    EXPECT_EQ(Reports(R"(
        Morvid.AdMobInstall(function(id)
            Morvid.AdMobInstall(function(id)
                Morvid.AdMobInstall('no function')
                collectgarbage()
                table.insert(reports, 'second ' .. id)
            end)
            collectgarbage()
            error('first ' .. id)
        end)
        for id = 0, 2 do Morvid.AdMobSetStatus(id, 7) end)"),
              "'second 1'");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("first 0")));
}

TEST_F(Plugins, AdFunctionsCheckTheManagerAndTheType) {
    InstallAds();
    ExpectValues({{"Morvid.AdMobStatic()", "1"}, {"type(Morvid.AdMobGetInstance())", "'userdata'"}});
    ExpectErrors({{"Morvid.AdMobSetStatus(3, 1)", "[SafeCall]..."}, {"Morvid.AdMobSetStatus(-1, 1)", "[SafeCall]..."}});

    GoogleAdMobMgr::GetGameObject()->DestroyImmediate();
    EXPECT_EQ(Eval("Morvid.AdMobGetInstance()"), "nil");
    for (const std::string name : {"Install", "Reset", "ShowBanner", "SetStatus", "Static"})
        EXPECT_EQ(ErrorOf("Morvid.AdMob" + name + "()"), "bad google admob mgr instance");
}

TEST_F(Plugins, AnalyticsEventsAreRecordedWithTheirParametersAsWritten) {
    Run(R"(Morvid.Firebase_LogEvent('adward', '{"z":1.50,"a":"x","n":{"b":[1]},"t":true,"i":-3}')
           Morvid.Firebase_LogEvent('GoldAdward', '{}')
           for _, text in ipairs{'', 'words', '[{"a":1}]', '{"a":'} do Morvid.Firebase_LogEvent('none', text) end)");
    Time::Skip(31 * 60);
    RunFrames();
    Run("Morvid.FirebaseEventLevelUp('9007199254740993', 'owl')");

    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Bad json str: ")));
    EXPECT_THAT(calls, ElementsAre("FB_logAdImpressionEvent GoldAdward", "FB_logAchieveLevelEvent 9007199254740993"));
    const std::vector<std::string> lines = Recorded();
    ASSERT_THAT(
        lines,
        ElementsAre(
            StartsWith(R"({"event":"adward","parameters":{"z":"1.50","a":"x","n":"","t":"true","i":"-3"},"user":")" +
                       qz_gameware::GetDeviceID() + R"(","properties":{"sign_up_method":"Android"})"),
            StartsWith(R"({"event":"GoldAdward","parameters":{},)"), HasSubstr("activity_ad_impression"),
            StartsWith(R"({"event":"level_up","parameters":{"level":9007199254740993,"character":"owl"})"),
            HasSubstr("activity_level_achieved")));
    const auto session = [&](int line) { return TextRecord::Parse(lines[line])->Find("session"); };
    EXPECT_EQ(session(0), session(1));
    EXPECT_NE(session(1), session(3));
}

TEST_F(Plugins, AnEventThatDoesNotFitOnTheDiskLeavesNoPartOfItself) {
    Run("Morvid.Firebase_LogEvent('first', '{}')");
    const std::string before = ReadFile(data / "device/analytics.jsonl");
    {
        const DiskFullAt full(before.size() + 20);
        Run("Morvid.Firebase_LogEvent('lost', '{}')");
    }
    EXPECT_EQ(log.Count("Analytics events were not recorded"), 1);
    EXPECT_EQ(ReadFile(data / "device/analytics.jsonl"), before);
    Run("Morvid.Firebase_LogEvent('third', '{}')");
    EXPECT_THAT(Recorded(), ElementsAre(StartsWith(R"({"event":"first")"), StartsWith(R"({"event":"third")")));
}

TEST_F(Plugins, EarlyEventsWaitForTheDependencyCheck) {
    Start();
    Analytics::Current().dependencies = DependencyStatus::UnavailableOther;
    GoogleFirebaseMgr::LogEvent("too early", "{}");
    EXPECT_EQ(log.Count("GoogleFirebaseMgr not init ."), 1);
    GoogleFirebaseMgr::Init();
    GoogleFirebaseMgr::LogEvent("never collected", "{}");
    RunFrames(5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));

    // A thousand wait, and what comes after them is lost.
    Start();
    GoogleFirebaseMgr::Init();
    for (int i = 0; i <= 1000; ++i)
        GoogleFirebaseMgr::LogEvent(i < 1000 ? "early" : "late", "{}");
    RunFrames(5);
    const std::vector<std::string> recorded = Recorded();
    EXPECT_EQ(recorded.size(), 1000u);
    EXPECT_THAT(recorded, testing::Each(HasSubstr(R"("event":"early")")));
}

TEST_F(Plugins, TheGalleryKeepsEveryPicture) {
    AssetBundleUri::SaveImg2Gallery(data.Write("shots/board.png", "first"));
    AssetBundleUri::SaveImg2Gallery(data.Write("shots/board.png", "second"));
    EXPECT_EQ(ReadFile(data / "device/gallery/board.png"), "first");
    EXPECT_EQ(ReadFile(data / "device/gallery/2-board.png"), "second");
}

TEST_F(Plugins, AServerCommandBelongsToTheNameThatTookIt) {
    qz_callback2 callbacks;
    {
        using namespace LuaRgsHelper;
        const auto scope = RgsM("server");
        FunctionX("On", [&](int type, int cmd, std::string_view name) { callbacks.SetOnCallBack(type, cmd, 4, name); });
        FunctionX("Off", [&](int type, int cmd, std::string_view name) { callbacks.RemoveCallBack(type, cmd, name); });
    }
    ExpectErrors({{"server.On(1, 2, 'shop', 5)", "qz_callback : bad callback function type"},
                  {"server.On(1, 2, nil, print)", "qz_callback : bad callback function name"}});
    Run(R"(heard = {}
           server.On(1, 2, 'shop', error)
           server.On(1, 2, 'shop', function(...) table.insert(heard, {...}) end)
           server.On(1, 2, 'thief', error)
           server.Off(1, 2, 'thief')
           server.On(2, 2, 'once', function() server.Off(2, 2, 'once') error('gone') end))");
    callbacks.InvokeCallBack(1, 2, 7, "bytes");
    callbacks.InvokeCallBack(1, 2, 8, "");
    callbacks.InvokeCallBack(2, 2, 0, "");
    callbacks.InvokeCallBack(2, 2, 0, "");
    callbacks.Dispose();
    callbacks.InvokeCallBack(1, 2, 9, "");
    EXPECT_EQ(Eval("heard"), "{{1, 2, 7, 'bytes'}, {1, 2, 8}}");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("gone")));

    for (const int status : {2, 14, 21, 32})
        qz_callback2::InvokeSignalS(status);
    EXPECT_THAT(events, ElementsAre("STATUS_HOME_CON_OK", "STATUS_ROOM_DROPPED"));
}

} // namespace
} // namespace peldram
