/*
 * Tests how rows of text tables become C++ records that are found by id, by position and by count.
 * The fixture registers a sample record type, and its Load builds a raw table from column names
 * and tab-separated rows and passes it through an MBContext. Loaded records outlive the call, so a
 * second Load in a test meets what the first one left.
 */
#include "support/LogCapture.h"
#include "tables/GameDefine.h"
#include "tables/host/MBContext.h"

#include <gmock/gmock.h>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;
using Mode = MBContext::Mode;

struct Sample : MBDefineInt<Sample> {
    std::uint64_t big = 0;
    MBContext::Array<float> weights;
    MBContext::Array<MBContext::String> tags;
    MBContext::Array<int> members;
    MBContext::MultiArray<int> memberArrays;
};

class HostRecords : public testing::Test {
protected:
    // The order of these names gives the numbers that LoadSample passes to the getters: "id" is 0
    // and "m" is 4.
    HostRecords() { mInfos.infos["sample"] = {&mSamples, {"id", "big", "weights", "tags", "m"}, LoadSample}; }

    static std::unique_ptr<MBLine> LoadSample(MBContext& data) {
        auto sample = std::make_unique<Sample>();
        sample->id = data.GetInt32(0);
        // Thrown before the other cells are read, so a bad row logs this one error and nothing
        // about its arrays.
        if (sample->id < 0)
            throw std::runtime_error("negative id");
        sample->big = data.GetUlong(1);
        sample->weights = data.GetArraySingle(2);
        sample->tags = data.GetArrayString(3);
        // Both members read column 4, once as a plain array and once as an array of arrays.
        sample->members = data.GetArrayInt32(4);
        sample->memberArrays = data.GetMultiArrayInt32(4);
        return sample;
    }

    static bool Load(std::string_view name, std::vector<std::string> columns, const std::string& rows,
                     Mode mode = Mode::FirstLoad) {
        RawConfig config{.fields = std::vector<RawField>()};
        for (const std::string& column : columns)
            config.fields->push_back({.name = column});
        // The first line of a file is taken as a title, so the rows have to start on the second.
        const std::string text = "title\n" + rows;
        const Excel::LoadedFile file{name, text};
        Excel::RawTable table;
        EXPECT_TRUE(table.LoadConfig(name, config, {&file, 1}));
        MBContext context(mode);
        context.LoadEnter();
        const bool loaded = context.Load(name, table);
        context.LoadLeave();
        return loaded;
    }

    LogRouter mRouter;
    LogCapture mLog;
    MBInfoMgr mInfos;
    MBViewInt<Sample> mSamples{"Sample"};
    GameDefine mConstants;
};

TEST_F(HostRecords, AreFoundByIdAndShareEqualCells) {
    EXPECT_EQ(mb_data_sound_list::Find(1), nullptr);
    Load("sound_list", {"note", "id", "path"},
         "\t1\t十六个字符十六个字符十六个字符。\n\t5\t十六个字符十六个字符十六个字符。\n\t9\ta\\nb\n\t12");
    // The handles are compared here, not the texts behind them.
    EXPECT_EQ(mb_data_sound_list::Find(1)->path, mb_data_sound_list::Find(5)->path);
    EXPECT_EQ(*mb_data_sound_list::Find(9)->path, "a\nb");
    EXPECT_EQ(*mb_data_sound_list::Find(12)->path, "");
    // Id 4 lies in a gap and 13 beyond the last one. Get goes by position, and four rows end at
    // position 3.
    EXPECT_EQ(mb_data_sound_list::Find(4), nullptr);
    EXPECT_EQ(mb_data_sound_list::Find(13), nullptr);
    EXPECT_EQ(mb_data_sound_list::Get(4), nullptr);

    Load("sound_random", {"id", "sounds"}, "1\t50#520##521#\n2\t\n3\t50#520##521#");
    // An empty piece reads as 0, also the one after the last "#", so the cell has five elements. A
    // cell that is empty as a whole has none.
    EXPECT_THAT(*mb_data_sound_random::Find(1)->sounds, ElementsAre(50, 520, 0, 521, 0));
    EXPECT_THAT(*mb_data_sound_random::Find(2)->sounds, IsEmpty());
    EXPECT_EQ(mb_data_sound_random::Find(1)->sounds, mb_data_sound_random::Find(3)->sounds);
}

