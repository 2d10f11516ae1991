// The three jobs of making a level: lay its words out, cut the painted board into pieces, and save it into the current
// package. The script frames hear how the first two went.
#pragma once

#include "puzzle/creator/PaintedBoard.h"

namespace peldram {

class WordCreator {
public:
    // A layout on the creator's grid, trimmed, with the words in their order or in up to ten random ones. When there is
    // none the result is empty and "PELDRAM_CREATELEVEL_FAILED" is sent.
    static std::string CreateLevel(const std::vector<std::string>& anagram, bool isRandom);

    // Moves the layout up a row if its top row is unused, and left a column likewise.
    static std::string CutEmptyBoard(std::string_view levelinfo);

    // Sends "PELDRAM_CREATELEVEL_OKAY" and returns the level, which the caller has yet to fill and keep; a handler of
    // the event therefore does not find it saved. A board that makes no level sends "PELDRAM_CREATELEVEL_FAILED".
    static std::optional<WordData::LEVEL> GeneratorCutterLevel(const PaintedBoard& board);

    // Replaces the level at `index`, or inserts one there (-1 appends), and writes the level file below the current
    // directory. When it throws, neither the file nor the package has changed.
    static void Save(WordData::LEVEL level, int index, bool isUpdate);
};

} // namespace peldram
