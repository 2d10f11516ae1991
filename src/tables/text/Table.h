// Tab-separated text as rows of strings, for small tables that code reads once and walks.
#pragma once

#include "tables/text/Reader.h"

namespace peldram::Excel {

struct Line {
    // One slot per column; absent where the row ended early.
    std::vector<std::optional<std::string>> Cells;

    // An absent cell reads as empty. Throws for a column that the table does not have.
    std::string Item(std::size_t idx) const { return Cells.at(idx).value_or(""); }
};

class Table final : public Reader {
public:
    // Reads the description `uri` and each of its files from `fileDir`.
    bool LoadJson(const std::string& uri, const std::string& fileDir);

    // Throws for a row that the table does not have.
    const Line& Item(std::size_t idx) const { return Lines.at(idx); }

    // Appends `text` to `out` in a form that reads back as one cell. NULs are left out.
    static void WriteCell(std::string& out, std::string_view text);

    std::vector<Line> Lines;

private:
    void LoadChars(std::string_view text) override;
};

} // namespace peldram::Excel
