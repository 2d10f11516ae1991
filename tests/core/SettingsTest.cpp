#include "core/Files.h"
#include "core/ILPerf.h"
#include "core/TinyPerf.h"
#include "core/settings/GameGlobal.h"
#include "core/settings/JsonHelper.h"
#include "support/HostTest.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr std::string_view kFile = "cfg/JsonGamePrefs.txt";

using SettingsTest = HostTest;

struct OddValues final : UJsonBase<OddValues> {
    static constexpr std::string_view kName = "OddValues";

    std::vector<StoredField> StoredFields() override { return {{"name", &name}, {"ratio", &ratio}, {"gold", &gold}}; }

    std::string name;
    float ratio = 0;
    std::int32_t gold = 0;
};

TEST_F(SettingsTest, AudioSettersStoreOnlyOnceThePreferencesAreLoaded) {
    GameGlobal::SetSoundEnable(false);
    EXPECT_TRUE(GameGlobal::GetSoundEnable());
    EXPECT_EQ(GameGlobal::GetMusicVolume(), 1);

    GameGlobal::OnBeginScene();
    GameGlobal::SetMusicVolume(0.999f);
    GameGlobal::SetSoundVolume(0.7f);
    EXPECT_EQ(ReadFile(data / kFile), R"({"mEnableMusic":true,"mEnableSound":true,"mEnableVoice":true,)"
                                      R"("mMusicVolume":99,"mSoundVolume":70,"mVoiceVolume":100})");
    Start();
    GameGlobal::LoadConfig();
    EXPECT_EQ(GameGlobal::GetMusicVolume(), 0.99f);
}

TEST_F(SettingsTest, AFileOverwritesTheFieldsItHasAndADamagedOneNone) {
    const std::string json = R"({"mMusicVolume":55,"mSoundVolume":null,"other":1})";
    std::string utf16 = "\xFF\xFE";
    for (const char c : json)
        utf16 += {c, '\0'};
    for (const std::string& text : {"\xEF\xBB\xBF" + json, utf16}) {
        Start();
        data.Write(kFile, text);
        EXPECT_EQ(JsonGamePrefs::GetInstance().mMusicVolume, 55);
        EXPECT_EQ(JsonGamePrefs::GetInstance().mSoundVolume, 100);
    }

    for (const std::string& text : {std::string("{\"mMusicVolume\":55"), std::string("[]"), std::string(100'000, '['),
                                    std::string(R"({"mMusicVolume":55,"mSoundVolume":"loud"})")}) {
        Start();
        data.Write(kFile, text);
        EXPECT_EQ(JsonGamePrefs::GetInstance().mMusicVolume, 30);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("UJsonBaseC error : ")));
    }
}

TEST_F(SettingsTest, AValueThatJsonCannotHoldDoesNotCostTheOthers) {
    OddValues& saved = OddValues::GetInstance();
    saved.name = "a\xFF";
    saved.ratio = NAN;
    saved.gold = 7;
    saved.Save();
    Start();
    EXPECT_EQ(OddValues::GetInstance().name, "a\uFFFD");
    EXPECT_EQ(OddValues::GetInstance().gold, 7);
}

TEST_F(SettingsTest, TheLastGuardSavesAndAFailedSaveKeepsTheFile) {
    JsonGamePrefs& prefs = JsonGamePrefs::GetInstance();
    {
        const auto outer = prefs.guard();
        { const auto inner = prefs.guard(); }
        prefs.Flush();
        EXPECT_FALSE(FileExists(data / kFile));
    }
    const std::string saved = ReadFile(data / kFile);

    prefs.mMusicVolume = 1;
    const FailNthWrite failure(2);
    prefs.Flush();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("UJsonBaseC error : ")));
    EXPECT_EQ(ReadFile(data / kFile), saved);
}

TEST_F(SettingsTest, JsonListsAndIndenting) {
    EXPECT_EQ(JsonHelper::Serialize(std::vector<int>(), false), R"({"target":[]})");
    EXPECT_THAT(JsonHelper::GetJsonArray<int>(JsonHelper::Serialize(std::vector{1, 2}, true)), ElementsAre(1, 2));
    EXPECT_EQ(JsonHelper::FormatJson(R"({"a\"{,:\\":[1,2]})"),
              "{\n    \"a\\\"{,:\\\\\": [\n        1,\n        2\n    ]\n}");
    EXPECT_FALSE(JsonHelper::Reader(data / "missing.json"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("JsonHelper.Reader, err: ")));
}

using ProfilingTest = HostTest;

TEST_F(ProfilingTest, AScopeTimerLogsOnceUnderAnyName) {
    const std::string name(1000, 'n');
    {
        const TinyPerf disabled("off", false);
        TinyPerf timer(name);
        timer.Dispose();
    }
    EXPECT_EQ(log.Count("Perf ["), 1);
    EXPECT_THAT(log.Lines().back(), MatchesRegex("Perf \\[" + name + "\\] : [0-9]+ms\\([0-9]+us,[0-9]+ns\\)"));
}

TEST_F(ProfilingTest, CountersTrackNestingAndStartAfreshEachFrame) {
    EXPECT_FALSE(ILPerfMgr::GetILPerfNoneSymbol(1));
    const auto manager = ILPerfMgr::Create();
    ILPerfMgr::PostMark(ILPerfMgr::GetILPerfNoneSymbol(1));
    manager->OnUpdate();
    ILPerf* outer = ILPerfMgr::GetILPerfNoneSymbol(1);
    ILPerfMgr::PostMark(ILPerfMgr::GetILPerfNoneSymbol(1));
    ILPerfMgr::PostMark(ILPerfMgr::GetILPerfNoneSymbol(2));
    ILPerfMgr::PostMark(outer);

    std::string dump;
    manager->OnDump(dump, 0);
    EXPECT_THAT(dump, MatchesRegex("2\t[0-9.]+%\t1\t1\t[0-9\t]+\r\n1\t[0-9.]+%\t2\t2\t[0-9\t]+\r\n"));
}

} // namespace
} // namespace peldram