TEST_F(HostRecords, AReloadUpdatesInPlaceAndFindsEveryId) {
    Load("define", {"id", "value"}, "5\told\n7\told\n9\told");
    const mb_data_define* held = mb_data_define::Find(7);

    Load("define", {"id", "value"}, "1\tadded\n2\tadded\n3\tadded\n7\tnew", Mode::Reload);
    // The pointer taken before the reload must still be valid and show the new text.
    EXPECT_EQ(*held->value, "new");
    EXPECT_EQ(mb_data_define::Count(), 6);
    // Rows added by a reload come after the three old ones, so position 3 holds id 1. Find must
    // therefore cope with records that are not stored in the order of their ids.
    EXPECT_EQ(mb_data_define::Get(3)->id, 1);
    for (const int id : {1, 2, 3, 5, 7, 9})
        EXPECT_EQ(mb_data_define::Find(id)->id, id);

    // The default mode is a first load, which replaces the records instead of merging.
    Load("define", {"id", "value"}, "4\tonly");
    EXPECT_EQ(mb_data_define::Count(), 1);
}

// The expected values fit a search over rows sorted by id, with equal ids in file order, that
// probes the middle of a half-open range. Five rows are probed at 2, which is "c", and two rows at
// 1, which is "b". In the fourth case 5 stands at position 2, so the search goes on in 0 to 2 and
// meets "c" at 1.
TEST_F(HostRecords, OfEqualIdsTheOneTheHalvingSearchMeetsIsFound) {
    struct Case {
        const char* rows;
        int id;
        const char* value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"1\ta\n7\tb\n7\tc\n7\td\n9\te", 7, "c"},
             {"7\ta\n7\tb", 7, "b"},
             {"1\ta\n2\tb\n7\tc\n7\td", 7, "c"},
             {"9\ta\n1\tb\n1\tc\n5\td", 1, "c"},
             {"9\ta\n9\tb\n1\tc\n5\td", 9, "a"},
         }) {
        Load("define", {"id", "value"}, c.rows);
        EXPECT_EQ(*mb_data_define::Find(c.id)->value, c.value) << c.rows;
    }
}

TEST_F(HostRecords, ColumnsOfOneNameFormAnArray) {
    Load("sample", {"m", "id", "m", "big", "tags"}, "1#2\t4\t3\t18446744073709551615\ta\\n#\n");
    const Sample& sample = *Sample::Find(4);
    // A plain array takes the leading number of each "m" column, so "1#2" counts as 1; the array
    // of arrays splits the cells as well.
    EXPECT_THAT(*sample.members, ElementsAre(1, 3));
    EXPECT_THAT(*sample.memberArrays, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_EQ(sample.big, UINT64_MAX);
    // The backslash and the n stay two characters in an array of strings, unlike in a plain string
    // cell.
    EXPECT_THAT(*sample.tags, ElementsAre(Pointee(std::string("a\\n")), Pointee(IsEmpty())));
    EXPECT_THAT(*sample.weights, IsEmpty());
}

TEST_F(HostRecords, FailuresAreLoggedAndKeepTheRowsBeforeThem) {
    EXPECT_FALSE(Load("unknown", {"id"}, "1"));
    // The first row has just one "m" column, which is too few for an array of arrays, but the row
    // is kept. The second throws, and the third is not loaded.
    Load("sample", {"id", "m"}, "1\t1#2\n-2\n3");
    EXPECT_THAT(mLog.TakeErrors(),
                ElementsAre("MB : bad class name unknown", "bad field config of multi array", "MB err : negative id"));
    EXPECT_EQ(Sample::Count(), 1);
    // A wrong configuration gives null, where a missing column gives an empty array.
    EXPECT_FALSE(Sample::Find(1)->memberArrays);
}

TEST_F(HostRecords, AnOutgrownCacheIsReportedButLosesNothing) {
    std::string rows;
    // Ids 0 to 200 make 201 different arrays, one more than the 200 in the message.
    for (int id = 0; id <= 200; ++id)
        rows += Format("{0}\t{0}.5#x\n", id);
    Load("sample", {"id", "weights"}, rows);
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("MB数组缓存不够用了，修改：float, 201 > 200"));
    EXPECT_THAT(*Sample::Find(200)->weights, ElementsAre(200.5f, 0));
}

TEST_F(HostRecords, GameConstantsReadAsZeroWhenMissingOrMalformed) {
    // The separator here is "*". The "x" and the empty piece in "1**2" read as 0, as does "12a" as
    // a whole, and 504 has no row.
    Load("define", {"id", "value"}, "501\t1.5*2*x\n502\t12a\n503\t25\n505\t-60\n506\t1**2");
    GameDefine::OnGameStart();
    EXPECT_THAT(mConstants.clickSize, ElementsAre(1.5f, 2, 0));
    EXPECT_EQ(mConstants.goldinit, 0);
    EXPECT_EQ(mConstants.golddaily, 25);
    EXPECT_EQ(mConstants.goldads, 0);
    EXPECT_EQ(mConstants.tapOffset, -60);
    EXPECT_THAT(GameDefine::GetIntArray(506), ElementsAre(1, 0, 2));
    EXPECT_THAT(GameDefine::GetStringArray(504), IsEmpty());
}

} // namespace
} // namespace peldram
