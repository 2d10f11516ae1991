// Arranges words into a crossword by a depth-first search. Each word crosses one that came before it, so the order of
// the words decides which layout is found, and whether one is.
#pragma once

#include "puzzle/rules/CrossKeyword.h"
#include "puzzle/rules/SquareCoordinate.h"

namespace peldram {

// A way to place a word: its letter number `order` on the cell (x, y).
struct CrossPoint {
    int y = 0;
    int x = 0;
    int order = 0;
    CrossDir dir = CrossDir::H;

    bool operator==(const CrossPoint&) const = default;
    BlockPoint Start() const { return Advance({x, y}, dir, -order); }
};

class LayoutSearch {
public:
    // The first layout, or none. An empty list has none, nor has a list with an empty word.
    static std::vector<CrossKeyword> Find(std::span<const std::string> words, SquareCoordinate grid);

private:
    static constexpr char16_t kFree = 0;

    LayoutSearch(std::span<const std::string> words, SquareCoordinate grid);

    bool SetBoard(std::size_t n);
    std::vector<CrossPoint> GetStartPos(std::size_t n) const;
    bool CheckNeighbor(LettersView word, const CrossPoint& candidate) const;
    bool CheckNeighborLetter(LettersView word, int order, BlockPoint cell, CrossDir dir) const;
    int CheckNeighborCount(BlockPoint cell) const;
    // Cells outside the grid read as free.
    char16_t At(BlockPoint cell) const { return mGrid.Contains(cell) ? mLetters[mGrid.PuzzleToIndex(cell)] : kFree; }
    void Write(const CrossKeyword& entry, int change);

    SquareCoordinate mGrid;
    std::vector<CrossKeyword> mEntries;
    // There is one grid for the whole search. A cell counts the words on it, so that a word can be lifted off again.
    Letters mLetters;
    std::vector<int> mWordCounts;
};

} // namespace peldram
