/*
 * Loads a table's columns and rows, either from a description in the assets or from a config and
 * files already in memory, and indexes the rows by id. Both loaders turn exceptions into a logged
 * error and false.
 */
#include "tables/text/RawTable.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "tables/text/CellValues.h"

#include <algorithm>

namespace peldram::Excel {

bool RawTable::LoadJson(const std::string& uri, const std::string& fileDir) {
    try {
        const auto json = AssetBundleManager::ABLoadText(uri, ".json");
        if (!json)
            throw std::runtime_error("there is no such description");
        return LoadDescribed(*json, fileDir);
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("failed load table : {0}\n{1}", uri, e.what());
        return false;
    }
}

bool RawTable::LoadConfig(std::string_view fileUri, const RawConfig& config, std::span<const LoadedFile> files) {
    try {
        Fields = FieldSet::FromConfig(config);
        // Stops at the first file that fails; rows of the files before it stay in the table.
        return std::all_of(files.begin(), files.end(), [&](const LoadedFile& f) { return LoadBytes(f.bytes, f.name); });
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("failed load table : {0}, {1}", fileUri, e.what());
        return false;
    }
}

RawTable::Dict::Dict(const RawTable& table) {
    // Columns taken from a title line have no names, so such a table gives an empty index.
    const int idColumn = Field::FindField(table.Fields.Fields, "id");
    if (idColumn < 0)
        return;
    for (std::size_t row = 0; row < table.Rows().Count(); ++row) {
        const RawLine line = table.Rows()[row];
        // The first row with a given id wins. The stored line is a span into the table's cells, so
        // the index must be rebuilt after another load.
        mItems.emplace(ParseInt(line.GetText(idColumn)), line);
    }
}

std::optional<RawLine> RawTable::Dict::Get(int id) const {
    const auto found = mItems.find(id);
    return found == mItems.end() ? std::nullopt : std::optional(found->second);
}

} // namespace peldram::Excel
