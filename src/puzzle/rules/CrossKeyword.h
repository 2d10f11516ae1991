// An answer word at its place on the level grid, and the text in which a level stores its answers:
// "row,column,direction,word", joined with "|".
#pragma once

#include "puzzle/rules/BlockPoint.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

// A cell holds one UTF-16 unit, so the rules keep letters in this form and count cells by its length.
using Letters = std::u16string;
using LettersView = std::u16string_view;

// Across and down.
enum class CrossDir { H, V };

// The cell that lies `count` cells further in a word's direction.
constexpr BlockPoint Advance(BlockPoint cell, CrossDir dir, int count) {
    return cell + (dir == CrossDir::H ? BlockPoint(count, 0) : BlockPoint(0, count));
}

// The row of a cell for a word across, its column for a word down.
constexpr int LineOf(BlockPoint cell, CrossDir dir) {
    return dir == CrossDir::H ? cell.y : cell.x;
}

// How far along that line the cell lies.
constexpr int PlaceInLine(BlockPoint cell, CrossDir dir) {
    return dir == CrossDir::H ? cell.x : cell.y;
}

struct CrossKeyword {
    int x = 0;
    int y = 0;
    CrossDir dir = CrossDir::H;
    Letters info;
    bool isSolved = false;

    int Length() const { return static_cast<int>(info.size()); }
    // The cell of a letter, counted from 0.
    BlockPoint Cell(int order = 0) const { return Advance({x, y}, dir, order); }
    // The word in UTF-8.
    std::string Word() const;
};

// Throws LevelError for a broken record. An empty text holds no answers.
std::vector<CrossKeyword> ParseAnswerLayout(std::string_view answerinfo);
std::string FormatAnswerLayout(std::span<const CrossKeyword> keywords);

} // namespace peldram
