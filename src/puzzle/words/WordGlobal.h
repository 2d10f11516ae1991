// The current word package: a numbered series of levels and the vocabulary behind them. A package is two files, the
// level file "<name>_package.json" and the table "<name>_answer.txt".
#pragma once

#include "core/Service.h"
#include "puzzle/words/WordData.h"

#include <array>
#include <map>
#include <span>

namespace peldram {

namespace Excel {
class Table;
}

class WordGlobal : public Service<WordGlobal> {
public:
    static constexpr int KEEPCOUNT = WordData::kDefaultKeepCount;
    static constexpr std::array<std::string_view, 2> ComplimentKEY{"GOOD", "GREAT"};

    static void PreparePackage();
    static bool IsValidPackage(std::string_view packageName);
    // Whether the package's table can be read and has a row.
    static bool IsValidAnswerPackage(std::string_view packageName);

    // A missing file reads as empty. A broken one throws LevelError, and the current package stays. Without a name the
    // files are looked for as if it were empty, and the package has no name.
    static void LoadPackage(const std::optional<std::string>& packageName);
    static const std::vector<WordData::LEVEL>& GetLevels() { return Current().mPackage.levels; }

    // The catalogue name of a package's level file, which lacks the extension.
    static std::string LevelFileName(std::string_view packageName);
    // One slot for each row. Throws LevelError.
    static std::vector<std::optional<WordData::VOCAB>> ReadVocabs(const Excel::Table& table);

    // The key under which the list marks the word, or the empty text.
    static std::string GetIsCompliment(std::string_view answer, std::span<const std::string> complimentKeyword);
    static int GetLetterPoint(std::string_view letter);
    // Longer words sort first.
    static int WordCountComparer(std::string_view a, std::string_view b);
    // A level's answers in upper case, none of them found yet. Throws LevelError for a word that is there twice.
    static std::map<std::string, bool> GetDictionaryAnswer(int levelIndex);
    // Throws LevelError when the table has no row for the level, which counts from 0.
    static const WordData::VOCAB& RequireVocab(int levelIndex);
    // Throws LevelError only when the table ends before the level: a slot within it may be empty.
    static void RequireVocabSlot(int levelIndex);

    // The name as file names are joined with it: empty when the package has none.
    std::string_view PackageNameText() const { return mPackageName ? std::string_view(*mPackageName) : ""; }

    WordData::PACKAGE mPackage;
    std::optional<std::string> mPackageName = "NOVICE";
    std::string m_dir_package{kPackageFolder};

private:
    static constexpr std::string_view kPackageFolder = "word-package/";

    static std::string AnswerFileName(std::string_view packageName);
};

} // namespace peldram
