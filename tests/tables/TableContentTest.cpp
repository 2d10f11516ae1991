// Tests of what reads its files from the packages: the start-up load, localization and the player names.

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Md5.h"
#include "platform/engine/Time.h"
#include "support/ScriptTest.h"
#include "support/TestContent.h"
#include "tables/MBLocalization.h"
#include "tables/TableServices.h"
#include "tables/TidyAutoNamed.h"
#include "tables/loading/MBLoadAssistor.h"

#include <functional>
#include <set>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

// The fields that Describe uses unless a test gives others.
constexpr char kValueFields[] = R"([{"name":"id","type":"int"},{"name":"value","type":"string"}])";

// Add, Describe and ListTables collect files for the packages, and the scripts see them after
// Restart has packed them and started anew. A test therefore finishes its content before it calls
// Restart, and calls it again after more additions.
class TableContent : public ScriptTest {
protected:
    TableContent() {
        mContent.Add("packages/vers-config/update/clicfg.txt", R"({"Pro": {}, "Ping": {}})");
        // The start reads the list of tables, so there is an empty one for tests that list none.
        ListTables("");
    }

    void Add(const std::string& file, std::string_view bytes) { mContent.Add("packages/main/" + file, bytes); }

    // The files are the inside of a JSON list, with their quotes. The fields are a whole JSON
    // value, which lets a test pass "null" or a list that lacks a column.
    void Describe(const std::string& table, std::string_view files, std::string_view fields = kValueFields) {
        Add("mb/json/" + table + ".json", Format(R"({{"fields":{0},"files":[{1}]}})", fields, files));
    }

    // The list is a table like the others. A row has a table's name, a tab and the letters that
    // say who uses it.
    void ListTables(const std::string& rows) {
        Describe("index_list", R"("index_list")", R"([{"name":"file"},{"name":"use"}])");
        Add("mb/index_list.txt", "title\n" + rows);
    }

    void Restart() {
        options.appFolder = mContent.Pack();
        StartBareScripts(*this);
    }

    static std::string ScriptTexts(const std::string& name) {
        const bool loaded = MBLocalization::LoadLuaTextFile(name);
        // This takes a value from the stack even when the load has failed, so the stack is level
        // on both paths and "texts" doesn't keep an older result.
        lua_setglobal(LuaRgsHelper::State(), "texts");
        return loaded ? Eval("texts") : "failed";
    }

private:
    TestContent mContent;
};

using SampleTables = HostTest;

TEST_F(SampleTables, AreLoadedWhenStartUpEnds) {
    StartGame();
    EXPECT_THAT(GameDefine::Current().clickSize, ElementsAre(testing::Gt(0), testing::Gt(0)));
    EXPECT_GT(GameDefine::Current().goldinit, 0);
    EXPECT_EQ(*mb_data_sound_list::Find(520)->path, "pickup");
    // A random entry refers to sounds by id, so its second one must exist in the other table.
    EXPECT_TRUE(mb_data_sound_list::Find(mb_data_sound_random::Get(0)->sounds->at(1)));
    // The extra parentheses keep just the first result of GetTable for pairs.
    EXPECT_EQ(RunLua("for id, row in pairs((lua_core.GetTable('chapter'))) do return id, row.package end"),
              "1, 'ROOKIE'");
    EXPECT_FALSE(TidyAutoNamed::IsNull());
}

TEST_F(SampleTables, HaveTextsInBothZones) {
    for (const auto& [zone, text] : {std::pair("en_us", "Play"), {"zh_cn", "开始"}}) {
        // The game starts anew for each zone, because texts that have been looked up stay after a
        // change of zone.
        StartGame();
        MBLocalization::instance->RetryLoad(zone);
        EXPECT_EQ(MBLocalization::Find("ui.play"), text);
    }
}

