/*
 * Converts between cell coordinates and board space; WorldToCells undoes PuzzleToWorld, and its
 * callers choose how to round.
 */
#include "puzzle/rules/SquareCoordinate.h"

#include "puzzle/rules/BlocksFooter.h"

namespace peldram {

float SquareCoordinate::SizeX() {
    return BlocksFooter::zoom * BlocksFooter::PixelSizeF;
}

BlockPoint SquareCoordinate::WorldToPuzzle(Vector3 position) const {
    const Vector2 cells = WorldToCells(position);
    return {RoundToInt(cells.x), RoundToInt(cells.y)};
}

// Whole numbers fall on cell centres, so flooring picks the nearest centre at or to the left of
// the position, and at or above it.
BlockPoint SquareCoordinate::Floor_WorldToPuzzle(Vector3 position) const {
    const Vector2 cells = WorldToCells(position);
    return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

// In a 12 by 14 grid, cell (0, 0) has its centre 5.5 cells left of the origin and 6.5 above it.
Vector3 SquareCoordinate::PuzzleToWorld(float x, float y) const {
    return {SizeX() * (x - width * 0.5f + 0.5f), SizeY() * (height * 0.5f - y - 0.5f), 0};
}

Vector3 SquareCoordinate::PuzzleToWorld(BlockPoint point) const {
    return PuzzleToWorld(static_cast<float>(point.x), static_cast<float>(point.y));
}

Vector2 SquareCoordinate::WorldToCells(Vector3 position) const {
    return {position.x / SizeX() + width * 0.5f - 0.5f, height * 0.5f - position.y / SizeY() - 0.5f};
}

} // namespace peldram
