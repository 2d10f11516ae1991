/*
 * Exercises the puzzle from layout search and cutting, through level checks, to play on a board.
 * Most tests build a level from two strings, the answers as row, column, direction and word, and a
 * colour map with rows split by slashes, then deal it onto a board under a fit mode. Play goes
 * through Move, which takes a piece up, drops it and refills the board, and yields the words
 * solved. The later tests hold the level check and the board's own records against seeded random
 * levels, so a failure can be repeated from the seed it prints.
 */
#include "puzzle/creator/LayoutSearch.h"
#include "puzzle/creator/PaintedBoard.h"
#include "puzzle/rules/LevelCheck.h"
#include "support/PuzzleSolver.h"

#include <gmock/gmock.h>

#include <random>

namespace peldram {

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison. It
// therefore stands in peldram itself, because a function in the unnamed namespace below would not
// be found.
void PrintTo(const BlockPoint& point, std::ostream* out) {
    *out << point.ToString();
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using WordData::LEVEL;

// Tests that name exact cells rely on the first entry, 24 wide and 16 high. The second is there
// for layouts that do not fit it.
constexpr SquareCoordinate kGrids[] = {{24, 16}, {24, 18}};

// Colours become pieces in ascending order, so piece 0 is "ca", piece 1 the shared "t" and piece 2
// the "ab" hanging below it.
LEVEL CatTab() {
    return MakeLevel("0,0,H,cat|0,2,V,tab", "112/..3/..3");
}

// The words that the move solves.
std::vector<std::string> Move(JigsawBoard& board, int rootIndex, BlockPoint rootPoint) {
    // EXPECT is used because the ASSERT macros can return only from void functions. After a
    // refused TakeUp the drop therefore still runs.
    EXPECT_TRUE(board.TakeUp(rootIndex));
    const auto result = DropAndRefill(board, rootPoint);
    EXPECT_TRUE(result.hasLanded);
    std::vector<std::string> words;
    for (const CrossKeyword& answer : result.answerlist)
        words.push_back(answer.Word());
    return words;
}

TEST(Grid, ConvertsBetweenCellsAndBoardPositions) {
    const SquareCoordinate grid;
    EXPECT_EQ(grid.PuzzleToWorld(0, 0), Vector3(-286, 338, 0));
    // The world origin lies midway between cells, at 5.5 across and 6.5 down. Rounding halves to
    // even gives 6 and 6, while the floor variant gives 5 and 6.
    EXPECT_EQ(grid.WorldToPuzzle({0, 0, 0}), BlockPoint(6, 6)) << "halves go to the even neighbour";
    EXPECT_EQ(grid.Floor_WorldToPuzzle({0, 0, 0}), BlockPoint(5, 6));
    for (int index = 0; index < grid.width * grid.height; ++index)
        EXPECT_EQ(grid.PuzzleToIndex(grid.WorldToPuzzle(grid.PuzzleToWorld(grid.IndexToPuzzle(index)))), index);
}

TEST(Grid, PointsKnowTheirNeighbours) {
    using enum BlockPoint::CardinalDirection;
    const BlockPoint point{5, 5};
    // Rows count downwards and the result tells where this point lies as seen from the argument:
    // {5, 9} is further down, so the answer is N, and {7, 5} is further right, so it is W.
    EXPECT_EQ(point.DirectionTo({5, 9}), N);
    EXPECT_EQ(point.DirectionTo({7, 5}), W);
    EXPECT_EQ(point.DirectionTo({0, 0}), SE);
    EXPECT_EQ(point.DirectionTo(point), None);
    EXPECT_TRUE(point.Adjacent({5, 4}));
    EXPECT_FALSE(point.Adjacent({4, 4}));
    // The last two arguments are the lowest and highest coordinate allowed. 15 is cut to 11 and -3
    // is raised to 0.
    EXPECT_EQ(BlockPoint(15, -3, 0, 11).ToString(), "[11,0]");
    EXPECT_EQ(GetHexaNeighborPoints(point).front(), BlockPoint(4, 6));
}

TEST(Layout, FitModeDecidesHowManyPiecesAreDealt) {
    using enum CrossFitMode;
    // The word is cut into six pieces. A keep count of 3 deals 3 under None, 4 under Normal and 6
    // under Hard. A count of 1 is raised to 3, and counts that ask for more than exist stop at
    // six.
    const std::tuple<CrossFitMode, int, std::size_t> cases[] = {
        {None, 3, 3}, {Easy, 2, 2}, {Normal, 3, 4}, {Hard, 3, 6}, {Normal, 6, 6}, {Easy, 1, 3}, {Easy, 10, 6}};
    for (const auto& [mode, keepcount, dealt] : cases)
        EXPECT_EQ(JigsawBoard(MakeLevel("0,0,H,planet", "123456", keepcount), mode, kGrids).DealtPieces().size(),
                  dealt);
}

TEST(Layout, PiecesLieOneCellApartInTheMiddle) {
    const JigsawBoard board(CatTab(), CrossFitMode::Easy, kGrids);
    // The widths 2, 1 and 1 plus two gaps make a row 6 wide, and the tallest piece is 2 high. On
    // 24 x 16 the row starts at (24 - 6) / 2 = 9 and (16 - 2) / 2 = 7, and all pieces share that
    // top row.
    EXPECT_EQ(board.Pieces()[0].GetVec2(), BlockPoint(9, 7));
    EXPECT_EQ(board.Pieces()[1].GetVec2(), BlockPoint(12, 7));
    EXPECT_EQ(board.Pieces()[2].GetVec2(), BlockPoint(14, 7));

    // A counter stands in for chance, which makes the order repeatable. The result must still name
    // each piece exactly once.
    int draw = 0;
    EXPECT_THAT(board.FadeInOrder([&](int) { return draw++; }), ElementsAre(2, 0, 1));
}

TEST(Layout, TakesTheFirstGridThatHoldsEveryPiece) {
    const auto choose = [](SquareCoordinate first, SquareCoordinate second) {
        const SquareCoordinate grids[] = {first, second};
        const JigsawBoard board(CatTab(), CrossFitMode::Easy, grids);
        return std::pair(board.FittingCandidate().value_or(-1), board.PlacementGrid().width);
    };
    // The row needs 6 x 2 cells, so a 6 x 2 grid just holds it and a 5 x 2 grid does not. If
    // neither fits there is no candidate, and the second grid is still used for placement.
    EXPECT_EQ(choose({6, 2}, {9, 9}), std::pair(0, 6));
    EXPECT_EQ(choose({5, 2}, {9, 9}), std::pair(1, 9));
    EXPECT_EQ(choose({0, 0}, {4, 2}), std::pair(-1, 4));
}

TEST(Layout, UsesTheWholeWidthBeforeLeavingAPieceOut) {
    // Six pieces of two letters with five gaps fill 6 * 2 + 5 = 17 cells exactly. The seventh, a
    // single letter, finds no room and stays unplaced.
    const SquareCoordinate strip[] = {{17, 1}};
    JigsawBoard board(MakeLevel("0,0,H,refrigerators", "1122334455667"), CrossFitMode::Hard, strip);
    EXPECT_EQ(board.Pieces()[0].GetVec2(), BlockPoint(0, 0)) << "the piece without a place must not move the others";
    EXPECT_EQ(board.Pieces()[5].GetVec2(), BlockPoint(15, 0));
    EXPECT_FALSE(board.Pieces()[6].IsPlaced());

    // An unplaced piece can still be taken up. Column 2 is the gap between the first two pieces,
    // so it lands there.
    Move(board, 6, {2, 0});
    EXPECT_TRUE(board.Pieces()[6].IsPlaced());
}

TEST(Drop, SnapsToANeighbourOrGoesBack) {
    JigsawBoard board(CatTab(), CrossFitMode::Easy, kGrids);
    const Piece& t = board.Pieces()[1];
    // Piece 2 already covers (14, 7), so the drop has to settle on a free neighbouring cell.
    Move(board, 1, {14, 7});
    EXPECT_EQ(t.GetVec2(), BlockPoint(13, 7)) << "west comes first";
    Move(board, 1, {-1, -1});
    EXPECT_EQ(t.GetVec2(), BlockPoint(0, 0)) << "south-east comes last";

    // From (-2, 3) even the neighbours lie off the grid. The extreme values make sure that looking
    // around a point does not depend on sums that overflow an int.
    for (const BlockPoint far : {BlockPoint(-2, 3), BlockPoint(INT_MAX, INT_MIN)}) {
        // This must succeed again on the second pass, so a drop that fails has to let go of the
        // piece as well as mark its old cells again.
        ASSERT_TRUE(board.TakeUp(1));
        EXPECT_FALSE(board.TakeUp(0)) << "one piece at a time";
        EXPECT_FALSE(board.Drop(far).hasLanded);
        EXPECT_EQ(board.Cells().At({0, 0}), 1);
    }
}

TEST(Drop, MergesAnAnswerAndRefillsTheBoard) {
    // The colours number the pieces here: "t" is piece 0, "ca" is piece 1, and "ab" waits in the
    // queue because only two are dealt.
    JigsawBoard board(MakeLevel("0,0,H,cat|0,2,V,tab", "221/..3/..3", 2), CrossFitMode::Easy, kGrids);
    Move(board, 1, {2, 2});
    // "ca" covers columns 2 and 3, so a "t" at 5 leaves column 4 empty and nothing joins.
    EXPECT_THAT(Move(board, 0, {5, 2}), IsEmpty());
    EXPECT_EQ(board.DealtPieces().size(), 2u);
    EXPECT_THAT(board.HintCells(1), IsEmpty()) << "tab is partly in the queue";

    EXPECT_THAT(Move(board, 0, {4, 2}), ElementsAre("cat"));
    EXPECT_TRUE(board.Answers().CheckAnswerIsSolved(u"cat"));
    EXPECT_EQ(board.Pieces()[1].CellLetters(), u"cat") << "the piece with the first cell receives";
    EXPECT_FALSE(board.TakeUp(0));
    // The merged "cat" covers columns 2 to 4. One cell is kept free, which puts the new piece at
    // column 6.
    EXPECT_EQ(board.Pieces()[2].GetVec2(), BlockPoint(6, 2)) << "the new piece lands beside the others";
    EXPECT_EQ(board.HintCells(1).size(), 3u);

    // Below the pieces there is no room for the new one, so the search goes on from the top row.
    JigsawBoard low(MakeLevel("0,0,H,cat|0,2,V,tab", "221/..3/..3", 2), CrossFitMode::Easy, kGrids);
    Move(low, 1, {2, 15});
    EXPECT_THAT(Move(low, 0, {4, 15}), ElementsAre("cat"));
    EXPECT_EQ(low.Pieces()[2].GetVec2(), BlockPoint(2, 0));
}

TEST(Drop, SolvesExactlyTheWordsThatAreJoined) {
    struct Case {
        const char* name;
        const char* answers;
        const char* colors;
        std::vector<PuzzleMove> moves;
        std::vector<std::string> solved;
    };
    const Case cases[] = {
        {"a letter from elsewhere in the row", "0,0,H,at|0,3,H,to", "12.34", {{0, {1, 1}}, {2, {2, 1}}}, {}},
        {"a letter from another row", "0,0,H,at|2,1,H,to", "12./.../.34", {{0, {1, 1}}, {2, {2, 1}}}, {}},
        {"part of a longer word", "0,0,H,ate|0,1,V,to|3,0,H,at", "112/.3./.../45", {{0, {1, 1}}, {2, {2, 2}}}, {"to"}},
        {"a stranger in the column",
         "0,0,V,cat|1,2,V,on",
         "1../1.2/3.4",
         {{1, {1, 9}}, {0, {1, 1}}, {2, {1, 3}}},
         {"cat"}},
        {"a word inside the merged piece",
         "0,0,H,cat|0,2,V,tab",
         "111/..2/..2",
         {{1, {3, 2}}, {0, {1, 1}}},
         {"tab", "cat"}},
        {"a whole word in one piece", "0,0,H,cat|0,2,V,tab", "112/..2/..2", {{1, {3, 1}}}, {"tab"}},
        {"a whole word that a longer one contains",
         "0,3,H,ate|0,0,H,at",
         "11.112",
         {{0, {1, 1}}, {1, {6, 1}}},
         {"ate", "at"}},
        {"a word laid over another", "0,0,H,at|0,0,H,ate", "122", {{0, {1, 1}}, {1, {2, 1}}}, {"ate", "at"}},
        {"letters beyond ASCII", "0,0,H,été", "122", {{0, {1, 1}}, {1, {2, 1}}}, {"été"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JigsawBoard board(MakeLevel(c.answers, c.colors), CrossFitMode::Hard, kGrids);
        std::vector<std::string> solved;
        for (const PuzzleMove& move : c.moves)
            solved = Move(board, move.rootIndex, move.rootPoint);
        EXPECT_EQ(solved, c.solved);
        // The whole board may hold no more solved answers than the last move reported, so a word
        // solved too early fails the case. In "ate" over "at", piece 0 already contains "at", yet
        // both words must come with the "e".
        EXPECT_EQ(std::ranges::count(board.Answers().Keywords(), true, &CrossKeyword::isSolved), std::ssize(c.solved));
    }
}

TEST(Centering, MovesThePiecesOnlyRightOrDownAndSurvivesAnEmptyBoard) {
    JigsawBoard board(MakeLevel("0,0,H,cat", "112"), CrossFitMode::Easy, kGrids);
    // The middle for these two is a corner at (10, 7); pieces beyond it on an axis stay on that axis.
    const std::pair<BlockPoint, BlockPoint> cases[] = {
        {{0, 0}, {10, 7}}, {{19, 13}, {19, 13}}, {{2, 11}, {10, 11}}, {{15, 1}, {15, 7}}};
    for (const auto& [corner, centered] : cases) {
        Move(board, 0, corner);
        Move(board, 1, corner + BlockPoint(4, 2));
        board.CenterPieces();
        EXPECT_EQ(board.Pieces()[0].GetVec2(), centered) << corner.x << "," << corner.y;
        EXPECT_EQ(board.Pieces()[1].GetVec2(), centered + BlockPoint(4, 2));
    }

    ASSERT_TRUE(Solve(board));
    // The solved word is 3 x 1, so the spare halves 10.5 and 7.5 round up to 11 and 8.
    EXPECT_EQ(board.CenterLastPiece()->GetVec2(), BlockPoint(11, 8));

    board.ClearPieces();
    board.CenterPieces();
    EXPECT_EQ(board.CenterLastPiece(), nullptr);
}

TEST(LevelCheck, NamesWhatIsWrong) {
    // Each entry damages one fresh, valid level and names part of the message it must cause. Some
    // damage breaks several rules at once, so the order of the checks matters: an emptied level
    // has no grid either, but must be reported as having no pieces.
    const std::pair<const char*, void (*)(LEVEL&)> cases[] = {
        {"20 is the most", [](LEVEL& l) { l.level.resize(21); }},
        {"grid is 0 x 3", [](LEVEL& l) { l.width = 0; }},
        {"1 to 256 cells", [](LEVEL& l) { l.width = l.height = 65536; }},
        {"has no pieces", [](LEVEL& l) { l = {}; }},
        {"piece 1 has no cells", [](LEVEL& l) { l.level[1].clear(); }},
        {"ascending", [](LEVEL& l) { std::swap(l.level[0][0], l.level[0][1]); }},
        {"cell 9 lies outside", [](LEVEL& l) { l.level[2][1] = 9; }},
        {"cell 1 is used twice", [](LEVEL& l) { l.level[1][0] = 1; }},
        {"names piece 3", [](LEVEL& l) { l.index[0] = 3; }},
        {"must all count", [](LEVEL& l) { l.index.pop_back(); }},
        {"must all count", [](LEVEL& l) { l.letterinfo.pop_back(); }},
        {"2 cells but 1 letters", [](LEVEL& l) { l.letterinfo[0] = "c"; }},
        {"keep count is 11", [](LEVEL& l) { l.keepcount = 11; }},
        {"has no answers", [](LEVEL& l) { l.answerinfo.clear(); }},
        {"four fields", [](LEVEL& l) { l.answerinfo += '|'; }},
        {"a row and a column", [](LEVEL& l) { l.answerinfo = "x,0,H,cat"; }},
        {"H or V", [](LEVEL& l) { l.answerinfo = "0,0,D,cat"; }},
        {"do not spell \"cats\"", [](LEVEL& l) { l.answerinfo = "0,0,H,cats"; }},
        {"cells of 1 answers", [](LEVEL& l) { l.answerdic.pop_back(); }},
        {"cell 200 lies outside", [](LEVEL& l) { l.answerdic[0][0] = 200; }},
    };
    for (const auto& [fault, damage] : cases) {
        LEVEL level = CatTab();
        damage(level);
        EXPECT_THAT([&] { CheckPlayableLevel(level); }, ThrowsMessage<LevelError>(HasSubstr(fault)));
    }
}

// The board deals more only when a word is solved. DOG and COT cross at the O; cut into DO, G, C and T and dealt two
// at a time, DOG is joined, C comes, and T never does.
TEST(LevelCheck, FindsALevelThatGetsStuckWithItsFitCount) {
    using enum CrossFitMode;
    const LEVEL dogCot = MakeLevel("1,0,H,dog|0,1,V,cot", ".3./112/.4.", 2);
    const LEVEL planet = MakeLevel("0,0,H,planet", "123456", 3), catTab = CatTab();
    const std::tuple<const LEVEL&, CrossFitMode, const char*> cases[] = {
        {dogCot, Easy, "stuck with 2 pieces on the board at a time: after \"dog\" no answer lies whole"},
        {dogCot, Normal, nullptr},
        {planet, Easy, "stuck with 3 pieces on the board at a time: no answer lies whole in the first 3"},
        {planet, Normal, "stuck with 4 pieces"},
        {planet, Hard, nullptr},
        {catTab, Easy, nullptr},
    };
    for (const auto& [level, mode, fault] : cases) {
        const JigsawBoard board(level, mode, kGrids);
        // The fit count comes from the board, which has already turned the mode and the level's
        // keep count into a number. A null fault means that the level must pass.
        const auto check = [&board] {
            CheckFinishableLevel(board.Level(), board.Answers().Keywords(), board.GetFitCount());
        };
        if (fault)
            EXPECT_THAT(check, ThrowsMessage<LevelError>(HasSubstr(fault))) << level.answerinfo;
        else
            EXPECT_NO_THROW(check()) << level.answerinfo;
    }
}

// The check plays no moves, so it is held to what playing finds: on these levels, cut anyhow, one that it passes can be
// cleared and one that it refuses cannot. (Among words that repeat or lie in one another it may pass a level that gets
// stuck after all; it never refuses one that can be cleared.)
TEST(LevelCheck, AgreesWithPlayingOnLevelsCutAnyhow) {
    int stuck = 0;
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 source(seed);
        const LEVEL level = MakeRandomLevel(source);
        for (const CrossFitMode mode : {CrossFitMode::Easy, CrossFitMode::Normal, CrossFitMode::Hard}) {
            JigsawBoard board(level, mode, kGrids);
            bool isFinishable = true;
            try {
                // The check has to come before Solve, which plays on this same board and changes
                // its answers and pieces.
                CheckFinishableLevel(level, board.Answers().Keywords(), board.GetFitCount());
            } catch (const LevelError&) {
                isFinishable = false;
                ++stuck;
            }
            EXPECT_EQ(Solve(board), isFinishable)
                << "seed " << seed << ", mode " << int(mode) << ": " << level.answerinfo << " " << level.keepcount;
        }
    }
    // Without at least one refused level the comparison would show nothing about levels that get
    // stuck.
    EXPECT_GT(stuck, 0);
}

// Every placed piece but the held one is marked on its own cells, nothing else is, and no letter has strayed.
void ExpectAgreement(const JigsawBoard& board) {
    std::size_t marked = 0;
    for (const Piece& piece : board.DealtPieces()) {
        if (!piece.IsPlaced() || &piece == board.Held())
            continue;
        marked += piece.Points().size();
        for (const BlockPoint point : piece.Points()) {
            ASSERT_TRUE(board.PlacementGrid().Contains(point + piece.GetOffset()));
            ASSERT_EQ(board.Cells().At(point + piece.GetOffset()), piece.RootIndex());
        }
    }
    const auto records = board.Cells().Records();
    // The loop above proves that every expected cell carries its piece's index. Equal totals then
    // rule out extra marks, such as cells left behind by a piece that was moved or merged.
    ASSERT_EQ(records.size() - std::ranges::count(records, BoardInfo::kFree, &BoardInfo::index), marked);

    for (const CrossKeyword& keyword : board.Answers().Keywords()) {
        for (int i = 0; i < keyword.Length(); ++i) {
            // Keyword cells are places in the level, not on the board, so this finds the owner
            // wherever it lies. No owner is allowed; a piece found must hold the keyword's letter
            // at that cell, which shows that merging kept cells and letters in step.
            if (const Piece* piece = board.PieceAt(keyword.Cell(i))) {
                ASSERT_EQ(piece->CellLetters()[*piece->Find(keyword.Cell(i))], keyword.info[i]);
            }
        }
    }
}

TEST(Joining, AWordInsideARepeatedWordIsSolvedWithIt) {
    JigsawBoard board(MakeLevel("0,0,H,eat|0,1,H,at|2,0,H,eat", "112/000/334"), CrossFitMode::Hard, kGrids);
    // Points are column first, so these are the "ea" and the "t" of the lower "eat". Only that
    // copy is joined, yet all three answers must be solved: its twin above and the "at" inside it
    // count too.
    const int front = board.PieceAt({0, 2})->RootIndex();
    const int back = board.PieceAt({2, 2})->RootIndex();
    Move(board, front, {0, 0});
    Move(board, back, {2, 0});
    EXPECT_TRUE(board.Answers().AreAllSolved());
}

TEST(RandomPlay, KeepsTheBoardInOrderAndTheLevelSolvable) {
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        std::mt19937 source(seed);
        const RandomIndex random = DrawFrom(source);
        // The mode is drawn before the level from one source. Changing the order of the draws
        // changes what every seed plays.
        const auto mode = static_cast<CrossFitMode>(random(4));
        JigsawBoard board(MakeRandomLevel(source), mode, kGrids);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << board.Level().answerinfo);

        for (int step = 0; step < 120 && !HasFailure(); ++step) {
            // The index may be one past the last dealt piece, and a piece may still be in hand
            // from the step before. The result is ignored on purpose, so the actions below also
            // run with nothing newly taken up.
            board.TakeUp(random(std::ssize(board.DealtPieces()) + 1));
            // Mostly in one small area, so that pieces meet.
            if (const int action = random(20); action < 15)
                DropAndRefill(board, {10 + random(5), 6 + random(5)});
            else if (action < 17)
                DropAndRefill(board, {random(30) - 3, random(24) - 3});
            else if (action == 17)
                board.CenterPieces();
            ExpectAgreement(board);
        }
        // A piece may still be held after the last step. It goes back first, so that solving
        // starts with an empty hand.
        board.PutBack();
        // Random play may end stuck only while pieces still wait in the queue. Once all are dealt,
        // the rest must be solvable.
        EXPECT_TRUE(Solve(board) || board.DealtPieces().size() < board.Pieces().size());
        ExpectAgreement(board);
    }
}

TEST(LayoutSearch, FindsTheFirstLayoutOrNone) {
    // The order of the words matters. With "tab" first, "cat" crosses it at the "a" and starts one
    // column further left, so "tab" is written at column 1 to keep the layout's corner at 0,0.
    // Thirteen letters exceed the 12 columns but fit the 14 rows. Words without a common letter,
    // an empty word and an empty list give no layout.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"cat", "tab"}, "0,0,H,cat|0,2,V,tab"},
        {{"tab", "cat"}, "0,1,V,tab|1,0,H,cat"},
        {{"cat", "tab", "an"}, "0,0,H,cat|0,2,V,tab|1,2,H,an"},
        {{"at", "tot"}, "0,0,H,at|0,1,V,tot"},
        {{"thirteenchars"}, "0,0,V,thirteenchars"},
        {{"cat", "cats"}, "0,0,H,cat|0,0,V,cats"},
        {{"cat", "dog"}, ""},
        {{"cat", ""}, ""},
        {{}, ""},
    };
    for (const auto& [words, layout] : cases)
        EXPECT_EQ(FormatAnswerLayout(LayoutSearch::Find(words, {12, 14})), layout);
}

