// Tab-separated text as views into its files, with no string made per cell. The host's records are read from these.
#pragma once

#include "tables/text/Reader.h"

namespace peldram::Excel {

// A table's text file that is already in memory.
struct LoadedFile {
    std::string_view name;
    std::string_view bytes;
};

class RawTable final : public Reader {
public:
    class Dict;

    // Reads the description `uri` and each of its files from `fileDir`.
    bool LoadJson(const std::string& uri, const std::string& fileDir);

    // `fileUri` only names the table in a failure's message.
    bool LoadConfig(std::string_view fileUri, const RawConfig& config, std::span<const LoadedFile> files);

    const RawRows& Rows() const { return mRows; }

private:
    void LoadChars(std::string_view text) override { ParseInto(mRows, text); }

    RawRows mRows;
};

// Finds a table's rows by its "id" column. Without that column it finds nothing.
class RawTable::Dict {
public:
    explicit Dict(const RawTable& table);

    std::optional<RawLine> Get(int id) const;

private:
    std::map<int, RawLine> mItems;
};

} // namespace peldram::Excel
