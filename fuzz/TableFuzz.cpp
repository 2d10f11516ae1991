// A description on the first line and a table's text behind it, read by the scripts' reader and by the host's. Every
// cell is read back, and the plain ones must be what a second reader of the format finds.

#include "support/ScriptFuzzer.h"
#include "tables/host/MBContext.h"
#include "tables/text/RawConfig.h"
#include "tables/text/RawTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>

namespace peldram {
namespace {

constexpr char kReadEveryCell[] = R"(
    local json, text = ...
    local MB = Morvid.MB
    local fields, lines, count = MB.LoadData(json, text)
    if not fields then return end
    -- A column may be called anything, and the collector would call this one.
    fields.__gc = nil
    local function walk(value)
        local meta = getmetatable(value)
        if type(value) ~= 'userdata' or not meta then return end
        tostring(value)
        for _, element in meta.__pairs(value) do
            if meta ~= MB.IdColumn then walk(element) end
        end
    end
    for key, column in pairs(fields) do
        for row = 1, count do walk((MB.Index(lines[row], key))) end
        local walked, problem = pcall(walk, column)
        assert(walked or problem == 'bad MBColumn format', problem)
    end
    local expected = ExpectedCells(json, text)
    if not expected then return end
    assert(expected.count == count, 'the second reader finds ' .. expected.count .. ' rows, the host ' .. count)
    expected.count = nil
    for position, cells in pairs(expected) do
        for row, cell in ipairs(cells) do
            local got = MB.GetCell(row - 1, fields[position])
            assert(got == cell, string.format('row %d, column %d: %q, the second reader %q', row, position,
                tostring(got), tostring(cell)))
        end
    end
)";

// A second reader of the table format, written from docs/tables.md, so that a fault of the grammar that the scripts'
// reader shares with its cell functions still shows. It reads bytes as the scripts do: cells part at TAB, rows at LF,
// CR or CR LF; a cell that begins with a quote runs to the lone quote that closes it, with "" for a quote, and what
// follows the closing quote up to the next TAB or line end still belongs to it; a NUL elsewhere ends the text.
class SecondReader {
public:
    using Row = std::vector<std::string>;

    SecondReader(std::string_view text, std::size_t columns, std::int64_t titles)
        : mText(text), mColumns(columns), mTitlesLeft(titles) {
        while (ReadCell()) {
        }
        EndRow();
    }

    std::vector<Row> rows;

private:
    // Reads the cell at mAt and what ends it; false once the text has ended.
    bool ReadCell() {
        if (mAt >= mText.size())
            return false;
        const char first = mText[mAt];
        if (first == '\0')
            return false;
        if (first != '"') {
            const std::size_t end = std::min(mText.find_first_of(std::string_view("\t\n\r\0", 4), mAt), mText.size());
            std::string cell(mText.substr(mAt, end - mAt));
            mAt = end;
            return EndCell(std::move(cell), true);
        }
        std::string cell;
        for (++mAt; mAt < mText.size(); ++mAt) {
            if (mText[mAt] == '"' && mText.substr(mAt + 1, 1) != "\"")
                break;
            cell += mText[mAt];
            mAt += mText[mAt] == '"';
        }
        // Without its closing quote the cell keeps the opening one.
        if (mAt >= mText.size())
            return EndCell('"' + cell, false);
        const std::size_t end = std::min(mText.find_first_of("\t\n\r", ++mAt), mText.size());
        cell += mText.substr(mAt, end - mAt);
        mAt = end;
        return EndCell(std::move(cell), false);
    }

    // mAt is at what follows the cell.
    bool EndCell(std::string cell, bool nulEnds) {
        if (mAt >= mText.size() || (nulEnds && mText[mAt] == '\0') || mText.substr(mAt) == "\r") {
            if (!cell.empty())
                Add(std::move(cell));
            return false;
        }
        Add(std::move(cell));
        const char separator = mText[mAt++];
        if (separator == '\t')
            return true;
        if (separator == '\r' && mAt < mText.size() && mText[mAt] == '\n')
            ++mAt;
        EndRow();
        return true;
    }

    void Add(std::string cell) {
        if (mRow.size() < mColumns)
            mRow.push_back(std::move(cell));
    }

    // The first rows are titles whatever they hold; after them a row with nothing in it is dropped.
    void EndRow() {
        if (mTitlesLeft > 0)
            --mTitlesLeft;
        else if (std::any_of(mRow.begin(), mRow.end(), [](const std::string& cell) { return !cell.empty(); }))
            rows.push_back(std::move(mRow));
        mRow.clear();
    }

