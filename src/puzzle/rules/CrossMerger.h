// The answer check of one drop. It reads the columns and rows that the dropped piece covers, and merges the pieces
// whose fragments join into an answer.
#pragma once

#include "puzzle/rules/Piece.h"

namespace peldram {

class CrossMerger {
public:
    // A piece's position in `pieces` is its root index.
    CrossMerger(std::span<Piece> pieces, Occupancy& board, CrossAnswers& answers)
        : mPieces(pieces), mBoard(board), mAnswers(answers) {}

    // Whether any answer was found.
    bool CheckIsJigsawAnswer(const Piece& current);

    struct Merge {
        int absorbed = 0;
        int receiver = 0;
    };

    // What the check did, in order.
    std::vector<CrossKeyword> answerlist;
    std::vector<Merge> merges;

private:
    using Fragments = std::span<const CrossLetter* const>;

    void CoCheckMergeAnswer(CrossDir dir, int from, int to);
    std::vector<const CrossLetter*> FragmentsOn(int line, CrossDir dir) const;
    void MergeFirstAnswer(Fragments fragments);
    bool MergeIfAnswer(const CrossLetter& run, Fragments mergeinfo);
    void GenerateMerge(const CrossKeyword& answer, Fragments mergeinfo);

    std::span<Piece> mPieces;
    Occupancy& mBoard;
    CrossAnswers& mAnswers;
};

} // namespace peldram
