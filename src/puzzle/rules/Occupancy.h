// Which piece lies on each cell of the placement grid.
//
// A shape is a piece's cells in level-grid coordinates. Its root point is the placement cell of its first cell.
#pragma once

#include "puzzle/rules/SquareCoordinate.h"

#include <optional>
#include <span>
#include <vector>

namespace peldram {

struct BoardInfo {
    static constexpr int kFree = -1;

    BlockPoint point;
    // The root index of the piece that lies here or, while pieces are laid out, keeps the cell as its margin.
    int index = kFree;
};

class Occupancy {
public:
    using Shape = std::span<const BlockPoint>;

    explicit Occupancy(SquareCoordinate grid);

    const SquareCoordinate& Grid() const { return mGrid; }
    // Column by column.
    std::span<const BoardInfo> Records() const { return mRecords; }
    // The cell must lie on the grid.
    int At(BlockPoint cell) const { return mRecords[GetItemIndex(cell)].index; }

    // Whether every cell of the shape would lie on a free cell of the grid.
    bool Fits(Shape shape, BlockPoint rootPoint) const;
    // The first root point at which the shape fits, going through the rows from `start` and wrapping round. Only
    // `columns` cells of each row are tried.
    std::optional<BlockPoint> PixBlockPosition(Shape shape, BlockPoint start, int columns) const;

    // Cells off the grid are skipped.
    void Mark(Shape shape, BlockPoint rootPoint, int index);
    // Also overwrites the eight neighbours of each cell, which keeps the next piece one cell away.
    void MarkWithMargin(Shape shape, BlockPoint rootPoint, int index);

    void RootIndexReplace(int from, int to);
    void Clear();

private:
    std::size_t GetItemIndex(BlockPoint cell) const { return static_cast<std::size_t>(cell.x * mGrid.height + cell.y); }
    void Set(BlockPoint cell, int index);

    SquareCoordinate mGrid;
    std::vector<BoardInfo> mRecords;
};

} // namespace peldram
