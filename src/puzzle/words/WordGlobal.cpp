/*
 * Finds, loads and queries the current word package. LoadPackage derives both file names from the
 * package name, reads the levels and the answer table, and replaces the shared package in one go.
 * The vocabulary queries then look into that shared package by a level index from 0, while table
 * rows and error messages count from 1. The scoring and comparing helpers use no package at all.
 */
#include "puzzle/words/WordGlobal.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/UTF8.h"
#include "tables/text/Table.h"

namespace peldram {
namespace {

LevelError NoVocabRow(int levelIndex) {
    // The added 1 turns the index into the table's count. It wraps because the index may be any
    // integer, even the largest.
    return LevelError(Format("the answer table of {0} has no row for level {1}",
                             WordGlobal::Current().PackageNameText(), WrappingAdd(levelIndex, 1)));
}

} // namespace

void WordGlobal::PreparePackage() {
    // A folder that was set beforehand stays; only an empty one gets the default.
    if (std::string& folder = Current().m_dir_package; folder.empty())
        folder = kPackageFolder;
}

bool WordGlobal::IsValidPackage(std::string_view packageName) {
    return AssetBundleManager::Exists(LevelFileName(packageName));
}

bool WordGlobal::IsValidAnswerPackage(std::string_view packageName) {
    const std::string name = AnswerFileName(packageName);
    Excel::Table table;
    return AssetBundleManager::Exists(name) && table.LoadText(name) && !table.Lines.empty();
}

void WordGlobal::LoadPackage(const std::optional<std::string>& packageName) {
    const std::string_view name = packageName ? std::string_view(*packageName) : "";
    // Everything is read into a local package, since both Deserialize and ReadVocabs can throw.
    // The name and the package in use are replaced only after that, so they still belong together
    // on failure.
    WordData::PACKAGE package;
    if (const auto text = AssetBundleManager::ABLoadText(LevelFileName(name), ".json"); text && !text->empty())
        package.levels = WordData::Json::Deserialize(*text);
    if (Excel::Table table; table.LoadText(AnswerFileName(name)))
        package.vocabs = ReadVocabs(table);
    package.Renumber();

    Current().mPackageName = packageName;
    Current().mPackage = std::move(package);
}

std::string WordGlobal::LevelFileName(std::string_view packageName) {
    PreparePackage();
    // The whole path is lowered, folder included: NOVICE in the default folder gives
    // word-package/novice_package.
    return ToLower(Format("{0}{1}_package", Current().m_dir_package, packageName));
}

std::string WordGlobal::AnswerFileName(std::string_view packageName) {
    PreparePackage();
    return ToLower(Format("{0}{1}_answer", Current().m_dir_package, packageName));
}

std::vector<std::optional<WordData::VOCAB>> WordGlobal::ReadVocabs(const Excel::Table& table) {
    std::vector<std::optional<WordData::VOCAB>> vocabs(table.Lines.size());
    for (const Excel::Line& line : table.Lines) {
        const auto& cells = line.Cells;
        // Number n fills slot n - 1, whatever the order of the rows, and a repeated number
        // replaces the earlier row. A row without a positive number, such as a heading, is skipped
        // but still adds a slot, which can stay empty.
        const int number = cells.empty() ? 0 : ParseNumber<int>(line.Item(0)).value_or(0);
        if (number <= 0)
            continue;
        if (number > std::ssize(vocabs))
            throw LevelError(
                Format("the answer table has a row for level {0}, but only {1} rows", number, vocabs.size()));
        if (cells.size() < 4 || !cells[1] || !cells[2] || !cells[3])
            throw LevelError(
                Format("the answer table's row for level {0} needs letters, answers and meanings", number));
        vocabs[number - 1].emplace(*cells[1], *cells[2], *cells[3]);
    }
    return vocabs;
}

std::string WordGlobal::GetIsCompliment(std::string_view answer, std::span<const std::string> complimentKeyword) {
    const std::string word = ToLower(answer);
    for (const std::string_view entry : complimentKeyword) {
        // The last dash divides key and word, so GOOD-cat marks CAT with GOOD. An entry with
        // nothing before the dash is passed over, because its empty key would read as no mark.
        const std::size_t dash = entry.rfind(WordData::kComplimentSeparator);
        if (dash != entry.npos && dash > 0 && entry.substr(dash + 1) == word)
            return std::string(entry.substr(0, dash));
    }
    return {};
}

// Scores single upper-case letters: E gives 10 and K gives 3, while Q, which no group lists, falls
// through to 1.
int WordGlobal::GetLetterPoint(std::string_view letter) {
    constexpr std::pair<std::string_view, int> kPoints[] = {{"AERIOTS", 10}, {"NLUD", 8}, {"HGY", 5},
                                                            {"CPMBFW", 4},   {"KV", 3},   {"X", 2}};
    // Without the size test, find would accept an empty text at position 0, and ER as a part of
    // the first group.
    for (const auto& [letters, points] : kPoints)
        if (letter.size() == 1 && letters.find(letter) != letters.npos)
            return points;
    return 1;
}

int WordGlobal::WordCountComparer(std::string_view a, std::string_view b) {
    const std::size_t first = Utf16Length(a);
    const std::size_t second = Utf16Length(b);
    // For horse and cat this is 0 - 1 = -1, which puts horse first; equal lengths give 0.
    return (first < second) - (first > second);
}

std::map<std::string, bool> WordGlobal::GetDictionaryAnswer(int levelIndex) {
    std::map<std::string, bool> answers;
    // The case is folded before the insert, so cat and Cat count as the same answer and throw.
    for (const std::string& answer : RequireVocab(levelIndex).answers)
        if (!answers.emplace(ToUpper(answer), false).second)
            throw LevelError(Format("level {0} has the answer \"{1}\" twice", levelIndex + 1, answer));
    return answers;
}

// The reference leads into the current package, so it must not be kept across LoadPackage.
const WordData::VOCAB& WordGlobal::RequireVocab(int levelIndex) {
    const WordData::VOCAB* vocab = Current().mPackage.FindVocab(levelIndex);
    if (!vocab)
        throw NoVocabRow(levelIndex);
    return *vocab;
}

void WordGlobal::RequireVocabSlot(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= std::ssize(Current().mPackage.vocabs))
        throw NoVocabRow(levelIndex);
}

} // namespace peldram
