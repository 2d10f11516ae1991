/*
 * Finds a crossword layout by trying placements and taking them back. Find checks the input and
 * starts SetBoard at word 0; SetBoard takes the candidates that GetStartPos gathers and
 * CheckNeighbor passes, writes one on the grid and recurses to the next word. All depths share
 * `mLetters` and `mWordCounts`, so a Write of +1 whose branch fails has to be undone by a Write of
 * -1.
 */
#include "puzzle/creator/LayoutSearch.h"

#include "core/UTF8.h"

namespace peldram {

std::vector<CrossKeyword> LayoutSearch::Find(std::span<const std::string> words, SquareCoordinate grid) {
    // Sides of zero or less must stop here, because the constructor uses their product as the
    // length of `mLetters`.
    if (grid.width <= 0 || grid.height <= 0 || std::ranges::any_of(words, &std::string::empty))
        return {};
    LayoutSearch search(words, grid);
    if (!search.SetBoard(0))
        return {};
    return std::move(search.mEntries);
}

LayoutSearch::LayoutSearch(std::span<const std::string> words, SquareCoordinate grid)
    : mGrid(grid), mLetters(grid.width * grid.height, kFree), mWordCounts(mLetters.size()) {
    for (const std::string& word : words)
        mEntries.push_back({.info = ToUtf16(word)});
}

// Places word n and all after it. When that fails the grid is as it was.
bool LayoutSearch::SetBoard(std::size_t n) {
    if (n == mEntries.size())
        return true;
    CrossKeyword& entry = mEntries[n];
    // The list is complete before the first Write, and each failed try restores the grid, so the
    // candidates stay valid for the whole loop.
    for (const CrossPoint& candidate : GetStartPos(n)) {
        entry.x = candidate.Start().x;
        entry.y = candidate.Start().y;
        entry.dir = candidate.dir;
        Write(entry, +1);
        if (SetBoard(n + 1))
            return true;
        Write(entry, -1);
    }
    return false;
}

std::vector<CrossPoint> LayoutSearch::GetStartPos(std::size_t n) const {
    const Letters& word = mEntries[n].info;
    std::vector<CrossPoint> candidates;
    // A placement that crosses two letters is found from both, and trying it again could only fail again.
    const auto isNew = [&](const CrossPoint& point) {
        return n == 0 || std::ranges::none_of(candidates, [&](const CrossPoint& other) {
                   return other.dir == point.dir && other.Start() == point.Start();
               });
    };
    // The first word has nothing to cross, so its letter 0 is tried on each free cell. A later
    // word is anchored on equal letters already on the grid: "cat" with its "a" (order 1) on cell
    // (4, 2), going across, starts at (3, 2).
    const int orders = n == 0 ? 1 : mEntries[n].Length();
    for (int order = 0; order < orders; ++order) {
        const char16_t anchor = n == 0 ? kFree : word[order];
        for (auto index = mLetters.find(anchor); index != Letters::npos; index = mLetters.find(anchor, index + 1)) {
            const BlockPoint cell = mGrid.IndexToPuzzle(static_cast<int>(index));
            for (const CrossDir dir : {CrossDir::H, CrossDir::V}) {
                const CrossPoint point{cell.y, cell.x, order, dir};
                if (CheckNeighbor(word, point) && isNew(point))
                    candidates.push_back(point);
            }
        }
    }
    return candidates;
}

bool LayoutSearch::CheckNeighbor(LettersView word, const CrossPoint& candidate) const {
    int takenInARow = 0;
    for (int i = 0; i < std::ssize(word); ++i) {
        const BlockPoint cell = Advance(candidate.Start(), candidate.dir, i);
        // Counts letters already on the grid that the word would cover without a gap; two on end
        // are accepted, a third rejects the placement.
        takenInARow = At(cell) == kFree ? 0 : takenInARow + 1;
        if (!mGrid.Contains(cell) || takenInARow > 2 || !CheckNeighborLetter(word, i, cell, candidate.dir))
            return false;
    }
    return true;
}

// A word must not run beside another, nor continue one end to end.
bool LayoutSearch::CheckNeighborLetter(LettersView word, int order, BlockPoint cell, CrossDir dir) const {
    const bool isFirst = order == 0;
    const bool isLast = order + 1 == std::ssize(word);
    const char16_t before = At(Advance(cell, dir, -1));
    const char16_t after = At(Advance(cell, dir, 1));
    // The word being tested is not on the grid yet, so these neighbours belong to words placed
    // earlier.
    const int neighbors = CheckNeighborCount(cell);

    // On a taken cell the letters must agree. Crossing a column in its middle gives two
    // neighbours, above and below, which is allowed; a letter just before the word's start or just
    // after its end is not.
    if (At(cell) != kFree)
        return At(cell) == word[order] && neighbors <= 2 && !(isFirst && before != kFree) &&
               !(isLast && after != kFree);
    // A free cell may touch one letter only if that letter lies on the word's own path and fits.
    // For "cat" laid across an existing "a", the cell of "c" has that "a" after it, which equals
    // word[1].
    if (neighbors == 1)
        return (!isLast && after == word[order + 1]) || (!isFirst && before == word[order - 1]);
    return neighbors == 0;
}

int LayoutSearch::CheckNeighborCount(BlockPoint cell) const {
    int count = 0;
    for (const BlockPoint side : {BlockPoint(-1, 0), BlockPoint(1, 0), BlockPoint(0, -1), BlockPoint(0, 1)})
        count += At(cell + side) != kFree;
    return count;
}

void LayoutSearch::Write(const CrossKeyword& entry, int change) {
    for (int i = 0; i < entry.Length(); ++i) {
        const int index = mGrid.PuzzleToIndex(entry.Cell(i));
        mWordCounts[index] += change;
        // At a crossing the count falls from 2 to 1 when a word is lifted off, so the letter
        // stays. Writing this entry's letter there is harmless, since CheckNeighborLetter accepted
        // the crossing only for equal letters.
        mLetters[index] = mWordCounts[index] > 0 ? entry.info[i] : kFree;
    }
}

} // namespace peldram
