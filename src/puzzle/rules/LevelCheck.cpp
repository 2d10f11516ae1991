#include "puzzle/rules/LevelCheck.h"

#include "core/Format.h"
#include "core/UTF8.h"
#include "puzzle/rules/SquareCoordinate.h"

#include <algorithm>

namespace peldram {
namespace {

using WordData::LEVEL;
// By cell index; nothing where no piece has a cell.
using LetterGrid = std::vector<std::optional<char16_t>>;

template <class... Args>
void Require(bool holds, std::string_view fault, const Args&... args) {
    if (!holds)
        throw LevelError(Format(fault, args...));
}

void CheckCells(const LEVEL& level, const WordData::CellLists& lists) {
    for (const auto& cells : lists)
        for (const int cell : cells)
            Require(cell < level.width * level.height, "cell {0} lies outside the level's grid", cell);
}

void CheckPieceLists(const LEVEL& level) {
    const auto count = level.level.size();
    Require(count <= WordData::kMaxPieces, "the level has {0} pieces; {1} is the most", count, WordData::kMaxPieces);
    for (const std::size_t piece : level.index)
        Require(piece < count, "\"index\" names piece {0}, but the level has {1} pieces", piece, count);
    if (count == 0)
        return;
    Require(level.width > 0 && level.height > 0 && level.width <= WordData::kMaxCells / level.height,
            "the level's grid is {0} x {1}; it needs 1 to {2} cells", level.width, level.height, WordData::kMaxCells);
    CheckCells(level, level.level);
}

LetterGrid SpellPieces(const LEVEL& level) {
    LetterGrid grid(level.width * level.height);
    for (std::size_t piece = 0; piece < level.level.size(); ++piece) {
        const auto& cells = level.level[piece];
        const Letters letters = ToUtf16(level.letterinfo[piece]);
        Require(!cells.empty(), "piece {0} has no cells", piece);
        Require(std::ranges::is_sorted(cells), "the cells of piece {0} must be listed in ascending order", piece);
        Require(letters.size() == cells.size(), "piece {0} has {1} cells but {2} letters", piece, cells.size(),
                letters.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Require(!grid[cells[i]], "cell {0} is used twice", cells[i]);
            grid[cells[i]] = letters[i];
        }
    }
    return grid;
}

// The first cell of the keyword at which the pieces do not spell it.
std::optional<BlockPoint> FindMisspelling(const LEVEL& level, const LetterGrid& letters, const CrossKeyword& keyword) {
    const SquareCoordinate grid{level.width, level.height};
    for (int i = 0; i < keyword.Length(); ++i) {
        const BlockPoint cell = keyword.Cell(i);
        if (!grid.Contains(cell) || letters[grid.PuzzleToIndex(cell)] != keyword.info[i])
            return cell;
    }
    return std::nullopt;
}

// Solving a word solves every answer of that word, so a repeated one needs no pieces of its own: only a word that the
// pieces spell nowhere makes the level one that cannot be finished.
void CheckSpelling(const LEVEL& level, const LetterGrid& letters, const std::vector<CrossKeyword>& keywords) {
    for (const CrossKeyword& keyword : keywords) {
        const std::optional<BlockPoint> wrong = FindMisspelling(level, letters, keyword);
        if (!wrong)
            continue;
        const bool twinIsSpelled = std::ranges::any_of(keywords, [&](const CrossKeyword& twin) {
            return twin.info == keyword.info && !FindMisspelling(level, letters, twin);
        });
        if (!twinIsSpelled)
            throw LevelError(
                Format("the pieces do not spell \"{0}\" at {1}; paint every letter and cut the level again",
                       keyword.Word(), wrong->ToString()));
    }
}

} // namespace

std::vector<CrossKeyword> CheckEditableLevel(const LEVEL& level) {
    Require(level.keepcount <= WordData::kMaxKeepCount, "the keep count is {0}; {1} is the most", level.keepcount,
            WordData::kMaxKeepCount);
    CheckPieceLists(level);
    return ParseAnswerLayout(level.answerinfo);
}

std::vector<CrossKeyword> CheckPlayableLevel(const LEVEL& level) {
    std::vector<CrossKeyword> keywords = CheckEditableLevel(level);
    const auto count = std::ssize(level.level);
    Require(count > 0, "the level has no pieces; paint and cut it in the creator");
    Require(level.blockcount == count && std::ssize(level.index) == count && std::ssize(level.letterinfo) == count,
            "\"blockcount\", \"index\" and \"letterinfo\" must all count the level's {0} pieces", count);
    Require(!keywords.empty(), "the level has no answers");

    const LetterGrid letters = SpellPieces(level);
    CheckSpelling(level, letters, keywords);

    Require(level.answerdic.empty() || level.answerdic.size() == keywords.size(),
            "\"data2\" lists the cells of {0} answers, but the level has {1}", level.answerdic.size(), keywords.size());
    CheckCells(level, level.answerdic);
    return keywords;
}

} // namespace peldram
