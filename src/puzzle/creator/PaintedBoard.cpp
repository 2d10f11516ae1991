/*
 * Turns placed words and their colours into a level. The constructor measures the box around the
 * words and files each letter under its index in that box, while Paint and ColorAt take cells in
 * the words' own coordinates and IndexOf subtracts the corner. Cut numbers the pieces, then the
 * answers, on the trimmed grid, and adds a shuffled piece order.
 */
#include "puzzle/creator/PaintedBoard.h"

#include "core/UTF8.h"

#include <numeric>

namespace peldram {

PaintedBoard::PaintedBoard(std::vector<CrossKeyword> words) : mWords(std::move(words)) {
    CellBox box;
    for (const CrossKeyword& word : mWords)
        for (int i = 0; i < word.Length(); ++i)
            box.Include(word.Cell(i));
    // IndexOf reads both the grid and the corner, so they are set before the letters are filed.
    // Words covering x 3 to 7 and y 2 to 5 give a grid of 5 by 4 with the corner (3, 2).
    mGrid = {box.Columns(), box.Rows()};
    mCorner = box.min;

    for (const CrossKeyword& word : mWords)
        for (int i = 0; i < word.Length(); ++i)
            mLetterDic.try_emplace(IndexOf(word.Cell(i)), Cell{word.info[i]});
}

void PaintedBoard::Paint(BlockPoint cell, int color) {
    // The test also guards the lookup below: operator[] would add an entry for a cell without a
    // letter.
    if (ColorAt(cell) != kNoLetter)
        mLetterDic[IndexOf(cell)].color = color;
}

int PaintedBoard::ColorAt(BlockPoint cell) const {
    const auto found = mGrid.Contains(cell - mCorner) ? mLetterDic.find(IndexOf(cell)) : mLetterDic.end();
    return found != mLetterDic.end() ? found->second.color : kNoLetter;
}

std::optional<WordData::LEVEL> PaintedBoard::Cut(const RandomIndex& random) const {
    // Dividing avoids an overflow in width times height, and the tests before it rule out a
    // division by zero.
    if (mGrid.width <= 0 || mGrid.height <= 0 || mGrid.width > WordData::kMaxCells / mGrid.height)
        return std::nullopt;
    WordData::LEVEL level{.width = mGrid.width, .height = mGrid.height};
    ConvertCutterLevel(level);
    ConvertCutterData(level);

    // The numbers are positions in `level.level`, so `blockcount` must have been filled in by
    // ConvertCutterLevel. Three pieces give 0, 1, 2 before the shuffle.
    std::vector<std::uint8_t> numbers(level.blockcount);
    std::iota(numbers.begin(), numbers.end(), 0);
    level.index = Randomize(std::move(numbers), random);
    return level;
}

void PaintedBoard::ConvertCutterLevel(WordData::LEVEL& level) const {
    for (int color = 1; color <= WordData::kMaxPieces; ++color) {
        std::vector<std::uint8_t> cells;
        Letters letters;
        // The map is walked in index order, so a piece's cells rise and its letters stand in the
        // same order as its cells.
        for (const auto& [index, cell] : mLetterDic) {
            if (cell.color != color)
                continue;
            cells.push_back(static_cast<std::uint8_t>(index));
            letters += cell.letter;
        }
        // Unused colours leave no gap in the numbering: with only colours 1 and 4 painted, the
        // pieces are 0 and 1.
        if (cells.empty())
            continue;
        level.level.push_back(std::move(cells));
        level.letterinfo.push_back(ToUtf8(letters));
        ++level.blockcount;
    }
}

// The answers move with the grid's corner, or they would miss the pieces' cells.
void PaintedBoard::ConvertCutterData(WordData::LEVEL& level) const {
    std::vector<CrossKeyword> answers = mWords;
    for (CrossKeyword& answer : answers) {
        auto& cells = level.answerdic.emplace_back();
        for (int i = 0; i < answer.Length(); ++i)
            cells.push_back(static_cast<std::uint8_t>(IndexOf(answer.Cell(i))));
        // Moved only after the cells are numbered, because IndexOf subtracts the corner itself and
        // would otherwise do so twice.
        answer.x -= mCorner.x;
        answer.y -= mCorner.y;
    }
    level.answerinfo = FormatAnswerLayout(answers);
}

} // namespace peldram
