/*
 * Builds a level's pieces, deals them in root index order, lays them out on the placement grid and
 * carries a move from TakeUp to Drop or PutBack. Pieces keep their own root points, and the
 * occupancy is a shared map of taken cells that ShiftPieces rebuilds from them. Merged pieces are
 * emptied but stay in the list, so a root index remains a valid position. After a drop with
 * answers, GenerateFitPixBlock refills the board from the queue.
 */
#include "puzzle/rules/JigsawBoard.h"

#include "core/UTF8.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/rules/LevelCheck.h"

#include <numeric>
#include <utility>

namespace peldram {
namespace {

// With a keep count of 3 and 10 pieces, Easy gives 3, Normal 4 and Hard 10.
int FitCount(const WordData::LEVEL& level, CrossFitMode mode) {
    int count = level.keepcount;
    if (mode == CrossFitMode::Hard)
        count = level.blockcount;
    else if (mode == CrossFitMode::Normal)
        count = std::min(level.blockcount, level.keepcount + 1);
    // One piece alone has nothing to join.
    return count < 2 ? WordData::kDefaultKeepCount : count;
}

} // namespace

// The level is checked while the members are initialised, so the body can index with its numbers.
// The initialisers read mCurrentLevel, because the parameter has been moved from by then.
JigsawBoard::JigsawBoard(WordData::LEVEL level, CrossFitMode mode, std::span<const SquareCoordinate> candidates)
    : mCurrentLevel(std::move(level)),
      mCrossAnswerInfos(CheckPlayableLevel(mCurrentLevel)),
      mCrossFitCount(FitCount(mCurrentLevel, mode)) {
    for (int i = 0; i < mCurrentLevel.blockcount; ++i)
        mPieces.emplace_back(i, LevelGrid(), mCurrentLevel.level[i], ToUtf16(mCurrentLevel.letterinfo[i]));
    // Each cached run points to its piece, so this waits until mPieces has stopped growing; a
    // reallocation would leave those pointers stale.
    for (Piece& piece : mPieces)
        piece.CacheCrossLetter(mCrossAnswerInfos);
    ChooseGrid(candidates);
    GeneratePixBlock();
}

int JigsawBoard::GetRealCount() const {
    return static_cast<int>(std::ranges::count(DealtPieces(), false, &Piece::GetIsEmpty));
}

// Merged pieces have no cells left, so a cell they brought is found in the piece that absorbed
// them. A cell still in the queue gives null.
const Piece* JigsawBoard::PieceAt(BlockPoint levelCell) const {
    for (const Piece& piece : DealtPieces())
        if (piece.Find(levelCell))
            return &piece;
    return nullptr;
}

CellBox JigsawBoard::PlacedBox() const {
    CellBox box;
    for (const Piece& piece : DealtPieces())
        if (piece.IsPlaced())
            piece.IncludeIn(box);
    return box;
}

// Swaps the last entry with a random one, count - 1 times. With three pieces and the draws 0 and
// 1, the order goes from 0 1 2 to 2 1 0 and then 2 0 1. `random` must return an index below its
// argument; it is not called for fewer than two pieces.
std::vector<int> JigsawBoard::FadeInOrder(const RandomIndex& random) const {
    const int count = static_cast<int>(mDealtCount);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 1; i < count; ++i)
        std::swap(order.back(), order[random(count)]);
    return order;
}

bool JigsawBoard::TakeUp(int rootIndex) {
    if (mHeld || rootIndex < 0 || rootIndex >= std::ssize(Dealt()) || mPieces[rootIndex].GetIsEmpty())
        return false;
    mHeld = &mPieces[rootIndex];
    // Frees the piece's cells, so that it may land partly on its old place. Its root point stays,
    // and PutBack needs that to restore it.
    mHeld->RemoveLastPosition(mInitInfos);
    return true;
}

void JigsawBoard::PutBack() {
    Piece* piece = std::exchange(mHeld, nullptr);
    if (piece && piece->IsPlaced())
        piece->CheckInitValidRootPosition(mInitInfos, piece->GetVec2());
}

