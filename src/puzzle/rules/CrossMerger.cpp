/*
 * Looks for answers completed by the current piece and merges the pieces that form them. For every
 * column and then every row the piece spans, it collects the fragments of all placed pieces, sorts
 * them and joins neighbours into runs. A run that equals an unsolved answer makes one piece absorb
 * the others, and the board, the merges and the answers are updated to match.
 */
#include "puzzle/rules/CrossMerger.h"

namespace peldram {

bool CrossMerger::CheckIsJigsawAnswer(const Piece& current) {
    // Measured once, before any merge can change the pieces.
    CellBox box;
    current.IncludeIn(box);
    CoCheckMergeAnswer(CrossDir::V, box.min.x, box.max.x);
    CoCheckMergeAnswer(CrossDir::H, box.min.y, box.max.y);
    return !answerlist.empty();
}

void CrossMerger::CoCheckMergeAnswer(CrossDir dir, int from, int to) {
    // Fragments are collected anew for each line, because a merge on an earlier line ends the ones
    // it used.
    for (int line = from; line <= to; ++line)
        MergeFirstAnswer(FragmentsOn(line, dir));
}

std::vector<const CrossLetter*> CrossMerger::FragmentsOn(int line, CrossDir dir) const {
    std::vector<const CrossLetter*> fragments;
    for (const Piece& piece : mPieces)
        if (piece.IsPlaced())
            piece.GetCrossLetter(line, dir, fragments);
    std::ranges::sort(fragments, CrossLetterXYSorter());
    return fragments;
}

void CrossMerger::MergeFirstAnswer(Fragments fragments) {
    if (fragments.empty())
        return;
    std::size_t first = 0;
    // A copy, since Join appends to it and the piece's own fragment must stay intact.
    CrossLetter run = *fragments.front();
    for (std::size_t i = 1; i < fragments.size(); ++i) {
        // "c", "a" and "t" grow the run to "ca" and then "cat", tested after each join. A fragment
        // that does not fit starts a new run at its own index.
        if (!run.Join(*fragments[i])) {
            first = i;
            run = *fragments[i];
        } else if (MergeIfAnswer(run, fragments.subspan(first, i - first + 1))) {
            // Stops at the first answer, because the remaining pointers may no longer be valid.
            return;
        }
    }
    // A piece may have been cut with a whole word in it.
    if (first + 1 == fragments.size())
        MergeIfAnswer(run, fragments.subspan(first));
}

bool CrossMerger::MergeIfAnswer(const CrossLetter& run, Fragments mergeinfo) {
    const CrossKeyword* answer = mAnswers.CheckIsValidAnswer(run.Cell(), run.dir, run.info);
    if (answer)
        GenerateMerge(*answer, mergeinfo);
    return answer;
}

void CrossMerger::GenerateMerge(const CrossKeyword& answer, Fragments mergeinfo) {
    // The fragments belong to the pieces, and the merge ends them.
    std::vector<Piece*> owners;
    for (const CrossLetter* fragment : mergeinfo)
        owners.push_back(&mPieces[fragment->parent->RootIndex()]);
    std::ranges::sort(owners, {}, &Piece::GetIsPrior);

    Piece& receiver = *owners.front();
    for (Piece* owner : owners) {
        // A piece that gave several fragments is listed several times, so one already absorbed is
        // skipped.
        if (owner == &receiver || owner->GetIsEmpty())
            continue;
        receiver.Absorb(*owner);
        mBoard.RootIndexReplace(owner->RootIndex(), receiver.RootIndex());
        merges.push_back({owner->RootIndex(), receiver.RootIndex()});
    }
    // The cache comes last, because fragments depend on which answers are still unsolved.
    mAnswers.Solve(answer, answerlist);
    receiver.SolveOwnWords(mAnswers, answerlist);
    receiver.CacheCrossLetter(mAnswers);
}

} // namespace peldram
