// A script table's description and rows, read and waiting to be packed. Each is filled by one load, which logs its
// own failure.
#pragma once

#include "tables/packed/LuaToMB.h"
#include "tables/text/RawTable.h"

namespace peldram {

class LuaToMB::RawTable {
public:
    // The description `uri` and its files, from the asset catalogue.
    bool LoadConfig(const std::string& uri);
    // `uri` only names the table in a failure's message.
    bool LoadConfig(std::string_view uri, const RawConfig& config, std::span<const Excel::LoadedFile> files);
    // A description and its one text.
    bool LoadData(std::string_view json, std::string_view text);

    const std::vector<RawField>& Fields() const { return mFields; }
    const Excel::RawRows& Rows() const { return mRows; }

private:
    RawConfig LoadJsonConfig(std::string_view json);
    void Describe(const RawConfig& config);
    void Parse(std::string_view text);

    std::vector<RawField> mFields;
    int mTitleSize = 1;
    Excel::RawRows mRows;
};

} // namespace peldram
