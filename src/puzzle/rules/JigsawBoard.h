// One level in play: all the rules of the game, and nothing that draws. Anagram shows what happens here.
//
// Between moves the occupancy holds the cells of the placed pieces and nothing else; a held piece is off the board.
#pragma once

#include "puzzle/rules/CrossMerger.h"
#include "puzzle/rules/Shuffle.h"
#include "puzzle/words/WordData.h"

namespace peldram {

// How many pieces lie on the board at a time: the level's keep count, one more (Normal), or all of them (Hard).
enum class CrossFitMode : std::uint8_t { None, Easy, Normal, Hard };

class JigsawBoard {
public:
    // Checks the level, takes the first of the candidate grids that has room for all its pieces (or else the last), and
    // lays out the first pieces. Throws LevelError.
    JigsawBoard(WordData::LEVEL level, CrossFitMode mode, std::span<const SquareCoordinate> candidates);
    JigsawBoard(const JigsawBoard&) = delete;
    JigsawBoard& operator=(const JigsawBoard&) = delete;

    const WordData::LEVEL& Level() const { return mCurrentLevel; }
    SquareCoordinate LevelGrid() const { return {mCurrentLevel.width, mCurrentLevel.height}; }
    const SquareCoordinate& PlacementGrid() const { return mInitInfos.Grid(); }
    // Which candidate was taken; nothing when none had room.
    std::optional<int> FittingCandidate() const { return mFittingCandidate; }
    const Occupancy& Cells() const { return mInitInfos; }
    const CrossAnswers& Answers() const { return mCrossAnswerInfos; }
    // How many pieces the board keeps dealt.
    int GetFitCount() const { return mCrossFitCount; }

    // By root index. Pieces are dealt in this order, so those on the board come first and the queue follows.
    std::span<const Piece> Pieces() const { return mPieces; }
    std::span<const Piece> DealtPieces() const { return Pieces().first(mDealtCount); }
    // The dealt pieces that have not been merged away.
    int GetRealCount() const;
    // The dealt piece that holds a level cell.
    const Piece* PieceAt(BlockPoint levelCell) const;
    CellBox PlacedBox() const;
    // The order in which the dealt pieces appear.
    std::vector<int> FadeInOrder(const RandomIndex& random) const;

    // False when the piece is not on the board or another is held already.
    bool TakeUp(int rootIndex);
    const Piece* Held() const { return mHeld; }
    // Ends the move without an answer check.
    void PutBack();

    struct DropResult {
        // When false there was no room, and the piece is back where it was.
        bool hasLanded = false;
        std::vector<CrossKeyword> answerlist;
        std::vector<CrossMerger::Merge> merges;
    };

    // Lets the held piece go with its anchor over a placement cell, and solves and merges what it joins. The board
    // stays short of the merged pieces until GenerateFitPixBlock, so that whoever hears of the answers first, such as
    // a handler of the clear, sees the board as the drop left it.
    DropResult Drop(BlockPoint cell);
    // After a drop that found answers: deals as many pieces as the merges took away, and places them beside the
    // others. Returns how many there are; the last so many of DealtPieces() are new.
    int GenerateFitPixBlock();

    // The level cells of an answer as the level lists them, when they are all on the board; else none.
    std::vector<BlockPoint> HintCells(std::size_t keywordIndex) const;

    // These three put a held piece back first.
    // Moves the placed pieces toward the middle of the grid, but only ever right or down: pieces that lie beyond the
    // middle stay where they are.
    void CenterPieces();
    // Brings the finished crossword, which is the last placed piece, to the middle, and frees every other cell.
    const Piece* CenterLastPiece();
    // Takes the dealt pieces off the board.
    void ClearPieces();

private:
    std::span<Piece> Dealt() { return std::span(mPieces).first(mDealtCount); }

    void ChooseGrid(std::span<const SquareCoordinate> candidates);
    bool IsVaildInitPosition();
    std::span<Piece> Deal();
    void GeneratePixBlock();
    std::optional<BlockPoint> PixBlockPosition2(const Piece& current) const;
    std::optional<BlockPoint> CheckCurrentRootValidPosition(BlockPoint cell) const;
    void ShiftPieces(BlockPoint shift);
    BlockPoint CenteredCorner(const CellBox& box) const;

    WordData::LEVEL mCurrentLevel;
    CrossAnswers mCrossAnswerInfos;
    int mCrossFitCount;
    std::vector<Piece> mPieces;
    std::size_t mDealtCount = 0;
    Occupancy mInitInfos{{0, 0}};
    std::optional<int> mFittingCandidate;
    Piece* mHeld = nullptr;
};

} // namespace peldram
