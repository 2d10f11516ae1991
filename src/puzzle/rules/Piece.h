// One piece as the rules see it: lettered cells of the level grid, and where they lie on the placement grid.
// BoxWidgetRoot is its picture.
#pragma once

#include "puzzle/rules/CrossAnswers.h"
#include "puzzle/rules/CrossLetter.h"
#include "puzzle/rules/Occupancy.h"

#include <cstdint>

namespace peldram {

class Piece {
public:
    // The cell indices ascend, and there is one letter for each.
    Piece(int rootIndex, SquareCoordinate levelGrid, std::span<const std::uint8_t> cells, Letters letters);

    int RootIndex() const { return mRootIndex; }
    // The level cells, row by row. The first is the anchor.
    std::span<const BlockPoint> Points() const { return mInitPoints; }
    const Letters& CellLetters() const { return mLetters; }
    int CellIndex(std::size_t order) const { return mLevelGrid.PuzzleToIndex(mInitPoints[order]); }
    // Where in Points() a level cell is.
    std::optional<std::size_t> Find(BlockPoint levelCell) const;

    // A piece that was merged into another stays behind without cells, so that root indices keep their meaning.
    bool GetIsEmpty() const { return mInitPoints.empty(); }
    // The anchor's cell index. The piece with the lowest receives the others in a merge.
    int GetIsPrior() const { return CellIndex(0); }

    // False for an empty piece and for one that has found no room yet.
    bool IsPlaced() const { return mRootPoint && !GetIsEmpty(); }
    // The root point: the placement cell of the anchor.
    BlockPoint GetVec2() const { return mRootPoint.value_or(kUnplaced); }
    // From level cells to placement cells.
    BlockPoint GetOffset() const { return GetVec2() - mInitPoints.front(); }
    void IncludeIn(CellBox& box) const;

    bool IsValidPosition(const Occupancy& board, BlockPoint rootPoint) const;
    // Both store the root point. The first marks the cells, the second also a margin round them.
    void CheckInitValidRootPosition(Occupancy& board, BlockPoint rootPoint, bool isSet = true);
    void SetInitValidPosition(Occupancy& board, BlockPoint rootPoint, bool isSet = true);
    void RemoveLastPosition(Occupancy& board) const;

    // Takes over the other piece's cells. Both lie at the same offset, and the other's anchor comes later.
    void Absorb(Piece& other);
    void SwitchToEmpty();

    // Solves the words that the piece spells by itself.
    void SolveOwnWords(CrossAnswers& answers, std::vector<CrossKeyword>& answerlist) const;
    // Finds the piece's fragments anew. They point back at it, so from here on the piece must not move in memory.
    void CacheCrossLetter(const CrossAnswers& answers);
    // Appends the fragments that lie on one row (H) or column (V) of the placement grid.
    void GetCrossLetter(int line, CrossDir dir, std::vector<const CrossLetter*>& list) const;

    static constexpr BlockPoint kUnplaced{-100, -100};

private:
    // Every maximal straight run of letters, in the order of their first cells.
    std::vector<CrossLetter> Runs() const;

    int mRootIndex;
    SquareCoordinate mLevelGrid;
    std::vector<BlockPoint> mInitPoints;
    Letters mLetters;
    std::optional<BlockPoint> mRootPoint;
    std::vector<CrossLetter> mCrossInfos;
};

} // namespace peldram
