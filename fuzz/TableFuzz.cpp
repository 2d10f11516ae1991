// A description on the first line and a table's text behind it, read by the scripts' reader and by the host's. Every
// cell is read back; plain ones are compared with the unpacked rows.

#include "support/ScriptFuzzer.h"
#include "tables/host/MBContext.h"
#include "tables/packed/RawTable.h"
#include "tables/text/CellValues.h"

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
    for position, cells in pairs(PlainCells(json, text)) do
        assert(#cells == count)
        for row, cell in ipairs(cells) do assert(MB.GetCell(row - 1, fields[position]) == cell) end
    end
)";

// The "int" and "string" columns by position, each as a list of its cells.
LuaRgsTableX PlainCells(std::string_view json, std::string_view text) {
    LuaToMB::RawTable table;
    table.LoadData(json, text);
    LuaRgsTableX columns;
    for (std::size_t column = 0; column < table.Fields().size(); ++column) {
        const RawField& field = table.Fields()[column];
        if (field.ignore || (field.type != "int" && field.type != "string"))
            continue;
        const LuaRgsTableX cells;
        for (int row = 0; row < static_cast<int>(table.Rows().Count()); ++row) {
            const std::string_view cell = table.Rows()[row].GetText(column);
            if (field.type == "int")
                cells.Add(row + 1, Excel::ParseDecimal(cell));
            else
                cells.Add(row + 1, Excel::Parser::MakeNewline(cell));
        }
        columns.Add(static_cast<int>(column) + 1, cells);
    }
    return columns;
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
        SafeCall::Push("PlainCells", LuaRgsHelper::Bind(PlainCells));
        lua_setglobal(LuaRgsHelper::State(), "PlainCells");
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
