/*
 * Holds a piece as level cells with a parallel list of letters, both in reading order, and derives
 * from them the runs that the answer check compares. Moving a piece changes only its root point
 * and the board's marks, while absorbing another changes cells and letters. The cached runs don't
 * follow such a change by themselves, so CacheCrossLetter has to run again after Absorb.
 */
#include "puzzle/rules/Piece.h"

namespace peldram {
namespace {

// Row first, then column: (5, 0) comes before (0, 1). Find and Absorb search by this order.
bool ComesBefore(BlockPoint a, BlockPoint b) {
    return std::pair(a.y, a.x) < std::pair(b.y, b.x);
}

} // namespace

Piece::Piece(int rootIndex, SquareCoordinate levelGrid, std::span<const std::uint8_t> cells, Letters letters)
    : mRootIndex(rootIndex), mLevelGrid(levelGrid), mLetters(std::move(letters)) {
    // The cells are not sorted here, so they must arrive in ascending order, as the level check
    // demands.
    for (const int cell : cells)
        mInitPoints.push_back(levelGrid.IndexToPuzzle(cell));
}

std::optional<std::size_t> Piece::Find(BlockPoint levelCell) const {
    const auto found = std::ranges::lower_bound(mInitPoints, levelCell, ComesBefore);
    if (found == mInitPoints.end() || *found != levelCell)
        return std::nullopt;
    return found - mInitPoints.begin();
}

void Piece::IncludeIn(CellBox& box) const {
    for (const BlockPoint point : mInitPoints)
        box.Include(point + GetOffset());
}

bool Piece::IsValidPosition(const Occupancy& board, BlockPoint rootPoint) const {
    return board.Fits(mInitPoints, rootPoint);
}

// Doesn't test for room. With isSet false it frees the cells but still records the root point.
void Piece::CheckInitValidRootPosition(Occupancy& board, BlockPoint rootPoint, bool isSet) {
    mRootPoint = rootPoint;
    board.Mark(mInitPoints, rootPoint, isSet ? mRootIndex : BoardInfo::kFree);
}

void Piece::SetInitValidPosition(Occupancy& board, BlockPoint rootPoint, bool isSet) {
    mRootPoint = rootPoint;
    board.MarkWithMargin(mInitPoints, rootPoint, isSet ? mRootIndex : BoardInfo::kFree);
}

void Piece::RemoveLastPosition(Occupancy& board) const {
    board.RootIndexReplace(mRootIndex, BoardInfo::kFree);
}

void Piece::Absorb(Piece& other) {
    for (std::size_t i = 0; i < other.mInitPoints.size(); ++i) {
        const auto place = std::ranges::lower_bound(mInitPoints, other.mInitPoints[i], ComesBefore);
        // The letter goes in first, because inserting the cell invalidates `place`.
        mLetters.insert(place - mInitPoints.begin(), 1, other.mLetters[i]);
        mInitPoints.insert(place, other.mInitPoints[i]);
    }
    other.SwitchToEmpty();
}

void Piece::SwitchToEmpty() {
    mInitPoints.clear();
    mLetters.clear();
    mCrossInfos.clear();
}

// Reads the runs afresh instead of from the cache, so it also works straight after Absorb.
void Piece::SolveOwnWords(CrossAnswers& answers, std::vector<CrossKeyword>& answerlist) const {
    for (const CrossLetter& run : Runs())
        answers.SolveWithin(run.Cell(), run.dir, run.info, answerlist);
}

void Piece::CacheCrossLetter(const CrossAnswers& answers) {
    mCrossInfos = Runs();
    std::erase_if(mCrossInfos,
                  [&](const CrossLetter& run) { return !answers.CheckIsPartingAnswer(run.Cell(), run.dir, run.info); });
}

// The pointers lead into the cache and go stale when it is rebuilt or cleared.
void Piece::GetCrossLetter(int line, CrossDir dir, std::vector<const CrossLetter*>& list) const {
    for (const CrossLetter& fragment : mCrossInfos)
        if (fragment.dir == dir && LineOf(fragment.GetPoint(), dir) == line)
            list.push_back(&fragment);
}

std::vector<CrossLetter> Piece::Runs() const {
    std::vector<CrossLetter> runs;
    for (const BlockPoint start : mInitPoints) {
        for (const CrossDir dir : {CrossDir::H, CrossDir::V}) {
            // A cell with a neighbour before it lies inside a run that has its own start. Three
            // cells side by side thus give one horizontal run and three vertical runs of one
            // letter.
            if (Find(Advance(start, dir, -1)))
                continue;
            Letters letters;
            for (BlockPoint cell = start; const auto order = Find(cell); cell = Advance(cell, dir, 1))
                letters += mLetters[*order];
            runs.push_back({start.x, start.y, dir, std::move(letters), this});
        }
    }
    return runs;
}

} // namespace peldram
