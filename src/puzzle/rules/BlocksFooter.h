// The geometry that the board, its view and the level creator share. The level grid numbers the cells of a level's
// crossword; the placement grid is the larger area on which its pieces lie.
#pragma once

#include "core/Service.h"
#include "puzzle/rules/SquareCoordinate.h"

#include <array>

namespace peldram {

class BlocksFooter : public Service<BlocksFooter> {
public:
    static constexpr int width = 12;
    static constexpr int height = 14;
    static constexpr float zoom = 1;
    static constexpr float PixelSizeF = 52;

    // The level grid of the level loaded last.
    SquareCoordinate coordinate{width, height};
    // The placement grid of the level loaded last, or the creator's grid.
    SquareCoordinate initFooter{24, 16};
    // A level takes the first of these that holds all its pieces. The first is fitted to the screen.
    std::array<SquareCoordinate, 2> vaildInitFooters{{{24, 16}, {24, 18}}};
};

} // namespace peldram
