/*
 * Checks how tab-separated text is split into cells and rows, and how numbers, tables and
 * localized texts are read from it. The grammar tests run the parser over a byte buffer and
 * compare its callbacks, written out as one string, under the two dialects. The later tests load
 * short literal texts and look at rows, columns, absent cells and failures. Each test builds its
 * own objects, so none relies on another having run.
 */
#include "support/LogCapture.h"
#include "tables/packed/LuaToMB.h"
#include "tables/text/CellValues.h"
#include "tables/text/LocalizedTexts.h"
#include "tables/text/RawTable.h"
#include "tables/text/Table.h"

#include <gmock/gmock.h>

namespace peldram {
namespace {

using namespace std::string_view_literals;
using Excel::Dialect;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes each cell in brackets and each row end as a slash.
struct Transcript final : Excel::Parser {
    void AppendText(std::string_view cell) override { out += "[" + std::string(cell) + "]"; }
    void AppendLine() override { out += "/"; }

    std::string out;
};

std::string Transcribe(std::string_view text, Dialect dialect) {
    // The copy holds the text's bytes and no terminator, so a parser that counted on a null after
    // the end would read outside the buffer.
    std::vector<char> exact(text.begin(), text.end());
    Transcript transcript;
    transcript.Parse(exact, dialect);
    return transcript.out;
}

TEST(TableGrammar, BothDialectsSplitTextAlike) {
    // The end of the text also ends a row, so a final \n leaves a bare slash. An empty last cell
    // is dropped at the end of the text but kept before a \n: "a\t" gives [a]/ and "a\t\n" gives
    // [a][]//. A quote has meaning only as a cell's first character, and one that is never closed
    // stays in the cell as text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "/"},
        {"a\tb\r\nc\td", "[a][b]/[c][d]/"},
        {"a\rb\n\rc\n", "[a]/[b]/[]/[c]//"},
        {"a\t\r", "[a]/"},
        {"a\t\n", "[a][]//"},
        {"a\t", "[a]/"},
        {"a\v\fb", "[a\v\fb]/"},
        {"\"x\"\"y\"\tz", "[x\"y][z]/"},
        {"\"a\tb\nc\"\r\nd", "[a\tb\nc]/[d]/"},
        {"\"ab\"cd\t\"a\"b\"c", "[abcd][ab\"c]/"},
        {"x\"y\"", "[x\"y\"]/"},
        {"\"ab\"\"c", "[\"ab\"c]/"},
        {"a\t\"", "[a][\"]/"},
        {"\"\"\t\"\"", "[]/"},
        {"\"a\0b\"\tc"sv, "[a\0b][c]/"sv},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Transcribe(text, Dialect::Host), expected);
        EXPECT_EQ(Transcribe(text, Dialect::Script), expected);
    }
}

TEST(TableGrammar, TheDialectsDifferAboutNul) {
    // Outside quotes a null ends the text for Script, while Host keeps it as a character; after a
    // closing quote it is the other way round. In the third case the null makes Script take the \r
    // for the last character, so no second row appears.
    const struct {
        std::string_view text, host, script;
    } cases[] = {
        {"a\0b\tc"sv, "[a\0b][c]/"sv, "[a]/"},
        {"a\t\0b"sv, "[a][\0b]/"sv, "[a]/"},
        {"a\t\r\0b"sv, "[a][]/[\0b]/"sv, "[a]/"},
        {"\"a\"b\0c\td"sv, "[ab]/", "[ab\0c][d]/"sv},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Transcribe(c.text, Dialect::Host), c.host);
        EXPECT_EQ(Transcribe(c.text, Dialect::Script), c.script);
    }
}

TEST(TableGrammar, AWrittenCellReadsBack) {
    std::string text;
    for (const std::string_view cell : {"plain"sv, ""sv, "\"a\"\tb\r\n"sv, "n\0ul"sv}) {
        Excel::Table::WriteCell(text, cell);
        text += '\t';
    }
    // The null in the last cell does not survive the round trip, and the tab written after that
    // cell adds no empty one.
    EXPECT_EQ(Transcribe(text, Dialect::Host), "[plain][][\"a\"\tb\r\n][nul]/");
}

TEST(CellValues, OnlyTheHostReadsFourCharacterCodes) {
    // Digits win over codes, so "12ab" is 12, and larger numbers wrap: 4294967301 is 2^32 + 5. A
    // code counts characters, not bytes, and combines their code points by OR: in "A12中" the low
    // half is 0x3200 | 0x4E2D = 0x7E2D.
    const struct {
        std::string_view cell;
        int host, script;
    } cases[] = {
        {"", 0, 0},
        {"1234", 1234, 1234},
        {"-500", -500, -500},
        {"+7", 7, 7},
        {"12ab", 12, 12},
        {" 5", 0, 0},
        {"4294967301", 5, 5},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"ABCD", 0x41424344, 0},
        {"a123", 0x61313233, 0},
        {"ABCDE", 0, 0},
        {"é123", static_cast<int>(0xE9313233), 0},
        {"A12中", 0x41317E2D, 0},
        {"€123", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Excel::ParseInt(c.cell), c.host) << c.cell;
        EXPECT_EQ(Excel::ParseDecimal(c.cell), c.script) << c.cell;
    }
}

