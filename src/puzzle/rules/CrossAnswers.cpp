/*
 * Looks up answer words and marks them solved. Solving one word can solve others: its twins
 * elsewhere, and shorter words lying inside those twins, so Solve and SolveWithin call each other.
 * Only the isSolved flags change, never the list itself, so pointers and references to keywords
 * stay valid throughout.
 */
#include "puzzle/rules/CrossAnswers.h"

namespace peldram {
namespace {

bool IsOpenOnLine(const CrossKeyword& keyword, BlockPoint cell, CrossDir dir) {
    return !keyword.isSolved && keyword.dir == dir && LineOf(keyword.Cell(), dir) == LineOf(cell, dir);
}

} // namespace

// Also true for a level without keywords.
bool CrossAnswers::AreAllSolved() const {
    return std::ranges::all_of(mKeywords, &CrossKeyword::isSolved);
}

const CrossKeyword* CrossAnswers::GetIsCrossKeyword(LettersView word) const {
    const auto found = std::ranges::find(mKeywords, word, &CrossKeyword::info);
    return found != mKeywords.end() ? &*found : nullptr;
}

bool CrossAnswers::CheckAnswerIsSolved(LettersView word) const {
    const CrossKeyword* keyword = GetIsCrossKeyword(word);
    return keyword && keyword->isSolved;
}

const CrossKeyword* CrossAnswers::CheckIsValidAnswer(BlockPoint start, CrossDir dir, LettersView answer) const {
    for (const CrossKeyword& keyword : mKeywords)
        if (!keyword.isSolved && keyword.dir == dir && keyword.Cell() == start && keyword.info == answer)
            return &keyword;
    return nullptr;
}

bool CrossAnswers::CheckIsPartingAnswer(BlockPoint start, CrossDir dir, LettersView run) const {
    return std::ranges::any_of(mKeywords, [&](const CrossKeyword& keyword) {
        // Only the line is compared, not the place along it, so a run can match while lying on
        // other cells than the keyword's.
        return IsOpenOnLine(keyword, start, dir) && keyword.info.find(run) != Letters::npos;
    });
}

// The flags are set before anything else, so the nested calls skip these words and the recursion
// ends. `keyword` is told apart from its twins by address, so it should be an element of
// mKeywords, not a copy.
void CrossAnswers::Solve(const CrossKeyword& keyword, std::vector<CrossKeyword>& answerlist) {
    for (CrossKeyword& other : mKeywords)
        if (other.info == keyword.info)
            other.isSolved = true;
    answerlist.push_back(keyword);

    // A twin counts as solved without being put together, so a word inside it would never get its turn.
    std::vector<CrossKeyword> unannounced;
    // The words found here are marked solved, but their list is dropped and the caller's
    // answerlist does not receive them.
    for (const CrossKeyword& twin : mKeywords)
        if (&twin != &keyword && twin.info == keyword.info)
            SolveWithin(twin.Cell(), twin.dir, twin.info, unannounced);
}

void CrossAnswers::SolveWithin(BlockPoint start, CrossDir dir, LettersView run, std::vector<CrossKeyword>& answerlist) {
    for (const CrossKeyword& keyword : mKeywords) {
        if (!IsOpenOnLine(keyword, start, dir))
            continue;
        // Not only the whole run: the creator may lay "ate" over "at".
        const int skipped = PlaceInLine(keyword.Cell() - start, dir);
        // With the run "heart" from column 2 and the keyword "art" at column 4, skipped is 2 and
        // the rest, "art", matches. The range test must come first, because substr throws for a
        // start beyond the end.
        if (skipped >= 0 && skipped < std::ssize(run) && run.substr(skipped).starts_with(keyword.info))
            Solve(keyword, answerlist);
    }
}

} // namespace peldram
