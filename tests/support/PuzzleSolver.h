// Plays a board by its rules, one move at a time, and makes levels to play. The moves can be made on the rules
// directly or, with BoardDriver, through the pointer.
#pragma once

#include "puzzle/rules/JigsawBoard.h"

#include <random>

namespace peldram {

struct PuzzleMove {
    int rootIndex = 0;
    // Where the piece's anchor is to go.
    BlockPoint rootPoint;
};

// Lets the held piece go and refills the board, as the board controller does around its answer feedback.
JigsawBoard::DropResult DropAndRefill(JigsawBoard& board, BlockPoint cell);

// A move toward the first unsolved word whose letters are all dealt, as near the middle as there is room. Nothing when
// the level is cleared or stuck.
std::optional<PuzzleMove> NextMove(const JigsawBoard& board);

// Makes such moves until there are none. True when the level is then cleared.
bool Solve(JigsawBoard& board);

RandomIndex DrawFrom(std::mt19937& source);

// A level from its answers and a picture of its pieces, rows separated by "/": in "112/..2/..2" the digits are colours,
// continued by a, b, c for 10, 11, 12.
WordData::LEVEL MakeLevel(std::string_view answerinfo, std::string_view colors, int keepcount = 3);

// Laid out by the creator's search from a few short words that share most of their letters, and cut anyhow: pieces may
// be single letters, whole words or in several parts.
WordData::LEVEL MakeRandomLevel(std::mt19937& source);

} // namespace peldram
