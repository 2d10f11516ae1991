// A rectangular grid of cells. Cells are numbered row by row, and in board space the grid is centred on the origin
// with y pointing up.
#pragma once

#include "core/Math.h"
#include "puzzle/rules/BlockPoint.h"

namespace peldram {

struct SquareCoordinate {
    int width = 12;
    int height = 14;

    bool operator==(const SquareCoordinate&) const = default;

    static float SizeX();
    static float SizeY() { return SizeX(); }

    bool Contains(BlockPoint point) const {
        return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
    }

    BlockPoint IndexToPuzzle(int index) const { return {index % width, index / width}; }
    int PuzzleToIndex(int x, int y) const { return x + y * width; }
    int PuzzleToIndex(BlockPoint point) const { return PuzzleToIndex(point.x, point.y); }

    // The cell whose centre is nearest.
    BlockPoint WorldToPuzzle(Vector3 position) const;
    BlockPoint Floor_WorldToPuzzle(Vector3 position) const;

    // The centre of the cell.
    Vector3 PuzzleToWorld(float x, float y) const;
    Vector3 PuzzleToWorld(BlockPoint point) const;

private:
    Vector2 WorldToCells(Vector3 position) const;
};

} // namespace peldram
