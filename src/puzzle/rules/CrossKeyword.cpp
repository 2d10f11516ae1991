/*
 * Converts between a level's answer text and its list of keywords. Parsing checks each record and
 * gives up on the whole text at the first broken one, since the exception leaves the loop.
 * Formatting writes the same four fields back; the solved flags are not stored, so parsed keywords
 * start unsolved.
 */
#include "puzzle/rules/CrossKeyword.h"

#include "core/Format.h"
#include "core/Text.h"
#include "core/UTF8.h"
#include "puzzle/rules/SquareCoordinate.h"
#include "puzzle/words/WordData.h"

namespace peldram {
namespace {

CrossKeyword ParseRecord(std::string_view record) {
    // Only builds the error; the caller throws it.
    const auto broken = [&](std::string_view remedy) {
        return LevelError(Format("the answer record \"{0}\" needs {1}", record, remedy));
    };
    const auto fields = Split(record, WordData::kFieldSeparator);
    // Fields after the fourth are ignored.
    if (fields.size() < 4)
        throw broken("four fields: row, column, direction and word");

    // The text puts the row first, while a keyword starts with x, the column: "2,5,H,cat" gives x
    // = 5 and y = 2.
    const auto row = ParseNumber<int>(fields[0]);
    const auto column = ParseNumber<int>(fields[1]);
    constexpr SquareCoordinate kReach{WordData::kMaxCells, WordData::kMaxCells};
    if (!row || !column || !kReach.Contains({*column, *row}))
        throw broken("a row and a column from 0 to 255");
    if (fields[2] != "H" && fields[2] != "V")
        throw broken("the direction H or V");
    if (fields[3].empty())
        throw broken("a word");
    return {*column, *row, fields[2] == "H" ? CrossDir::H : CrossDir::V, ToUtf16(fields[3])};
}

} // namespace

std::string CrossKeyword::Word() const {
    return ToUtf8(info);
}

std::vector<CrossKeyword> ParseAnswerLayout(std::string_view answerinfo) {
    std::vector<CrossKeyword> keywords;
    if (!answerinfo.empty())
        for (const std::string_view record : Split(answerinfo, WordData::kListSeparator))
            keywords.push_back(ParseRecord(record));
    return keywords;
}

std::string FormatAnswerLayout(std::span<const CrossKeyword> keywords) {
    std::string text;
    for (const CrossKeyword& keyword : keywords) {
        if (!text.empty())
            text += WordData::kListSeparator;
        // These commas must agree with kFieldSeparator, by which ParseRecord splits, and the row
        // must stay ahead of the column.
        text += Format("{0},{1},{2},{3}", keyword.y, keyword.x, keyword.dir == CrossDir::H ? "H" : "V", keyword.Word());
    }
    return text;
}

} // namespace peldram
