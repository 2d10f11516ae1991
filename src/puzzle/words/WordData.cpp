/*
 * Turns the text of a level file into LEVEL records and back, and splits table cells into the word
 * lists of a VOCAB. The JSON library finds from_json and to_json by their names, so Deserialize
 * and Serialize never call them directly. Numbers and cell lists go through readers that throw
 * LevelError, which Deserialize wraps in a message of its own. The cell lists are JSON text inside
 * a JSON string and are therefore parsed a second time.
 */
#include "puzzle/words/WordData.h"

#include "core/Format.h"
#include "core/Text.h"
#include "core/settings/JsonHelper.h"

#include <algorithm>

namespace peldram::WordData {
namespace {

// Json, in this namespace, is the level file.
using JsonValue = peldram::Json;

std::vector<std::string> SplitCell(std::string_view cell, char separator) {
    const auto parts = Split(cell, separator);
    return {parts.begin(), parts.end()};
}

// The JSON library would wrap a number that does not fit.
template <class T>
T ReadNumber(const JsonValue& value) {
    using Limits = std::numeric_limits<T>;
    // The range is tested before the conversion: as a byte, 300 is refused here, where narrowing
    // would give 44. A number written as 3.0 is refused too, since the library holds it as
    // floating point.
    if (!value.is_number_integer() || value.get<double>() < Limits::min() || value.get<double>() > Limits::max())
        throw LevelError(
            Format("expected a whole number from {0} to {1}, not {2}", Limits::min(), Limits::max(), value.dump()));
    return value.get<T>();
}

const JsonValue& RequireArray(const JsonValue& value) {
    if (!value.is_array())
        throw LevelError(Format("expected an array, not {0}", value.dump()));
    return value;
}

std::vector<std::uint8_t> ReadBytes(const JsonValue& numbers) {
    std::vector<std::uint8_t> bytes;
    for (const JsonValue& number : RequireArray(numbers))
        bytes.push_back(ReadNumber<std::uint8_t>(number));
    return bytes;
}

CellLists ReadCellLists(const std::string& text) {
    // An absent key arrives as empty text and means no lists. It must not reach the parser,
    // because empty text is not valid JSON.
    if (text.empty())
        return {};
    const JsonValue grid = JsonHelper::Parse(text);
    CellLists lists;
    for (const JsonValue& cells : RequireArray(grid))
        lists.push_back(ReadBytes(cells));
    return lists;
}

} // namespace

void from_json(const JsonValue& json, LEVEL& level) {
    // An absent number reads as 0, but a value of the wrong kind, null included, throws.
    const auto number = [&](const char* name) { return ReadNumber<int>(json.value(name, JsonValue(0))); };
    const auto texts = [&](const char* name) { return json.value(name, std::vector<std::string>()); };
    level = {.key = json.value("key", ""),
             .num = number("num"),
             .width = number("width"),
             .height = number("height"),
             .blockcount = number("blockcount"),
             .keepcount = number("keepcount"),
             .index = ReadBytes(json.value("index", JsonValue::array())),
             .level = ReadCellLists(json.value("data", "")),
             .letterinfo = texts("letterinfo"),
             .answerinfo = json.value("answerinfo", ""),
             .answerdic = ReadCellLists(json.value("data2", "")),
             .complimentKeywordSave = texts("complimentKeywordSave")};
    std::ranges::sort(level.index);
}

// The cell lists are dumped to text first, the form that ReadCellLists expects: the lists 0, 1 and
// 2 become the string "[[0,1],[2]]". No lists at all become "[]", which reads back as none.
void to_json(JsonValue& json, const LEVEL& level) {
    json = {{"key", level.key},
            {"num", level.num},
            {"width", level.width},
            {"height", level.height},
            {"blockcount", level.blockcount},
            {"keepcount", level.keepcount},
            {"index", level.index},
            {"data", JsonValue(level.level).dump()},
            {"letterinfo", level.letterinfo},
            {"answerinfo", level.answerinfo},
            {"data2", JsonValue(level.answerdic).dump()},
            {"complimentKeywordSave", level.complimentKeywordSave}};
}

std::vector<LEVEL> Json::Deserialize(std::string_view newJson) {
    try {
        return JsonHelper::GetJsonArray<LEVEL>(newJson);
    } catch (const std::exception& e) {
        // Parser errors and the readers' own LevelError both end here, so a caller has one type to
        // catch.
        throw LevelError(Format("the level file is broken: {0}", e.what()));
    }
}

std::string Json::Serialize(const std::vector<LEVEL>& levels) {
    return JsonHelper::Serialize(levels, true);
}

VOCAB::VOCAB(std::string_view lettersCell, std::string_view answersCell, std::string_view meaningsCell)
    : keyword(lettersCell),
      letters(SplitCell(lettersCell, kFieldSeparator)),
      answers(SplitCell(answersCell, kListSeparator)),
      chinese(SplitCell(meaningsCell, kListSeparator)) {}

// Answers are compared as stored, so only lower-case ones can match. Meanings pair with answers by
// position and may run short: with the answers cat|act and a single meaning, ACT is found at
// position 1, past the last meaning, and gets none.
std::optional<std::string> VOCAB::MeaningOf(std::string_view word) const {
    const std::size_t position = std::ranges::find(answers, ToLower(word)) - answers.begin();
    if (position == answers.size() || position >= chinese.size() || chinese[position].empty())
        return std::nullopt;
    return chinese[position];
}

void PACKAGE::Renumber() {
    for (int i = 0; i < GetCount(); ++i)
        levels[i].num = i;
}

// The pointer leads into vocabs and is good only until that vector changes.
const VOCAB* PACKAGE::FindVocab(int index) const {
    return index >= 0 && index < std::ssize(vocabs) && vocabs[index] ? &*vocabs[index] : nullptr;
}

} // namespace peldram::WordData