TEST(CellValues, ALongMayHaveSpacesAmongItsDigits) {
    EXPECT_EQ(LuaToMB::ParseLong("-9 223 372 036 854 775 808"), INT64_MIN);
    EXPECT_EQ(LuaToMB::ParseLong("+12x3"), 12);
}

TEST(ExcelTable, TakesItsColumnsFromTheTitleAndDropsWhatIsEmptyOrExtra) {
    Excel::Table table;
    // Three title cells fix the width, so "d" is cut off and the row with nothing but a fourth
    // cell counts as empty. The second load appends to the same rows.
    ASSERT_TRUE(table.LoadBytes("1\t2\t3\na\tb\tc\td\n\t\t\tonly extra\n\ne\n"));
    ASSERT_TRUE(table.LoadBytes("\nf\t\tg"));

    ASSERT_EQ(table.Lines.size(), 3u);
    EXPECT_THAT(table.Item(0).Cells, ElementsAre("a", "b", "c"));
    // A cell that the row never reaches is nullopt, whereas one that is present but empty, as in
    // the next row, is "".
    EXPECT_THAT(table.Item(1).Cells, ElementsAre("e", std::nullopt, std::nullopt));
    EXPECT_THAT(table.Item(2).Cells, ElementsAre("f", "", "g"));
    EXPECT_THROW(table.Item(3), std::out_of_range);
    EXPECT_THROW(table.Item(0).Item(3), std::out_of_range);
}

TEST(ExcelTable, TextThatIsNotUtf8IsAFailure) {
    LogRouter router;
    LogCapture log;
    // The byte FF cannot occur in UTF-8, and E4 B8 begins a three-byte character, so the second
    // text goes wrong only at its very end.
    for (const char* text : {"title\ngood\nb\xFF d\n", "title\ncut off \xE4\xB8"}) {
        EXPECT_FALSE(Excel::Table().LoadBytes(text, "mb/names"));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("mb/names is not valid UTF-8")));
    }
}

TEST(ExcelRawTable, FindsColumnsByNameAndRowsById) {
    const RawConfig config =
        RawConfig::ParseNames(R"({"fields":[{"name":"a"},{"name":"id"},{"name":"a"}],"files":[]})");
    const Excel::LoadedFile files[] = {{"one", "title\nx\t3\n"}, {"two", "title\ny\t8\tz"}};
    Excel::RawTable table;
    ASSERT_TRUE(table.LoadConfig("t", config, files));

    // A name may belong to several columns, so the lookup gives a list; the last "a" is the third
    // column, index 2.
    EXPECT_EQ(table.Fields.Item("a")->back().Index, 2);
    EXPECT_EQ(table.Fields.Item(""), nullptr);
    EXPECT_THROW(table.Fields.Item("b"), std::out_of_range);
    const Excel::RawTable::Dict dict(table);
    // Rows of both files are found through the "id" column, and a short row keeps just the cells
    // it has.
    EXPECT_THAT(dict.Get(3)->cells, ElementsAre("x", "3"));
    EXPECT_EQ(dict.Get(8)->GetText(2), "z");
    EXPECT_FALSE(dict.Get(0));
}

TEST(LocalizedTexts, TheSecondTextIsLaidOverTheFirst) {
    const auto texts =
        LocalizedTexts::LoadTexts("ok\t好\nkept\ta\\nb\\x\tnote\n\tno key\nbare\n", "ok\tOK\na.b\tdotted");
    EXPECT_EQ(texts.Find("ok"), "OK");
    // The "ui." prefix is taken off before the lookup, the two characters \n become a line break,
    // and the unknown escape \x stays as written.
    EXPECT_EQ(texts.Find("ui.kept"), "a\nb\\x");
    EXPECT_EQ(texts.Find("ui.a.b"), "dotted");
    // A key without a text gives nullopt, but an unknown key comes back as it was asked for,
    // prefix included. The row with an empty key is not found either.
    EXPECT_EQ(texts.Find("ui.bare"), std::nullopt);
    EXPECT_EQ(texts.Find("ui.unknown"), "ui.unknown");
    EXPECT_EQ(texts.Find("ui."), "ui.");
}

} // namespace
} // namespace peldram
