// The rows of a table's text files, with every cell a view into a private copy of its file. Titles, empty rows and
// cells beyond the last column are dropped here, for the host's readers and the scripts' alike.
#pragma once

#include "core/memory/TinyNativeHeap.h"
#include "tables/text/Parser.h"

#include <vector>

namespace peldram::Excel {

// A row may have fewer cells than the table has columns.
struct RawLine {
    std::span<const std::string_view> cells;

    // Empty for a cell that the row does not have.
    std::string_view GetText(std::size_t column) const { return column < cells.size() ? cells[column] : ""; }
};

class RawRows final : private Parser {
public:
    // Adds the rows of one file. `text` is left as it is, so several tables may read the same file.
    void Append(std::string_view text, Dialect dialect, std::size_t columns, int titleRows);

    std::size_t Count() const { return mRowStarts.size() - 1; }

    // Valid until the next Append.
    RawLine operator[](std::size_t row) const {
        return {{mCells.data() + mRowStarts[row], mCells.data() + mRowStarts[row + 1]}};
    }

private:
    void AppendText(std::string_view cell) override;
    void AppendLine() override;

    TinyNativeHeap mHeap;
    std::vector<std::string_view> mCells;
    // Positions in mCells; the last one starts the row being read.
    std::vector<std::size_t> mRowStarts{0};
    std::size_t mColumns = 0;
    int mTitlesLeft = 0;
};

} // namespace peldram::Excel
