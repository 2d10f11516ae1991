/*
 * Lays out, cuts and saves levels. CreateLevel runs LayoutSearch on the grid in BlocksFooter and
 * returns the trimmed layout as text; GeneratorCutterLevel has a PaintedBoard cut itself and
 * reports the outcome as an event; Save edits a copy of the package, writes the file and then puts
 * the copy in place. Both shuffles, of words and of pieces, draw their numbers through `Draw`.
 */
#include "puzzle/creator/WordCreator.h"

#include "core/Files.h"
#include "core/Format.h"
#include "platform/engine/Random.h"
#include "puzzle/creator/LayoutSearch.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/words/WordGlobal.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

constexpr int kRandomAttempts = 10;
constexpr std::string_view kFailedEvent = "PELDRAM_CREATELEVEL_FAILED";

int Draw(int count) {
    return Random::Range(0, count);
}

std::string LevelFilePath() {
    const std::string_view name = WordGlobal::Current().PackageNameText();
    // The name becomes part of a file path, where a slash or backslash would point into another
    // directory.
    if (name.find_first_of("/\\") != name.npos)
        throw LevelError(Format("the package \"{0}\" cannot be saved: its name holds a path", name));
    return WordGlobal::LevelFileName(name) + ".json";
}

} // namespace

std::string WordCreator::CreateLevel(const std::vector<std::string>& anagram, bool isRandom) {
    // The same order would only fail the same way again.
    for (int attempts = isRandom ? kRandomAttempts : 1; attempts > 0; --attempts) {
        // Each attempt shuffles the list as it was passed in, since another order of the words can
        // succeed where this one failed.
        const auto words = isRandom ? Randomize(anagram, Draw) : anagram;
        if (const auto layout = LayoutSearch::Find(words, BlocksFooter::Current().initFooter); !layout.empty())
            return CutEmptyBoard(FormatAnswerLayout(layout));
    }
    R2UI2DParent::CallOnEvent(kFailedEvent);
    return {};
}

std::string WordCreator::CutEmptyBoard(std::string_view levelinfo) {
    std::vector<CrossKeyword> entries = ParseAnswerLayout(levelinfo);
    // Words run right or down from their start, so if no start has y = 0 the top row is empty. The
    // shift is a single step: a smallest y of 2 becomes 1, and PaintedBoard takes off the rest
    // when it is built.
    for (int CrossKeyword::*axis : {&CrossKeyword::y, &CrossKeyword::x})
        if (std::ranges::count(entries, 0, axis) == 0)
            for (CrossKeyword& entry : entries)
                --(entry.*axis);
    return FormatAnswerLayout(entries);
}

std::optional<WordData::LEVEL> WordCreator::GeneratorCutterLevel(const PaintedBoard& board) {
    std::optional<WordData::LEVEL> level = board.Cut(Draw);
    R2UI2DParent::CallOnEvent(level ? "PELDRAM_CREATELEVEL_OKAY" : kFailedEvent);
    return level;
}

void WordCreator::Save(WordData::LEVEL level, int index, bool isUpdate) {
    // All edits go to this copy, so an exception on the way leaves the current package as it was.
    WordData::PACKAGE package = WordGlobal::Current().mPackage;
    const int count = package.GetCount();
    // With three levels an update accepts 0 to 2, an insertion -1 to 3, where both -1 and 3
    // append. The error text counts from one, and WrappingAdd keeps the largest index from
    // overflowing there.
    if (isUpdate && package.IsValidLevel(index))
        package.levels[index] = std::move(level);
    else if (!isUpdate && index >= -1 && index <= count)
        package.levels.insert(package.levels.begin() + (index == -1 ? count : index), std::move(level));
    else
        throw LevelError(Format("level {0} cannot be saved: the package has {1} levels", WrappingAdd(index, 1), count));
    package.Renumber();

    const std::string path = LevelFilePath();
    CreateDirectories(ParentDirectory(path));
    // The file comes before the assignment below: if writing throws, the package in memory has not
    // moved ahead of the file.
    ReplaceFile(path, WordData::Json::Serialize(package.levels));
    WordGlobal::Current().mPackage = std::move(package);
}

} // namespace peldram
