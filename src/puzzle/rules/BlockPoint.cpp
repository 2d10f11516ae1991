/*
 * Grid arithmetic behind BlockPoint: clamped offsets, distance, compass direction and hexagon
 * neighbours.
 */
#include "puzzle/rules/BlockPoint.h"

#include "core/Format.h"

namespace peldram {

void BlockPoint::SetFromOffset(BlockPoint P1, BlockPoint P2, int Min, int Max) {
    const BlockPoint offset = P1 - P2;
    *this = {offset.x, offset.y, Min, Max};
}

std::string BlockPoint::ToString() const {
    return Format("[{0},{1}]", x, y);
}

float BlockPoint::DistanceTo(BlockPoint P2) const {
    const BlockPoint offset = *this - P2;
    return std::hypot(static_cast<float>(offset.x), static_cast<float>(offset.y));
}

BlockPoint::CardinalDirection BlockPoint::DirectionTo(BlockPoint P2) const {
    using enum CardinalDirection;
    // Rows run from north to south because y grows downward. From (5,2) against (3,7) the offset
    // (2,-5) is clamped to (1,-1), which reads row 0, column 2: NE.
    constexpr CardinalDirection kCompass[3][3] = {{NW, N, NE}, {W, None, E}, {SW, S, SE}};
    BlockPoint step;
    step.SetFromOffset(*this, P2, -1, 1);
    return kCompass[step.y + 1][step.x + 1];
}

std::array<BlockPoint, 6> GetHexaNeighborPoints(BlockPoint point) {
    const auto [x, y] = point;
    // The side neighbours lie in rows lower - 1 and lower: 4 and 5 for (3,4), but 3 and 4 for
    // (2,4).
    const int lower = y + (x & 1);
    return {{{x - 1, lower}, {x - 1, lower - 1}, {x + 1, lower}, {x + 1, lower - 1}, {x, y + 1}, {x, y - 1}}};
}

} // namespace peldram