    std::string_view mText;
    std::size_t mColumns;
    std::int64_t mTitlesLeft;
    std::size_t mAt = 0;
    Row mRow;
};

// An optional sign, then digits up to the first other byte, wrapping in 32 bits; "ABCD" is 0 to the scripts.
std::int32_t ScriptInteger(std::string_view cell) {
    const bool negative = cell.starts_with('-');
    if (negative || cell.starts_with('+'))
        cell.remove_prefix(1);
    std::uint32_t value = 0;
    for (; !cell.empty() && cell.front() >= '0' && cell.front() <= '9'; cell.remove_prefix(1))
        value = value * 10 + static_cast<std::uint32_t>(cell.front() - '0');
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

// A backslash and an n make a line feed.
std::string ScriptText(std::string_view cell) {
    std::string text;
    for (std::size_t at = 0; at < cell.size(); ++at) {
        const bool lineFeed = cell[at] == '\\' && cell.substr(at + 1, 1) == "n";
        text += lineFeed ? '\n' : cell[at];
        at += lineFeed;
    }
    return text;
}

// What the second reader makes of a description: the column count, the types that are compared and the title rows.
// Nothing for a description with values of other kinds than docs/tables.md names, which the builder may read its way.
struct Description {
    std::size_t columns = 0;
    std::map<std::size_t, std::string> compared;
    std::int64_t titles = 1;
};

std::optional<Description> ReadDescription(std::string_view json) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() || !root.contains("fields") || !root["fields"].is_array())
        return std::nullopt;
    Description description;
    if (root.contains("ignoreTitle")) {
        if (!root["ignoreTitle"].is_number_integer())
            return std::nullopt;
        description.titles = root["ignoreTitle"].get<std::int64_t>();
    }
    for (const nlohmann::json& field : root["fields"]) {
        const std::size_t column = description.columns++;
        if (!field.is_object() || (field.contains("type") && !field["type"].is_string()) ||
            (field.contains("ignore") && !field["ignore"].is_boolean()))
            return std::nullopt;
        const std::string type = field.value("type", "");
        if (!field.value("ignore", false) && (type == "int" || type == "string"))
            description.compared[column] = type;
    }
    return description;
}

// The rows that the second reader finds, and its "int" and "string" columns by position, each as a list of its cells;
// nil when it does not read the description.
std::optional<LuaRgsTableX> ExpectedCells(std::string_view json, std::string_view text) {
    const std::optional<Description> description = ReadDescription(json);
    if (!description)
        return std::nullopt;
    const SecondReader reader(text, description->columns, description->titles);
    const LuaRgsTableX expected;
    expected.Add("count", static_cast<int>(reader.rows.size()));
    for (const auto& [column, type] : description->compared) {
        const LuaRgsTableX cells;
        for (std::size_t row = 0; row < reader.rows.size(); ++row) {
            const std::string cell = column < reader.rows[row].size() ? reader.rows[row][column] : "";
            if (type == "int")
                cells.Add(static_cast<int>(row) + 1, ScriptInteger(cell));
            else
                cells.Add(static_cast<int>(row) + 1, ScriptText(cell));
        }
        expected.Add(static_cast<int>(column) + 1, cells);
    }
    return expected;
}

void LoadHostTables(std::string_view json, std::string_view text) {
    const Excel::LoadedFile file{"fuzzed", text};
    Excel::RawTable table;
    if (!table.LoadConfig(file.name, RawConfig::Parse(json).value_or(RawConfig()), {&file, 1}))
        return;
    for (const auto& [name, info] : MBInfoMgr::Current().infos) {
        MBContext(MBContext::Mode::FirstLoad).Load(name, table);
        MBContext(MBContext::Mode::Reload).Load(name, table);
        for (int row = 0; row < info.mTable->Count(); ++row) {
            if (!info.mTable->Item(info.mTable->At(row)->id))
                std::abort();
        }
    }
}

struct TableFuzzer {
    TableFuzzer() {
        SafeCall::Push("ExpectedCells", LuaRgsHelper::Bind(ExpectedCells));
        lua_setglobal(LuaRgsHelper::State(), "ExpectedCells");
    }

    ScriptFuzzer scripts{kReadEveryCell};
};

} // namespace
} // namespace peldram

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const peldram::TableFuzzer fuzzer;
    fuzzer.scripts.Feed(data, size);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(input.find('\n'), size);
    try {
        peldram::LoadHostTables(input.substr(0, lineEnd), input.substr(lineEnd));
    } catch (const std::exception&) {
        // Not a description.
    }
    return 0;
}