TEST_F(TableContent, EachTableGoesToWhoeverUsesIt) {
    // The letter c stands for the C++ records and u for the scripts, so "cu" goes to both. The
    // last two rows, one with an unknown letter and one without a second cell, have no description
    // to load.
    ListTables("define\tcu\nsound_list\tc\nscripts\t-u\nunused\t?\nshort\n");
    // Three tables read the same text here, under their own field names, and this one joins two
    // files.
    Describe("define", R"("shared","more")");
    Describe("sound_list", R"("shared")", R"([{"name":"id"},{"name":"path"}])");
    Describe("scripts", R"("shared")");
    // The quotes around the cell go, the doubled one becomes a single one, and the backslash with
    // n becomes a line break. Records and scripts must agree on this.
    Add("mb/shared.txt", "title\n502\t\"a\"\"b\\n\"");
    Add("mb/more.txt", "title\n503\t25");
    Restart();

    EXPECT_EQ(GameDefine::GetString(502), "a\"b\n");
    EXPECT_EQ(*mb_data_sound_list::Find(502)->path, "a\"b\n");
    EXPECT_EQ(GameDefine::Current().golddaily, 25);
    // The text itself can still be had after the tables are built, title included.
    EXPECT_EQ(MBLoadAssistor::LoadAsset("mb/more")->bytes(), "title\n503\t25");
    // An entry of _PreloadMB holds the fields, the lines and the row count, in this order.
    ExpectValues({
        {"_PreloadMB.define[3], #_PreloadMB.define[2], _PreloadMB.sound_list", "2, 2, nil"},
        {R"(_PreloadMB.scripts[1].value[1] == 'a"b\n', _PreloadMB.define[1].value[2])", "true, '25'"},
    });
}

TEST_F(TableContent, ABrokenTableIsSkippedAndTheRestLoad) {
    // Every table but the last fails in a way of its own, and define stands at the end to show
    // that the load got that far. With the letter x it goes to the records and the scripts alike.
    ListTables("missing\tx\nscalar\tx\nmalformed\tx\nempty\tx\nlost\tx\nsound_list\tc\nfieldless\tx\ndefine\tx\n");
    Add("mb/json/scalar.json", "null");
    Add("mb/json/malformed.json", R"({"files":1})");
    Describe("empty", "");
    // The first file exists and the second doesn't, and the table must not appear with half its
    // rows.
    Describe("lost", R"("good","lost")");
    Describe("sound_list", R"("latin1")");
    Describe("fieldless", R"("good")", "null");
    Describe("define", R"("good")");
    Add("mb/good.txt", "title\n502\t7");
    Add("mb/latin1.txt", "title\n1\tcaf\xE9 noir");
    Restart();

    const auto errors = log.TakeErrors();
    // The order is left open, since files arrive asynchronously, and further messages are allowed.
    EXPECT_THAT(errors, testing::IsSupersetOf<testing::Matcher<std::string>>({
                            "MBLoadVer: failed load config : mb/json/missing",
                            "MBLoadVer: bad json format : mb/json/scalar",
                            StartsWith("bad config file mb/json/malformed \ntext{\"files\":1},Exception "),
                            "MBLoadVer: json empty files : mb/json/empty",
                            "[MBLoadAssistor] failed commit async file : mb/lost",
                            "mb/latin1 is not valid UTF-8",
                            StartsWith("failed load table : fieldless, "),
                            StartsWith("LuaToMB.RawTable failed load table : mb/json/fieldless\n"),
                        }));
    EXPECT_EQ(GameDefine::Current().goldinit, 7);
    // A next that gives nil after "define" shows that no other table got through, not even in
    // part.
    ExpectValues({{"(next(_PreloadMB)), next(_PreloadMB, 'define')", "'define', nil"}});
}

TEST_F(TableContent, AnUnreadableListEndsTheLoad) {
    // The first list names a text that doesn't exist, and the second has its text but no column
    // for the use.
    for (const auto& [files, fields] :
         {std::pair(R"("none")", R"([{"name":"file"},{"name":"use"}])"), {R"("index_list")", R"([{"name":"file"}])"}}) {
        Describe("index_list", files, fields);
        Restart();
        // A LoadAll after the failed start must not add a second error.
        MBLoader::LoadAll();
        EXPECT_THAT(log.TakeErrors(), ElementsAre("[MBLoadAssistor] failed load index_list"));
    }
    // An empty description also logs the failure of the table itself, before that of the list.
    Add("mb/json/index_list.json", "");
    Restart();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("failed load table : mb/json/index_list\n"),
                                              "[MBLoadAssistor] failed load index_list"));
}