JigsawBoard::DropResult JigsawBoard::Drop(BlockPoint cell) {
    // With nothing held there is no snap cell either, and the drop ends without landing.
    const auto snapCell = CheckCurrentRootValidPosition(cell);
    if (!snapCell) {
        PutBack();
        return {};
    }
    Piece& piece = *std::exchange(mHeld, nullptr);
    piece.CheckInitValidRootPosition(mInitInfos, *snapCell);

    // The merger gets the dealt pieces from the first one on, so positions in its span equal root
    // indices, and the queue takes no part.
    CrossMerger merger(Dealt(), mInitInfos, mCrossAnswerInfos);
    merger.CheckIsJigsawAnswer(piece);
    return {true, std::move(merger.answerlist), std::move(merger.merges)};
}

// An index out of range gives no cells, and so does a level that lists none. One cell outside the
// dealt pieces discards the whole answer.
std::vector<BlockPoint> JigsawBoard::HintCells(std::size_t keywordIndex) const {
    if (keywordIndex >= mCurrentLevel.answerdic.size())
        return {};
    std::vector<BlockPoint> cells;
    for (const int index : mCurrentLevel.answerdic[keywordIndex]) {
        cells.push_back(LevelGrid().IndexToPuzzle(index));
        if (!PieceAt(cells.back()))
            return {};
    }
    return cells;
}

void JigsawBoard::CenterPieces() {
    PutBack();
    if (const CellBox box = PlacedBox(); !box.IsEmpty()) {
        // A corner at (4, 3) and a box that starts at (2, 5) differ by (2, -2), which is clamped
        // to (2, 0).
        const BlockPoint shift = CenteredCorner(box) - box.min;
        ShiftPieces({std::max(shift.x, 0), std::max(shift.y, 0)});
    }
}

const Piece* JigsawBoard::CenterLastPiece() {
    PutBack();
    const auto dealt = Dealt();
    const auto last = std::find_if(dealt.rbegin(), dealt.rend(), std::mem_fn(&Piece::IsPlaced));
    if (last == dealt.rend())
        return nullptr;
    const BlockPoint corner = CenteredCorner(PlacedBox());
    mInitInfos.Clear();
    // Adding the first cell puts every level cell c at c + corner. With a first cell of (2, 0) and
    // a corner of (5, 4) the root point is (7, 4); the corner alone would put the piece two
    // columns too far left.
    last->CheckInitValidRootPosition(mInitInfos, last->Points().front() + corner);
    return &*last;
}

void JigsawBoard::ClearPieces() {
    // A held piece is simply let go, since it is emptied with the others.
    mHeld = nullptr;
    for (Piece& piece : Dealt())
        piece.SwitchToEmpty();
    mInitInfos.Clear();
}

// Each trial replaces the grid, so the last one stays when none fits. No candidates at all leaves
// the grid empty.
void JigsawBoard::ChooseGrid(std::span<const SquareCoordinate> candidates) {
    for (int i = 0; i < std::ssize(candidates) && !mFittingCandidate; ++i) {
        mInitInfos = Occupancy(candidates[i]);
        if (IsVaildInitPosition())
            mFittingCandidate = i;
    }
    // Removes the marks of the trial; the trial gave the pieces themselves no root points.
    mInitInfos.Clear();
}

// Tries all the pieces at once, each with its margin.
bool JigsawBoard::IsVaildInitPosition() {
    for (const int number : mCurrentLevel.index) {
        const auto shape = mPieces[number].Points();
        const auto rootPoint = mInitInfos.PixBlockPosition(shape, {0, 0}, PlacementGrid().width);
        if (!rootPoint)
            return false;
        mInitInfos.MarkWithMargin(shape, *rootPoint, number);
    }
    return true;
}

