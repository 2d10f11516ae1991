#include "core/Files.h"
#include "core/Format.h"
#include "core/ScopeExit.h"
#include "core/settings/JsonHelper.h"
#include "platform/engine/Random.h"
#include "puzzle/creator/WordCreator.h"
#include "puzzle/rules/LevelCheck.h"
#include "puzzle/words/WordGlobal.h"
#include "support/Paths.h"
#include "support/PuzzleSolver.h"
#include "support/ScriptTest.h"

#include <filesystem>
#include <set>

namespace peldram {
namespace {

using testing::ElementsAre;

class WordPackageTest : public ScriptTest {
protected:
    void AddPackage(std::string_view levels, std::string_view rows) const {
        AddFile("word-package/mine_package.json", levels);
        AddFile("word-package/mine_answer.txt", Format("level\tletters\tanswers\tmeanings\n{0}", rows));
    }

    static const WordData::PACKAGE& Package() { return WordGlobal::Current().mPackage; }
};

TEST_F(WordPackageTest, LoadsLevelsInFileOrderAndWordsByLevelNumber) {
    AddPackage(R"({"target": [{"num": 7, "index": [2, 0, 1], "data": "[[0,1],[2]]", "unknown": 1}, {"num": 3}]})",
               "2\ta,c,t\tact|cat|at|ta\t行动|猫|\nx\ta\ta\ta\n1\tt,o\tto\t到\n");
    Run("WordGlobal.LoadPackage('Mine')");
    ExpectValues(
        {{"WordGlobal.GetPackageName()", "'Mine'"},
         {"WordGlobal.IsValidLevel(0), WordGlobal.IsValidLevel(2), WordGlobal.IsValidLevel(3)", "false, true, false"},
         {"WordGlobal.GetAnswers(1), WordGlobal.GetAnswers(2), WordGlobal.GetAnswers(3)",
          "'to', 'act|cat|at|ta', nil"}});

    EXPECT_EQ(Package().levels[1], WordData::LEVEL{.num = 1});
    EXPECT_THAT(Package().levels[0].index, ElementsAre(0, 1, 2));
    EXPECT_EQ(Package().levels[0].level, (WordData::CellLists{{0, 1}, {2}}));
    EXPECT_EQ(Package().FindVocab(1)->MeaningOf("Cat"), "猫");
    EXPECT_EQ(Package().FindVocab(1)->MeaningOf("at"), std::nullopt) << "an empty meaning is none";
    EXPECT_EQ(Package().FindVocab(1)->MeaningOf("ta"), std::nullopt);
    EXPECT_EQ(Package().FindVocab(2), nullptr);
    EXPECT_EQ(WordGlobal::GetDictionaryAnswer(0), (std::map<std::string, bool>{{"TO", false}}));
}

TEST_F(WordPackageTest, AMissingPackageIsEmptyAndABrokenOneChangesNothing) {
    Run("WordGlobal.LoadPackage('none')");
    ExpectValues({{"WordGlobal.IsValidLevel(0), WordGlobal.IsValidLevel(1)", "true, false"},
                  {"WordGlobal.IsValidPackage('none'), WordGlobal.IsValidAnswerPackage('none')", "false, false"},
                  {"WordGlobal.IsValidPackage('ROOKIE'), WordGlobal.IsValidAnswerPackage('ROOKIE')", "true, true"}});

    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{\"target\": [", "", "the level file is broken"},
        {R"({"target": [{"data": "[[256]]"}]})", "", "from 0 to 255, not 256"},
        {R"({"target": [{"data2": "[1]"}]})", "", "expected an array"},
        {R"({"target": [{"width": 4294967297}]})", "", "expected a whole number"},
        {"{}", "2\ta\ta\ta\n", "a row for level 2, but only 1 rows"},
        {"{}", "1\ta\n", "needs letters, answers and meanings"},
    };
    for (const auto& [levels, rows, error] : cases) {
        AddPackage(levels, rows);
        ExpectErrors({{"WordGlobal.LoadPackage('mine')", Format("...{0}...", error)}});
        EXPECT_EQ(Eval("WordGlobal.GetPackageName()"), "'none'");
    }
}

// A number is its text; what is no text at all is no name, and the files are looked for as if it were empty.
TEST_F(WordPackageTest, ThePackageNameIsKeptAsPassedAndWhatIsNoTextIsNone) {
    AddFile("word-package/_package.json", R"({"target": [{}, {}]})");
    for (const auto& [name, kept, levels] : {std::tuple("'Mine'", "'Mine'", "0"),
                                             {"5", "'5'", "0"},
                                             {"nil", "nil", "2"},
                                             {"true", "nil", "2"},
                                             {"false", "nil", "2"},
                                             {"", "nil", "2"}}) {
        Run(Format("WordGlobal.LoadPackage({0})", name));
        EXPECT_EQ(Eval("WordGlobal.GetPackageName()"), kept) << name;
        EXPECT_EQ(std::to_string(Package().GetCount()), levels) << name;
    }
}

TEST_F(WordPackageTest, AnUnreadableAnswerTableIsNotValid) {
    AddFile("word-package/rookie_answer.txt", "level\n\xff\xfe\xfd\n");
    EXPECT_EQ(Eval("WordGlobal.IsValidAnswerPackage('ROOKIE')"), "false");
    log.TakeErrors();
}

TEST(Words, HaveComplimentsAndLetterPoints) {
    const std::string marks[] = {"-cat", "GOOD-Dog", "VERY-GOOD-cat"};
    EXPECT_EQ(WordGlobal::GetIsCompliment("Cat", marks), "VERY-GOOD");
    EXPECT_EQ(WordGlobal::GetIsCompliment("dog", marks), "");
    for (const auto& [letter, points] : {std::pair("E", 10), {"e", 1}, {"X", 2}, {"AE", 1}, {"", 1}})
        EXPECT_EQ(WordGlobal::GetLetterPoint(letter), points) << letter;
    EXPECT_EQ(WordGlobal::WordCountComparer("cats", "été"), -1);
}

// Every two letters side by side belong to one answer, so the finished crossword shows no other word.
void ExpectOnlyAnswers(const JigsawBoard& solved) {
    std::set<std::tuple<int, int, CrossDir>> joints;
    for (const CrossKeyword& keyword : solved.Answers().Keywords())
        for (int i = 0; i + 1 < keyword.Length(); ++i)
            EXPECT_TRUE(joints.emplace(keyword.Cell(i).x, keyword.Cell(i).y, keyword.dir).second) << keyword.Word();
    const Piece& whole = *solved.PieceAt(solved.Answers().Keywords().front().Cell());
    for (const BlockPoint cell : whole.Points())
        for (const CrossDir dir : {CrossDir::H, CrossDir::V})
            EXPECT_EQ(whole.Find(Advance(cell, dir, 1)).has_value(), joints.contains({cell.x, cell.y, dir}));
}

// Solving a word never takes a chance away, so one way through shows that no order of play gets stuck.
TEST_F(WordPackageTest, EveryShippedLevelCanBeSolvedAndHasItsMeanings) {
    constexpr SquareCoordinate kSmallestGrid[] = {{24, 16}};
    for (const char* name : {"ROOKIE", "NOVICE"}) {
        WordGlobal::LoadPackage(name);
        ASSERT_GT(Package().GetCount(), 0);
        for (const WordData::LEVEL& level : Package().levels) {
            SCOPED_TRACE(Format("{0} {1}", name, level.num + 1));
            for (const CrossFitMode mode : {CrossFitMode::Easy, CrossFitMode::Normal, CrossFitMode::Hard}) {
                JigsawBoard board(level, mode, kSmallestGrid);
                EXPECT_TRUE(board.FittingCandidate());
                ASSERT_TRUE(Solve(board));
                ASSERT_EQ(board.GetRealCount(), 1);
                ExpectOnlyAnswers(board);
            }
            for (const CrossKeyword& keyword : CheckPlayableLevel(level))
                EXPECT_TRUE(WordGlobal::RequireVocab(level.num).MeaningOf(keyword.Word())) << keyword.Word();
        }
    }
}

// What the creator would write for the levels of a level file. It leaves the piece numbers in the random order of its
// cut, and only loading sorts them, so they are taken as the text has them.
std::string AsTheCreatorWrites(std::string_view text) {
    std::vector<WordData::LEVEL> levels = WordData::Json::Deserialize(text);
    const Json stored = JsonHelper::Parse(text).value("target", Json::array());
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i].index = stored.at(i).value("index", std::vector<std::uint8_t>());
    return WordData::Json::Serialize(levels);
}

