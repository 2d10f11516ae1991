// A cell of a grid: x counts columns to the right, y counts rows downward.
#pragma once

#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace peldram {

struct BlockPoint {
    enum class CardinalDirection { None = -1, N, NE, E, SE, S, SW, W, NW };

    static const BlockPoint Empty;

    int x = 0;
    int y = 0;

    constexpr BlockPoint() = default;
    constexpr BlockPoint(int X, int Y) : x(X), y(Y) {}
    constexpr BlockPoint(int X, int Y, int Min, int Max)
        : x(X > Max ? Max : std::max(X, Min)), y(Y > Max ? Max : std::max(Y, Min)) {}

    void Set(BlockPoint P2) { *this = P2; }
    void Set(int X, int Y) { *this = {X, Y}; }
    void SetFromOffset(BlockPoint P1, BlockPoint P2) { *this = P1 - P2; }
    void SetFromOffset(BlockPoint P1, BlockPoint P2, int Min, int Max);

    bool operator==(const BlockPoint&) const = default;
    // These wrap, because a pointer far off the board saturates the cell under it.
    constexpr BlockPoint operator+(BlockPoint o) const { return {WrappingAdd(x, o.x), WrappingAdd(y, o.y)}; }
    constexpr BlockPoint operator-(BlockPoint o) const { return {WrappingSub(x, o.x), WrappingSub(y, o.y)}; }

    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    float DistanceTo(BlockPoint P2) const;
    bool Adjacent(BlockPoint P2) const { return DistanceTo(P2) == 1; }
    // The side of P2 on which this point lies.
    CardinalDirection DirectionTo(BlockPoint P2) const;
};

inline constexpr BlockPoint BlockPoint::Empty{};

// W, E, S, N, NW, SW, NE, SE: the order in which a dropped piece looks for room.
constexpr std::array<BlockPoint, 8> GetSquareNeighborPoints(BlockPoint point) {
    std::array<BlockPoint, 8> points{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    for (BlockPoint& neighbor : points)
        neighbor = point + neighbor;
    return points;
}

// On a grid of hexagons whose odd columns sit half a cell lower.
std::array<BlockPoint, 6> GetHexaNeighborPoints(BlockPoint point);

// The smallest rectangle around some cells, both corners included.
struct CellBox {
    BlockPoint min{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    BlockPoint max{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

    void Include(BlockPoint cell) {
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
    }

    bool IsEmpty() const { return min.x > max.x; }
    int Columns() const { return IsEmpty() ? 0 : max.x - min.x + 1; }
    int Rows() const { return IsEmpty() ? 0 : max.y - min.y + 1; }
};

} // namespace peldram