TEST_F(TableContent, ALongListIsReadAheadInStepsWhileScriptsWait) {
    std::string list;
    for (int i = 0; i < 100; ++i) {
        list += Format("t{0}\tu\n", i);
        Describe(Format("t{0}", i), Format("\"t{0}\"", i));
        Add(Format("mb/t{0}.txt", i), Format("title\n1\t{0}", i));
    }
    ListTables(list);
    Restart();
    // The tables are there since Restart, so this Init has nothing to wait for and the check is
    // true at once.
    MBLoadAssistor::Init();
    ExpectValues({{"Morvid.MB.LoadCheck()", "true"}});

    // After Unload the same Init starts from nothing, and LoadCheck stays false until the files
    // have come.
    MBLoadAssistor::Unload();
    MBLoadAssistor::Init();
    ExpectValues({{"Morvid.MB.LoadCheck()", "false"}});
    // With 100 tables listed, a first step of 9 requests shows that they are not all asked for at
    // once. The limit of 40 is then checked on each pass until the load is done.
    EXPECT_EQ(AssetBundleManager::requestCount(), 9);
    ASSERT_TRUE(RunUntil([] {
        EXPECT_LE(AssetBundleManager::requestCount(), 40);
        return MBLoadAssistor::LoadCheck();
    }));
    // Table t5 must hold "5", so a text that went to the wrong table would show.
    Run("for i = 0, 99 do assert(_PreloadMB['t' .. i][1].value[1] == tostring(i)) end");
}

TEST_F(TableContent, AReloadChangesTheRecordsThatAreHeld) {
    ListTables("define\tc\nscripts\tu\n");
    Describe("define", R"("define")");
    Describe("scripts", R"("define")");
    Add("mb/define.txt", "title\n7\told");
    Restart();
    const mb_data_define* held = mb_data_define::Find(7);

    // The file changes after the start. Init by itself leaves the loaded records alone, and
    // LoadAll writes the new text into the same record, which is why held can be read again.
    AddFile("mb/define.txt", "title\n7\tnew");
    MBLoader::Init();
    EXPECT_EQ(*held->value, "old");
    MBLoader::LoadAll();
    EXPECT_EQ(*held->value, "new");

    // Unload drops the records, so held must not be read from here on. With nothing loaded, Init
    // is enough for the text to be found.
    MBLoadAssistor::Unload();
    EXPECT_EQ(mb_data_define::Count(), 0);
    MBLoader::Init();
    EXPECT_EQ(GameDefine::GetString(7), "new");
}

