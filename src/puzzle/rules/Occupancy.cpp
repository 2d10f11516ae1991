/*
 * Keeps one record per grid cell and answers where a shape has room. Callers test with Fits or
 * PixBlockPosition before they mark, because marking overwrites whatever is there.
 */
#include "puzzle/rules/Occupancy.h"

namespace peldram {

Occupancy::Occupancy(SquareCoordinate grid) : mGrid{std::max(grid.width, 0), std::max(grid.height, 0)} {
    mRecords.reserve(static_cast<std::size_t>(mGrid.width) * mGrid.height);
    // The order must match GetItemIndex: on a 4 x 3 grid the cell (2, 1) is record 2 * 3 + 1 = 7.
    for (int x = 0; x < mGrid.width; ++x)
        for (int y = 0; y < mGrid.height; ++y)
            mRecords.push_back({{x, y}});
}

bool Occupancy::Fits(Shape shape, BlockPoint rootPoint) const {
    return std::ranges::all_of(shape, [&](BlockPoint point) {
        const BlockPoint cell = rootPoint + (point - shape.front());
        // Contains comes first, because At does not check its cell.
        return mGrid.Contains(cell) && At(cell) == BoardInfo::kFree;
    });
}

std::optional<BlockPoint> Occupancy::PixBlockPosition(Shape shape, BlockPoint start, int columns) const {
    columns = std::min(columns, mGrid.width);
    for (int row = 0; row < mGrid.height; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Only root points wrap: from column 18 of 20, the fourth try is column 1. A shape
            // that would cross the edge is still refused by Fits.
            const BlockPoint rootPoint{(start.x + column) % mGrid.width, (start.y + row) % mGrid.height};
            if (Fits(shape, rootPoint))
                return rootPoint;
        }
    }
    return std::nullopt;
}

void Occupancy::Mark(Shape shape, BlockPoint rootPoint, int index) {
    for (const BlockPoint point : shape)
        Set(rootPoint + (point - shape.front()), index);
}

void Occupancy::MarkWithMargin(Shape shape, BlockPoint rootPoint, int index) {
    Mark(shape, rootPoint, index);
    // Marking the whole shape again, one step away in each direction, covers the neighbours of all
    // its cells.
    for (const BlockPoint neighbor : GetSquareNeighborPoints(rootPoint))
        Mark(shape, neighbor, index);
}

void Occupancy::RootIndexReplace(int from, int to) {
    for (BoardInfo& record : mRecords)
        if (record.index == from)
            record.index = to;
}

void Occupancy::Clear() {
    for (BoardInfo& record : mRecords)
        record.index = BoardInfo::kFree;
}

void Occupancy::Set(BlockPoint cell, int index) {
    // Without this test (1, -1) on a 4 x 3 grid would become record 2, which belongs to (0, 2).
    if (mGrid.Contains(cell))
        mRecords[GetItemIndex(cell)].index = index;
}

} // namespace peldram