// Takes as many pieces from the queue as the board is short of.
std::span<Piece> JigsawBoard::Deal() {
    const std::size_t first = mDealtCount;
    // With a fit count of 4 and 2 pieces left after merges, 2 more are dealt, or fewer if the
    // queue runs out. The clamp to 0 keeps a negative number out of the unsigned sum.
    mDealtCount = std::min(mPieces.size(), first + std::max(mCrossFitCount - GetRealCount(), 0));
    return Dealt().subspan(first);
}

void JigsawBoard::GeneratePixBlock() {
    Deal();
    // The narrow pass keeps the pieces within one screen; only what is left over goes further out.
    for (const int columns : {BlocksFooter::width, PlacementGrid().width}) {
        for (Piece& piece : Dealt()) {
            if (piece.IsPlaced())
                continue;
            // A piece that finds no room in either pass stays dealt but unplaced.
            if (const auto rootPoint = mInitInfos.PixBlockPosition(piece.Points(), {0, 0}, columns))
                piece.SetInitValidPosition(mInitInfos, *rootPoint);
        }
    }
    // A fresh layout starts in the corner, so this centres it.
    if (const CellBox box = PlacedBox(); !box.IsEmpty())
        ShiftPieces(CenteredCorner(box) - box.min);
}

int JigsawBoard::GenerateFitPixBlock() {
    // Taken before Deal raises the dealt count, so it ends where the fresh pieces begin.
    const auto older = Dealt();
    const auto fresh = Deal();
    if (fresh.empty())
        return 0;
    // Between moves the board has no margins, so they are marked again to keep the new pieces a
    // cell away. A margin may overwrite the index of a touching piece; that does no harm, because
    // the search only asks whether a cell is free.
    for (Piece& piece : older)
        if (piece.IsPlaced())
            piece.SetInitValidPosition(mInitInfos, piece.GetVec2());
    for (Piece& piece : fresh)
        if (const auto rootPoint = PixBlockPosition2(piece))
            piece.SetInitValidPosition(mInitInfos, *rootPoint);
    // A shift of zero moves nothing but marks the plain cells again, without the margins.
    ShiftPieces({0, 0});
    return static_cast<int>(fresh.size());
}

// Starting at the corner of what lies there keeps a new piece near the player's eye. A handler of the drop's answers
// may have cleared the board, and then the grid's own corner serves.
std::optional<BlockPoint> JigsawBoard::PixBlockPosition2(const Piece& current) const {
    const CellBox placed = PlacedBox();
    const BlockPoint start = placed.IsEmpty() ? BlockPoint(0, 0) : placed.min;
    return mInitInfos.PixBlockPosition(current.Points(), start, PlacementGrid().width);
}

// The snap cell: the cell itself or else its first neighbour at which the held piece fits.
std::optional<BlockPoint> JigsawBoard::CheckCurrentRootValidPosition(BlockPoint cell) const {
    if (!mHeld)
        return std::nullopt;
    if (mHeld->IsValidPosition(mInitInfos, cell))
        return cell;
    for (const BlockPoint neighbor : GetSquareNeighborPoints(cell))
        if (mHeld->IsValidPosition(mInitInfos, neighbor))
            return neighbor;
    return std::nullopt;
}

// Marks the board afresh, which also drops the margins.
void JigsawBoard::ShiftPieces(BlockPoint shift) {
    // Everything is freed before the first piece is marked, since a shifted piece may cover cells
    // that another one has yet to leave.
    mInitInfos.Clear();
    for (Piece& piece : Dealt())
        if (piece.IsPlaced())
            piece.CheckInitValidRootPosition(mInitInfos, piece.GetVec2() + shift);
}

// A width of 20 and an extent of 7 give column 6. A box larger than the grid gives 0 instead of a
// negative corner.
BlockPoint JigsawBoard::CenteredCorner(const CellBox& box) const {
    const BlockPoint extent = box.max - box.min;
    return {std::max((PlacementGrid().width - extent.x) / 2, 0), std::max((PlacementGrid().height - extent.y) / 2, 0)};
}

} // namespace peldram