TEST_F(TableContent, ListedFilesGetDigestsAndOldVersionsAreDeleted) {
    const std::string version = AssetBundleUri::currentVersion();
    const std::string kept = data.Write("vers/" + version + "/mb/saved", "x");
    // This folder's name begins with the current version, so a test by prefix would wrongly keep
    // it.
    data.Write("vers/" + version + "0/mb/saved", "x");
    ListTables("define\tc\n");
    Describe("define", R"("listed","unlisted")");
    Add("mb/listed.txt", "\"title\"\"\"");
    Add("mb/unlisted.txt", "title");
    // The list has a carriage return, an empty line and a name without a file, and none of them
    // may spoil the other entries.
    Add("mb/verConfig.txt", "mb/listed\r\n\nmb/orphan");
    Restart();

    const MBVersionAssets& assets = MBVersionAssets::Current();
    EXPECT_FALSE(DirectoryExists(data / ("vers/" + version + "0")));
    EXPECT_THAT(assets.verUpdateNames, ElementsAre(Pair("mb/saved", kept)));
    lua_State* L = LuaRgsHelper::State();
    lua_newtable(L);
    MBVersionAssets::CopyDigests(L, -1);
    lua_setglobal(L, "digests");
    // Digests are taken from the bytes as stored, quotes included. The list has one too, while the
    // name without a file and the file that is not listed have none.
    EXPECT_EQ(Eval("digests['mb/listed'], digests['mb/verConfig'], digests['mb/orphan'], digests['mb/unlisted']"),
              Format("'{0}', '{1}', nil, nil", Md5Hex("\"title\"\"\""), Md5Hex("mb/listed\r\n\nmb/orphan")));

    MBVersionAssets::SaveVerAsset("mb/listed", "newer");
    const std::string saved = ReadFile(data / ("update/ver/" + version + "/mb/listed"));
    // The saved file begins with four zero bytes, and what follows them is what VerDecrypt takes.
    EXPECT_EQ(saved.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(MBVersionAssets::VerDecrypt(saved.substr(4)), "newer");
    // The digest is that of the plain text, not of the bytes on disk.
    EXPECT_EQ(assets.verAssetMD5.at("mb/listed"), Md5Hex("newer"));
    // The table counts as changed because one of its two files was saved.
    EXPECT_TRUE(assets.verDirtyTables.contains("define"));
    // A name that leads out of the folder is refused with an exception.
    EXPECT_THROW(MBVersionAssets::SaveVerAsset("../../escaped", ""), std::invalid_argument);
}

TEST_F(TableContent, TheZoneComesFromThePackagesThenTheStoredFileThenTheDefault) {
    Restart();
    // With neither a packaged nor a stored zone the default is zh_cn, and the comparison minds the
    // case.
    EXPECT_TRUE(MBLocalization::GetIsL10n("zh_cn"));
    EXPECT_FALSE(MBLocalization::GetIsL10n("ZH_CN"));
    data.Write("cfg/l10n.db", "fr_fr ");
    Restart();
    // The stored zone is taken as it stands, with its trailing space, whereas the packaged one
    // below loses its space and line break.
    EXPECT_TRUE(MBLocalization::GetIsL10n("fr_fr "));
    Add("l10n-stable/l10n-config.txt", " en_us\n");
    Restart();
    // The stored file is still there, so the packaged zone wins over it. A request in capitals
    // ends in the lower-case name.
    MBLocalization::instance->RetryLoad("EN_US");
    EXPECT_TRUE(MBLocalization::GetIsL10n("en_us"));

    MBLocalization::Free();
    EXPECT_FALSE(MBLocalization::GetIsL10n("en_us"));
    // With the texts freed there is no value at all, where an unknown id in a loaded zone gives
    // the id back.
    EXPECT_EQ(MBLocalization::Find("ui.ok"), std::nullopt);
}

TEST_F(TableContent, WhatAZoneLacksComesFromTheDefaultZone) {
    Add("l10n-stable/l10n-config.txt", "en_us");
    Add("l10n-stable/zh_cn/text/ui.txt", "ok\t好\nrare\t少");
    Add("l10n-stable/zh_cn/text/help.txt", "tip\t提示\nbare");
    Add("l10n-stable/en_us/text/ui.txt", "ok\tOK");
    Add("l10n-stable/en_us/text/own.txt", "key\ttext");
    Add("l10n-stable/zh_cn/text/menu.txt", "tea\t茶");
    Add("l10n-stable/en_us/text/menu.txt", "tea\tth\xE9 noir");
    Add("l10n-stable/en_us/file/art/logo.wide.txt", "");
    Add("l10n-stable/en_us/file/assets/a.b.txt", "");
    Add("l10n-stable/en_us/file/png/Äpfel.txt", "");
    Restart();

    // A missing row or an unreadable file in en_us falls back to zh_cn. The id comes back if
    // neither has a text, if it has no file part, or if the default zone lacks the file, as with
    // own.
    for (const auto& [id, text] : {std::pair("ui.ok", "OK"),
                                   {"ui.rare", "少"},
                                   {"ui.none", "ui.none"},
                                   {"ok", "ok"},
                                   {".ok", ".ok"},
                                   {"menu.tea", "茶"},
                                   {"own.key", "own.key"},
                                   {"own.again", "own.again"}})
        EXPECT_EQ(MBLocalization::Find(id), text);
    // Scripts get one zone's file as a whole: "rare" is not mixed in from the default zone, which
    // serves when the file is missing altogether. A row without a tab gives an empty text.
    EXPECT_EQ(ScriptTexts("ui"), "{ok='OK'}");
    EXPECT_EQ(ScriptTexts("help"), "{bare='', tip='提示'}");
    EXPECT_EQ(ScriptTexts("none"), "failed");
    // Two ids were looked up in own, but its failure is logged once.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("l10n-stable/en_us/text/menu is not valid UTF-8",
                                              "failed load gui text file l10n-stable/zh_cn/text/own",
                                              "failed load ui lua text file l10n-stable/zh_cn/text/none"));
    // The case doesn't matter, and "art/logo" is found although its file has a further part,
    // ".wide". Below "assets" the name has to match in full, so "Assets/a" doesn't find "a.b" and
    // is returned unchanged.
    EXPECT_EQ(MBLocalization::MakeLangAssetUri("Art/Logo"), "l10n-stable/en_us/file/art/logo.wide");
    EXPECT_EQ(MBLocalization::MakeLangAssetUri("Assets/a.b"), "l10n-stable/en_us/file/assets/a.b");
    EXPECT_EQ(MBLocalization::MakeLangAssetUri("Assets/a"), "Assets/a");
    EXPECT_EQ(Eval("Morvid.MakeLangAssetUri('png/äpfel'), Morvid.MakeLangAssetUri('PNG/ÄPFEL')"),
              "'l10n-stable/en_us/file/png/Äpfel', 'l10n-stable/en_us/file/png/Äpfel'");

    MBLocalization::instance->RetryLoad("zh_cn");
    EXPECT_EQ(ScriptTexts("ui"), "{ok='好', rare='少'}");
    EXPECT_EQ(MBLocalization::MakeLangAssetUri("Art/Logo"), "Art/Logo");
    // The id was looked up before the zone changed and keeps its text, while the scripts' texts
    // are read anew.
    EXPECT_EQ(MBLocalization::Find("ui.ok"), "OK");
}

