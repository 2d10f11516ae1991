// The answer words of the level in play, in the order of its records, and which of them are solved.
#pragma once

#include "puzzle/rules/CrossKeyword.h"

namespace peldram {

class CrossAnswers {
public:
    explicit CrossAnswers(std::vector<CrossKeyword> keywords) : mKeywords(std::move(keywords)) {}

    std::span<const CrossKeyword> Keywords() const { return mKeywords; }
    bool AreAllSolved() const;

    // The first keyword with that word.
    const CrossKeyword* GetIsCrossKeyword(LettersView word) const;
    bool CheckAnswerIsSolved(LettersView word) const;

    // The unsolved keyword that reads exactly `answer` from the level cell `start`.
    const CrossKeyword* CheckIsValidAnswer(BlockPoint start, CrossDir dir, LettersView answer) const;
    // Whether an unsolved keyword on the same line of the level contains the run.
    bool CheckIsPartingAnswer(BlockPoint start, CrossDir dir, LettersView run) const;

    // A word that a level uses twice is solved in both places at once.
    void Solve(const CrossKeyword& keyword, std::vector<CrossKeyword>& answerlist);
    // Solves the keywords that the run spells on their own cells.
    void SolveWithin(BlockPoint start, CrossDir dir, LettersView run, std::vector<CrossKeyword>& answerlist);

private:
    std::vector<CrossKeyword> mKeywords;
};

} // namespace peldram