TEST(PaintedBoard, CutsOnePiecePerColourFromItsOwnCorner) {
    // The painting starts at row 2, column 3, and is moved to 0,0 and trimmed to 3 x 3, with cells
    // numbered row * 3 + column. Colour 2 comes before 7 although 7 is painted first. The shared
    // "t", cell 2, belongs to one piece but to both answers.
    const LEVEL level = MakeLevel("2,3,H,cat|2,5,V,tab", "//...772/.....2/.....2");
    EXPECT_EQ(std::pair(level.width, level.height), std::pair(3, 3));
    EXPECT_EQ(level.level, (WordData::CellLists{{2, 5, 8}, {0, 1}}));
    EXPECT_THAT(level.letterinfo, ElementsAre("tab", "ca"));
    EXPECT_EQ(level.answerinfo, "0,0,H,cat|0,2,V,tab");
    EXPECT_EQ(level.answerdic, (WordData::CellLists{{0, 1, 2}, {2, 5, 8}}));
}

TEST(PaintedBoard, MakesNoLevelWithoutCellsOrWithTooManyAndLeavesLettersOfNoColourOut) {
    // Paints the first word's first letter with one colour and the rest with another.
    const auto cut = [](const char* answerinfo, int first, int rest) {
        const std::vector<CrossKeyword> words = ParseAnswerLayout(answerinfo);
        PaintedBoard board(words);
        for (const CrossKeyword& word : words)
            for (int i = 0; i < word.Length(); ++i)
                board.Paint(word.Cell(i), rest);
        // The cell was painted once already in the loop, and the later colour replaces the earlier
        // one.
        if (!words.empty())
            board.Paint(words[0].Cell(0), first);
        return board.Cut([](int) { return 0; });
    };
    EXPECT_FALSE(cut("", 1, 1));
    // A word from row 15, column 15 reaches column 16, which makes 16 x 17 = 272 cells, over the
    // limit of 256. Starting one column earlier gives exactly 256, which is allowed.
    EXPECT_FALSE(cut("0,0,H,at|15,15,H,at", 1, 2));
    EXPECT_EQ(cut("0,0,H,at|15,14,H,at", 1, 2).value().blockcount, 2);
    // 0 and 21 lie on either side of the colours 1 to 20, so the first letter joins no piece. The
    // others keep their numbers in the full grid: the last word takes 15 * 16 + 14 = 254 and 255.
    for (const int unpainted : {0, 21}) {
        const auto level = cut("0,0,H,at|15,14,H,at", unpainted, 2);
        EXPECT_EQ(level.value().level, (WordData::CellLists{{1, 254, 255}})) << unpainted;
    }
    // Cells without any colour still make a level, with no pieces but with the answer's cells,
    // unlike an empty layout, which makes none.
    const auto nothingPainted = cut("0,0,H,at", 0, 0);
    EXPECT_EQ(nothingPainted.value().blockcount, 0);
    EXPECT_THAT(nothingPainted->level, IsEmpty());
    EXPECT_THAT(nothingPainted->answerdic, ElementsAre(ElementsAre(0, 1)));
}

} // namespace
} // namespace peldram
