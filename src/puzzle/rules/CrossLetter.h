// A word fragment: a straight run of one piece's letters that may belong to an unsolved answer.
#pragma once

#include "puzzle/rules/CrossKeyword.h"

namespace peldram {

class Piece;

struct CrossLetter {
    // The level cell of the first letter.
    int x = 0;
    int y = 0;
    CrossDir dir = CrossDir::H;
    Letters info;
    const Piece* parent = nullptr;

    BlockPoint Cell() const { return {x, y}; }
    // The placement cell of the first letter.
    BlockPoint GetPoint() const;

    // Appends `next` when it follows directly, both where the pieces lie and in the level's crossword. The second test
    // keeps an equal letter from elsewhere in the row from completing a word.
    bool Join(const CrossLetter& next);
};

// Reading order: line by line of the level, and along each line. Nothing can come between two halves of a word.
struct CrossLetterXYSorter {
    bool operator()(const CrossLetter* left, const CrossLetter* right) const;
};

} // namespace peldram
