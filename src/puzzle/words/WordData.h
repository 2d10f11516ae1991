// The records of a word package, and the level file that stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

// Package data that cannot be used. A script sees it as a script error.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace WordData {

// Cell indices are bytes.
constexpr int kMaxCells = 256;
constexpr int kMaxPieces = 20;
constexpr int kDefaultKeepCount = 3;
constexpr int kMaxKeepCount = 10;

constexpr char kListSeparator = '|';
constexpr char kFieldSeparator = ',';
constexpr char kComplimentSeparator = '-';

// One list of cell indices per piece or per answer.
using CellLists = std::vector<std::vector<std::uint8_t>>;

struct LEVEL {
    std::string key;
    // The position in the package, from 0.
    int num = 0;
    int width = 0;
    int height = 0;
    int blockcount = 0;
    // How many pieces lie on the board at a time in the easy game.
    int keepcount = 0;
    // The piece numbers, in the order in which they are tried for room.
    std::vector<std::uint8_t> index;
    // The cells of each piece, ascending. The file holds them as JSON text in "data".
    CellLists level;
    // The letters of each piece, one for each cell.
    std::vector<std::string> letterinfo;
    // See CrossKeyword.
    std::string answerinfo;
    // The cells of each answer, in reading order. The file holds them as JSON text in "data2".
    CellLists answerdic;
    // Such as "GOOD-cat".
    std::vector<std::string> complimentKeywordSave;

    bool operator==(const LEVEL&) const = default;
};

// The words of one level.
struct VOCAB {
    VOCAB(std::string_view lettersCell, std::string_view answersCell, std::string_view meaningsCell);

    // The Chinese meaning of a word in any letter case.
    std::optional<std::string> MeaningOf(std::string_view word) const;

    std::string keyword;
    std::vector<std::string> letters;
    std::vector<std::string> answers;
    std::vector<std::string> chinese;
};

struct PACKAGE {
    int GetCount() const { return static_cast<int>(levels.size()); }
    bool IsValidLevel(int index) const { return index >= 0 && index < GetCount(); }
    // Sets each level's `num` to its position.
    void Renumber();
    // Null where the table has no row for the level.
    const VOCAB* FindVocab(int index) const;

    std::vector<LEVEL> levels;
    std::vector<std::optional<VOCAB>> vocabs;
};

struct Json {
    // Throws LevelError for a text that is no level file. Whether a level can be played is checked when it is played,
    // because the creator saves unfinished ones.
    static std::vector<LEVEL> Deserialize(std::string_view newJson);
    static std::string Serialize(const std::vector<LEVEL>& levels);
};

} // namespace WordData
} // namespace peldram
