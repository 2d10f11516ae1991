/*
 * Copies each text into heap memory that the object keeps, then lets Parser cut the copy into one
 * flat list of cells, with mRowStarts marking where each row begins.
 */
#include "tables/text/RawRows.h"

#include <algorithm>

namespace peldram::Excel {

void RawRows::Append(std::string_view text, Dialect dialect, std::size_t columns, int titleRows) {
    if (text.empty())
        return;
    mColumns = columns;
    mTitlesLeft = titleRows;
    // Growing step by step would cost more than all the rest of a large table's load.
    const auto separators = std::count_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n'; });
    mCells.reserve(mCells.size() + separators + 1);
    char* copy = static_cast<char*>(mHeap.AllocateChunk(text.size()));
    text.copy(copy, text.size());
    Parse({copy, text.size()}, dialect);
}

void RawRows::AppendText(std::string_view cell) {
    // With three columns, a row of five cells keeps its first three.
    if (mTitlesLeft <= 0 && mCells.size() - mRowStarts.back() < mColumns)
        mCells.push_back(cell);
}

void RawRows::AppendLine() {
    // Title rows are counted before blankness is tested, so a blank title row still uses one up.
    // Pushing the new start is what completes a row.
    const auto row = std::span(mCells).subspan(mRowStarts.back());
    if (mTitlesLeft > 0)
        --mTitlesLeft;
    else if (std::all_of(row.begin(), row.end(), [](std::string_view cell) { return cell.empty(); }))
        mCells.resize(mRowStarts.back());
    else
        mRowStarts.push_back(mCells.size());
}

} // namespace peldram::Excel