// The creator rewrites the whole file when it saves one level, so only what it writes makes a small diff.
TEST(ShippedPackages, AreInTheLayoutThatTheCreatorWrites) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("content/packages/words/word-package"))) {
        if (!entry.path().string().ends_with("_package.json"))
            continue;
        const std::string text = ReadFile(entry.path().string());
        EXPECT_EQ(text, AsTheCreatorWrites(text)) << entry.path().filename();
        ++count;
    }
    EXPECT_GE(count, 2);
}

// As docs/levels.md adds a level: the creator lays out the words of a new row, and the author paints and cuts them.
TEST_F(WordPackageTest, APackageWithALevelAddedByTheCreatorIsInTheSameLayout) {
    const std::filesystem::path before = std::filesystem::current_path();
    const ScopeExit goBack([&] { std::filesystem::current_path(before); });
    std::filesystem::current_path(data.Path());
    WordGlobal::LoadPackage("ROOKIE");
    const int count = Package().GetCount();

    // A word in a colour of its own; where two cross, the later one's.
    const std::vector<CrossKeyword> words = ParseAnswerLayout(WordCreator::CreateLevel({"cat", "tab", "bat"}, false));
    PaintedBoard board(words);
    for (int color = 1; color <= std::ssize(words); ++color)
        for (int i = 0; i < words[color - 1].Length(); ++i)
            board.Paint(words[color - 1].Cell(i), color);
    // The cut numbers its pieces in a random order; this seed does not happen to leave them ascending.
    Random::Seed(3);
    std::optional<WordData::LEVEL> level = WordCreator::GeneratorCutterLevel(board);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->blockcount, 3);
    ASSERT_FALSE(std::ranges::is_sorted(level->index));
    level->keepcount = WordGlobal::KEEPCOUNT;
    WordCreator::Save(*level, -1, false);

    const std::string text = ReadFile(data / "word-package/rookie_package.json");
    EXPECT_EQ(WordData::Json::Deserialize(text).size(), count + 1u);
    EXPECT_EQ(text, AsTheCreatorWrites(text));
}

} // namespace
} // namespace peldram
