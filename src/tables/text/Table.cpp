/*
 * Loads a described table into rows of owned strings and writes single cells back in the same
 * grammar.
 */
#include "tables/text/Table.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"

namespace peldram::Excel {

bool Table::LoadJson(const std::string& uri, const std::string& fileDir) {
    try {
        const std::string json = AssetBundleManager::ABLoadText(uri, ".json").value_or("");
        // A missing or empty description gives false without a message; only exceptions are
        // logged.
        return !json.empty() && LoadDescribed(json, fileDir);
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("MB: json to object error {0}", e.what());
        return false;
    }
}

void Table::LoadChars(std::string_view text) {
    // These views die with the function, so each cell is copied into a string.
    RawRows rows;
    ParseInto(rows, text);
    for (std::size_t row = 0; row < rows.Count(); ++row) {
        Line& line = Lines.emplace_back();
        for (const std::string_view cell : rows[row].cells)
            line.Cells.emplace_back(cell);
        // Pads a short row with absent cells, which stay distinct from cells present but empty.
        line.Cells.resize(Fields.Count());
    }
}

void Table::WriteCell(std::string& out, std::string_view text) {
    // Only a text with a separator or a quote needs quoting: a"b is written as "a""b".
    const std::string_view quote = text.find_first_of("\t\n\r\"") == text.npos ? "" : "\"";
    out += quote;
    for (const char c : text) {
        if (c != '\0')
            out.append(c == '"' ? 2 : 1, c);
    }
    out += quote;
}

} // namespace peldram::Excel
