#include "puzzle/rules/LevelCheck.h"

#include "core/Format.h"
#include "core/UTF8.h"
#include "puzzle/rules/SquareCoordinate.h"

#include <algorithm>
#include <set>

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

// The pieces that hold the word's cells, when they are all dealt.
std::optional<std::vector<int>> DealtPiecesOf(const LEVEL& level, const std::vector<int>& pieceOfCell,
                                              const CrossKeyword& keyword, int dealt) {
    const SquareCoordinate grid{level.width, level.height};
    std::vector<int> pieces;
    for (int i = 0; i < keyword.Length(); ++i) {
        // Only a word's twin may lie outside the grid.
        if (!grid.Contains(keyword.Cell(i)))
            return std::nullopt;
        const int piece = pieceOfCell[grid.PuzzleToIndex(keyword.Cell(i))];
        if (piece < 0 || piece >= dealt)
            return std::nullopt;
        pieces.push_back(piece);
    }
    return pieces;
}

// The board reads a word only from whole runs of the pieces' letters, so a piece that goes on beyond either end of it
// keeps it from being solved by itself. It may still be solved with a longer word that it lies in.
bool IsCutAtItsEnds(const LEVEL& level, const std::vector<int>& pieceOfCell, const CrossKeyword& keyword) {
    const SquareCoordinate grid{level.width, level.height};
    const auto pieceAt = [&](BlockPoint cell) {
        return grid.Contains(cell) ? pieceOfCell[grid.PuzzleToIndex(cell)] : -1;
    };
    const int first = pieceAt(keyword.Cell(0)), last = pieceAt(keyword.Cell(keyword.Length() - 1));
    return (first < 0 || pieceAt(keyword.Cell(-1)) != first) &&
           (last < 0 || pieceAt(keyword.Cell(keyword.Length())) != last);
}

bool LiesWithin(const CrossKeyword& inner, const CrossKeyword& outer) {
    if (inner.dir != outer.dir || LineOf(inner.Cell(), inner.dir) != LineOf(outer.Cell(), outer.dir))
        return false;
    const int skipped = PlaceInLine(inner.Cell() - outer.Cell(), outer.dir);
    return skipped >= 0 && skipped + inner.Length() <= outer.Length() &&
           outer.info.substr(skipped, inner.info.size()) == inner.info;
}

std::string QuotedWords(std::span<const CrossKeyword> keywords, const std::vector<bool>& solved) {
    std::string words;
    for (std::size_t k = 0; k < keywords.size(); ++k) {
        const std::string word = Format("\"{0}\"", keywords[k].Word());
        if (solved[k] && words.find(word) == std::string::npos)
            words += (words.empty() ? "" : ", ") + word;
    }
    return words;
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

// Solving a word only ever joins pieces, which deals more, so solving whatever can be solved, in any order, shows
// whether the player can get stuck. Every word that may be put together is, even one that a twin has solved already,
// so that the check never refuses a level that some order of play would finish.
void CheckFinishableLevel(const LEVEL& level, std::span<const CrossKeyword> keywords, int fitCount) {
    const int count = static_cast<int>(level.level.size());
    std::vector<int> pieceOfCell(level.width * level.height, -1);
    std::vector<int> group(count);
    for (int piece = 0; piece < count; ++piece) {
        group[piece] = piece;
        for (const int cell : level.level[piece])
            pieceOfCell[cell] = piece;
    }
    // The pieces that are one on the board, as the board counts them: those dealt that have not been merged away.
    const auto groupsAmong = [&](int dealt) {
        return static_cast<int>(std::set(group.begin(), group.begin() + dealt).size());
    };
    std::vector<bool> joined(keywords.size()), solved(keywords.size());
    // As the board solves a word: its twins with it, and the words that lie in any of them.
    const auto solve = [&](const CrossKeyword& keyword) {
        for (std::size_t twin = 0; twin < keywords.size(); ++twin) {
            if (keywords[twin].info != keyword.info)
                continue;
            for (std::size_t inner = 0; inner < keywords.size(); ++inner)
                solved[inner] = solved[inner] || LiesWithin(keywords[inner], keywords[twin]);
        }
    };

    int dealt = std::min(count, fitCount);
    for (bool isJoining = true; isJoining;) {
        isJoining = false;
        for (std::size_t k = 0; k < keywords.size(); ++k) {
            const auto pieces = joined[k] || !IsCutAtItsEnds(level, pieceOfCell, keywords[k])
                                    ? std::nullopt
                                    : DealtPiecesOf(level, pieceOfCell, keywords[k], dealt);
            if (!pieces)
                continue;
            std::set<int> roots;
            for (const int piece : *pieces)
                roots.insert(group[piece]);
            for (int& root : group)
                if (roots.contains(root))
                    root = *roots.begin();
            joined[k] = isJoining = true;
            solve(keywords[k]);
            dealt = std::min(count, dealt + std::max(fitCount - groupsAmong(dealt), 0));
        }
    }
    if (std::ranges::find(solved, false) == solved.end())
        return;
    if (std::ranges::find(solved, true) == solved.end())
        throw LevelError(Format("it gets stuck with {0} pieces on the board at a time: no answer lies whole in the "
                                "first {0}; give the pieces of one word the first colours, or raise the keep count",
                                fitCount));
    throw LevelError(Format("it gets stuck with {0} pieces on the board at a time: after {1} no answer lies whole in "
                            "the pieces dealt; give the pieces that the next word needs earlier colours, or raise the "
                            "keep count",
                            fitCount, QuotedWords(keywords, solved)));
}

} // namespace peldram