// Names fold for every letter, so a zone's folder can match in another number of bytes than its own spelling has.
TEST_F(TableContent, AZoneFileIsFoundByItsNameBelowTheFolderHoweverTheFolderMatched) {
    Add("l10n-stable/sv/file/png/x.txt", "");
    Add("l10n-stable/ıt/file/png/y.txt", "");
    Restart();
    // The zone "ſv" has three bytes and its folder "sv" two, and for "IT" and "ıt" it is the other
    // way round. Cutting the path by the zone's length would shift the file's name. The last case
    // asks for a file that lies in the other folder and gets its own words back.
    for (const auto& [zone, asked, found] : {std::tuple("ſv", "png/x", "'l10n-stable/sv/file/png/x'"),
                                             {"SV", "PNG/X", "'l10n-stable/sv/file/png/x'"},
                                             {"IT", "png/y", "'l10n-stable/ıt/file/png/y'"},
                                             {"it", "png/x", "'png/x'"}}) {
        Run(Format("Morvid.CONST.SetL10nName('{0}')", zone));
        EXPECT_EQ(Eval(Format("Morvid.MakeLangAssetUri('{0}')", asked)), found) << zone;
    }
}

// Draws depend on the time, so it moves on before each one. The 300 draws are meant to meet every
// possible name, and the set puts them in the sorted order that ElementsAre expects.
std::set<std::string> NamesOverTime(const std::function<std::string()>& make) {
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i) {
        Time::Skip(0.0123457);
        names.insert(make());
    }
    return names;
}

// A draw is over every cell of the row, so a short row or an empty cell gives a name with a part missing.
TEST_F(TableContent, RandomNamesAreDrawnOverEveryCellOfTheirRows) {
    Restart();
    // Without a list of names both calls give an empty text.
    EXPECT_EQ(TidyAutoNamed::Get1(true) + TidyAutoNamed::Get(true), "");

    // Both files are present, and the names must come from the one below "mb".
    Add("en/player_name.txt", "title\nnot\nthis\none");
    Add("mb/en/player_name.txt", "1\t2\nA\tA\n\tb\nc\nd\td\ne\te\nf\tf\ng\tg");
    Restart();
    const auto fromScript = [](std::string call) { return [call] { return Eval(call); }; };
    // The first row has "A" in both cells. The third has "c" and an empty cell, so the part after
    // the dot may be missing. With the argument 1 the first part comes from the second row, which
    // is empty or "b".
    EXPECT_THAT(NamesOverTime(fromScript("Morvid.GetRandomName()")), ElementsAre("'A.'", "'A.c'"));
    EXPECT_THAT(NamesOverTime(fromScript("Morvid.GetRandomName(1)")), ElementsAre("'.'", "'.c'", "'b.'", "'b.c'"));
    EXPECT_THAT(NamesOverTime([] { return TidyAutoNamed::Get(false); }), ElementsAre("Aef", "Af", "Aff", "Ag"));

    AddFile("en/player_name.txt", "title\nboy\ngirl");
    mb_autoname_sp::init();
    // Two rows are too few for what Get1 draws from, and it throws instead of giving an empty
    // name.
    EXPECT_THROW(TidyAutoNamed::Get1(true), std::out_of_range);
}

} // namespace
} // namespace peldram
