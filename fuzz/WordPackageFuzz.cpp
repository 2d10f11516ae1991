// The input is a level file, then optionally a NUL and an answer table. Whatever loads must save and load again
// unchanged, and whatever level passes its check is laid out and played.
#include "puzzle/words/WordGlobal.h"
#include "support/PuzzleSolver.h"
#include "tables/text/Table.h"

#include <cstdlib>

namespace peldram {
namespace {

constexpr SquareCoordinate kGrids[] = {{24, 16}, {24, 18}};
constexpr int kMostMoves = 12;

void Play(const WordData::LEVEL& level) {
    JigsawBoard board(level, static_cast<CrossFitMode>(level.num & 3), kGrids);
    for (int moves = 0; moves < kMostMoves; ++moves) {
        const auto move = NextMove(board);
        if (!move || !board.TakeUp(move->rootIndex))
            break;
        DropAndRefill(board, move->rootPoint);
        board.HintCells(moves);
    }
    board.CenterPieces();
    board.CenterLastPiece();
}

void ReadLevels(std::string_view text) {
    const auto levels = WordData::Json::Deserialize(text);
    if (WordData::Json::Deserialize(WordData::Json::Serialize(levels)) != levels)
        std::abort();
    for (const WordData::LEVEL& level : levels)
        Play(level);
}

void ReadTable(std::string_view text) {
    Excel::Table table;
    table.LoadBytes(text);
    for (const auto& vocab : WordGlobal::ReadVocabs(table))
        if (vocab)
            vocab->MeaningOf(vocab->answers.back());
}

} // namespace
} // namespace peldram

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    try {
        if (split != input.npos)
            peldram::ReadTable(input.substr(split + 1));
        peldram::ReadLevels(input.substr(0, split));
    } catch (const peldram::LevelError&) {
        // The one way in which a package may be refused.
    }
    return 0;
}
