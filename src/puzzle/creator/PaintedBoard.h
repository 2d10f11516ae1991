// A crossword whose letters an author has coloured, ready to be cut: the letters of one colour make one piece. Its grid
// is the smallest that holds the words.
#pragma once

#include "puzzle/rules/CrossKeyword.h"
#include "puzzle/rules/Shuffle.h"
#include "puzzle/rules/SquareCoordinate.h"
#include "puzzle/words/WordData.h"

#include <map>

namespace peldram {

class PaintedBoard {
public:
    static constexpr int kNoLetter = -2;
    static constexpr int kUnpainted = 0;

    // Without words: a blank grid, which cuts into a level without pieces.
    explicit PaintedBoard(SquareCoordinate grid) : mGrid(grid) {}
    explicit PaintedBoard(std::vector<CrossKeyword> words);

    const SquareCoordinate& Grid() const { return mGrid; }

    // Cells are those of the words as they were passed in. Colours run from 1 to WordData::kMaxPieces.
    void Paint(BlockPoint cell, int color);
    int ColorAt(BlockPoint cell) const;

    // The level's grid, pieces and answers. A letter of no colour belongs to no piece, so a board with none painted
    // gives a level without pieces; the board refuses to play such a level. Nothing for a board without cells, or with
    // more than a level can number.
    std::optional<WordData::LEVEL> Cut(const RandomIndex& random) const;

private:
    struct Cell {
        char16_t letter = 0;
        int color = kUnpainted;
    };

    int IndexOf(BlockPoint cell) const { return mGrid.PuzzleToIndex(cell - mCorner); }
    void ConvertCutterLevel(WordData::LEVEL& level) const;
    void ConvertCutterData(WordData::LEVEL& level) const;

    SquareCoordinate mGrid;
    BlockPoint mCorner;
    std::vector<CrossKeyword> mWords;
    // The letter cells, by cell index.
    std::map<int, Cell> mLetterDic;
};

} // namespace peldram
