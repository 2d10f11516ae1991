/*
 * Plays the word puzzle's board, its level creator and its menu line through simulated input and
 * Lua calls, and compares the state of the rules with what is drawn. The common fixture opens one
 * screen and installs a Lua listener that collects the game's events in a global; tests read and
 * empty it with TakeEvents. Levels are put into the current package and loaded by a number that
 * counts from 1. Board state is reached through the static Anagram::main, so a board must be open
 * before a test asks for it.
 */
#include "core/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/text/UILabel.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/board/FingerTutorial.h"
#include "puzzle/creator/WordCreator.h"
#include "puzzle/creator/WordCreatorScene.h"
#include "puzzle/menus/WordLINE.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/words/WordGlobal.h"
#include "support/BoardDriver.h"
#include "support/Picture.h"
#include "support/ScriptTest.h"
#include "tables/MBLocalization.h"
#include "ui/R2UITools.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/images/VexaLazyTexture.h"

#include <filesystem>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WordData::LEVEL;

// Notes the word game's events in `heard`, and then calls the global `react` if there is one.
constexpr std::string_view kListener = R"(
    function OnLoad(self)
        for event in ("INIT_TUTORIAL PUZZLE_CLEARED CREATELEVEL_OKAY CREATELEVEL_FAILED CREATELEVEL_TEST"):gmatch("%S+") do
            self.Component:RegisterEvent("PELDRAM_" .. event)
        end
    end
    function OnEvent(self, event, argument)
        heard[#heard + 1] = event:sub(9) .. (argument or "")
        if react then react() end
    end
)";

class PuzzleScreenTest : public ScriptTest, public Gestures {
protected:
    // ScriptTest is the first base, so the host is ready when Gestures is given it and when the
    // screen opens. The listener comes after the screen, and `heard` must exist before an event
    // can reach OnEvent.
    explicit PuzzleScreenTest(std::string_view templateName)
        : Gestures(static_cast<TestHost&>(*this)), screen(OpenBareScreen(*this, templateName)) {
        AddModule("listener", kListener);
        Run("heard = {}");
        InstantiateJson(R"({"components": {"LuaCSFrame": {"m_addon": "listener"}}})", {});
    }

    // Reading empties the list, so a check covers what happened since the last one. The listener
    // cuts the eight characters of "PELDRAM_" off and appends the argument without a space, as in
    // "CREATELEVEL_TEST1". Run shows a Lua string in quotes, so no events read as "''".
    static std::string TakeEvents() { return Run("local all = heard heard = {} return table.concat(all, ' ')"); }
    static WordData::PACKAGE& Package() { return WordGlobal::Current().mPackage; }
    GameObject& At(std::string_view path) const { return screen->transform().Find(path)->gameObject(); }

    Handle<GameObject> screen;
    BoardDriver player{*this};
};

class BoardTest : public PuzzleScreenTest {
protected:
    BoardTest() : PuzzleScreenTest("addons/lanterns/PlayBoard") {}

    // On the board as "ca", "t" and "ab" (down), from the left.
    static LEVEL CatTab(int keepcount = 3) { return MakeLevel("0,0,H,cat|0,2,V,tab", "112/..3/..3", keepcount); }

    // Replaces the package's levels by this one and waits until the pieces have come to rest. A
    // test that looks at the fade itself loads the level without this.
    void Load(LEVEL level) {
        Package().levels = {std::move(level)};
        Run("WordPuzzle.LoadLevel(1)");
        player.WaitUntilStill();
    }

    static const JigsawBoard& Board() { return *Anagram::main->Board(); }
    static BlockPoint RootPoint(int rootIndex) { return Board().Pieces()[rootIndex].GetVec2(); }
    static float BoardScale() { return Anagram::main->View()->transform().LocalScale().x; }

    // The letters of the pieces on the board that `matches` accepts.
    template <class Matches>
    static std::string LettersWhere(Matches matches) {
        // The result follows the order of the dealt pieces and of the letters within them: on the
        // CatTab board the whole is "catab", from "ca", "t" and "ab". A dealt piece must still
        // have its picture, which is not so once the board has cleared it away.
        std::string letters;
        for (const Piece& piece : Board().DealtPieces())
            for (const auto& letter : Anagram::main->PieceView(piece.RootIndex())->Widgets())
                letters += matches(letter->gameObject()) ? letter->GetIsLetter() : "";
        return letters;
    }

    static std::string Glowing() {
        return LettersWhere(
            [](GameObject& tile) { return R2UIPrefs::GO_FindCall_X(tile, "ANAG/glow")->IsActiveSelf(); });
    }

    static std::string OnTile(std::string_view uri) {
        return LettersWhere([&](GameObject& tile) {
            return R2UIPrefs::FindComponent<VexaLazyTexture>(tile, "ANAG")->FileUri() == uri;
        });
    }

    std::vector<std::string> Meanings() const {
        std::vector<std::string> texts;
        for (const auto& label : At("Meanings").GetComponentsInChildren<UILabel>())
            texts.push_back(label->Text());
        return texts;
    }

    // Lets frames pass until a source plays the clip, and gives false if that does not come about.
    // Time moves on while it waits, so sounds are asked for in the order they start.
    bool Hears(std::string_view sound) {
        const auto isIt = [&](const auto& source) { return source->IsPlaying() && source->Clip()->Name() == sound; };
        return RunUntil([&] {
            return std::ranges::any_of(AudioSourceMgr::mInstance->gameObject().GetComponentsInChildren<AudioSource>(),
                                       isIt);
        });
    }

    // Every letter that is not in hand is drawn on the cell that the rules have for it, and can be pressed.
    static void ExpectPicturesAgree() {
        // The ASSERT macros leave just this function, not the test that called it; a loop that
        // should stop at the first disagreement has to look at HasFailure.
        const Transform& view = Anagram::main->View()->transform();
        ASSERT_EQ(Board().Held() != nullptr, static_cast<bool>(Anagram::main->CurrentRoot()));
        for (const Piece& piece : Board().DealtPieces()) {
            // Pieces that were cleared away have no picture.
            const auto picture = Anagram::main->PieceView(piece.RootIndex());
            if (!picture) {
                ASSERT_TRUE(piece.GetIsEmpty());
                continue;
            }
            const auto letters = picture->Widgets();
            ASSERT_EQ(letters.size(), piece.Points().size());
            // A held piece follows the finger, away from its cells, so its letters are not
            // compared; the condition ends the loop before it starts.
            for (std::size_t i = 0; i < letters.size() && &piece != Board().Held(); ++i) {
                const BlockPoint cell = piece.Points()[i] + piece.GetOffset();
                const Vector3 drawn = view.InverseTransformPoint(letters[i]->transform().Position());
                ASSERT_LT(glm::distance(drawn, Board().PlacementGrid().PuzzleToWorld(cell)), 0.1f);
                ASSERT_EQ(Board().Cells().At(cell), piece.RootIndex());
                ASSERT_EQ(letters[i]->GetIsLetter()[0], piece.CellLetters()[i]);
                ASSERT_TRUE(letters[i]->IsInteractable() && !letters[i]->isStaying());
            }
        }
    }

    // In four frames, whatever is going on.
    void FlickWithMouse(int rootIndex, BlockPoint rootPoint) {
        // The first 12 pixels use up the travel that starts a drag. The second move is then
        // measured from where the lifted piece is at that moment, so the lift is part of the sum.
        // Nothing waits for animations, which lets tests play while pieces are still fading in.
        Vector2 mouse = BoardDriver::PointOfPiece(rootIndex);
        Post({InputEvent::Kind::MouseDown, mouse});
        MouseMove(mouse += Vector2(12, 0));
        MouseMove(mouse += BoardDriver::PointOfCell(rootPoint) - BoardDriver::PointOfPiece(rootIndex));
        Post({InputEvent::Kind::MouseUp, mouse});
    }

    // Moves two fingers from `from` pixels apart through each of `gaps`.
    void Pinch(float from, std::initializer_list<float> gaps) {
        // The thumb stays put and the other finger changes the gap. The ids 7 and 8 keep clear of
        // the ids that the tests use for dragging.
        const Vector2 thumb{20, 30};
        TouchDown(thumb, 7);
        TouchDown(thumb + Vector2(from, 0), 8);
        for (const float gap : gaps)
            TouchMove(thumb + Vector2(gap, 0), 8);
        TouchUp(thumb, 7);
        TouchUp(thumb, 8);
    }
};

TEST_F(BoardTest, FitsItsGridToTheScreenAndFadesThePiecesIn) {
    EXPECT_EQ(Anagram::main->View()->DrawSize(), Vector2(720, 940));
    // Loaded without Load, whose wait would let the fade pass unseen.
    Package().levels = {CatTab()};
    Run("WordPuzzle.LoadLevel(1)");
    EXPECT_EQ(Board().PlacementGrid(), (SquareCoordinate{42, 36}));
    EXPECT_EQ(log.Count("validInitFooter, 0"), 1);

    const auto flashing = [] {
        return LettersWhere(
            [](GameObject& tile) { return R2UIPrefs::GO_FindCall_X(tile, "ANAG/glow2")->IsActiveSelf(); });
    };
    EXPECT_EQ(flashing(), "");
    RunSeconds(0.16f);
    EXPECT_THAT(flashing(), testing::AnyOf("ca", "t", "ab")) << "the first piece flashes as its fade starts";
    RunSeconds(1);
    EXPECT_EQ(flashing(), "");
    // Half a tile is 26, so 18 to the left of the centre is still on it, beside the letter.
    const Vector2 tile = BoardDriver::PointOfPiece(1) + Vector2(-18, 0);
    EXPECT_THAT(TakePicture("board-dealt").At(tile.x, tile.y), IsColor(0xfef7ea, 8));
}

TEST_F(BoardTest, APressLiftsThePieceAndADropWithoutRoomSendsItBack) {
    Run("Morvid.CONST.SetTapOffset(30)");
    Load(CatTab());
    const Vector2 home = BoardDriver::PointOfPiece(1);
    TouchDown(home);
    // The piece jumps up by half a tile, 26, and the tap offset of 30, so it shows above the
    // finger.
    EXPECT_LT(glm::distance(BoardDriver::PointOfPiece(1), home + Vector2(0, 26 + 30)), 0.5f);
    EXPECT_TRUE(Hears("pickup"));
    TouchMove(home + Vector2(20, 0));
    EXPECT_NEAR(BoardDriver::PointOfPiece(1).x, home.x, 0.5f) << "the travel that starts a drag does not count";

    TouchMove(home + Vector2(5000, 0));
    TouchUp(home + Vector2(5000, 0));
    EXPECT_TRUE(Hears("wrong"));
    EXPECT_LT(glm::distance(BoardDriver::PointOfPiece(1), home), 0.5f);

    MouseClick(home, 1);
    EXPECT_LT(glm::distance(BoardDriver::PointOfPiece(1), home), 0.5f) << "the right button does nothing";
    const BlockPoint cell = RootPoint(1);
    MouseClick(home);
    // A lift of 56 on cells of 52 rounds to one cell. Rows count downwards, so one up is -1.
    EXPECT_EQ(RootPoint(1), cell + BlockPoint(0, -1)) << "a click drops the piece where it was lifted to";
}

TEST_F(BoardTest, ASolvedWordTurnsOrangeIsPraisedAndBringsTheNextPiece) {
    // With a keep count of 2, "ca" and "t" are dealt and "ab" waits. The "t" goes two columns
    // right of the root of "ca" and completes "cat", which brings "ab" onto the board.
    LEVEL level = CatTab(2);
    level.complimentKeywordSave = {"GREAT-cat", "SUPERB-tab"};
    Load(level);
    MBLocalization::instance->RetryLoad("en_us");
    player.Play({1, RootPoint(0) + BlockPoint(2, 0)});
    EXPECT_FALSE(CrossBlockWidget::draggedItem);
    EXPECT_TRUE(Hears("correct"));
    EXPECT_TRUE(Hears("good"));
    RunSeconds(0.4f);
    TakePicture("board-solved");
    EXPECT_EQ(OnTile("png/ANAG-ORANGE"), "cat");
    EXPECT_EQ(OnTile("png/ANAG-LIGHT"), "ab");
    EXPECT_THAT(Meanings(), ElementsAre("cat"));
    const UIWidget& meaning = *At("Meanings/BGcolor").GetComponent<UIWidget>();
    const int textWidth = At("Meanings/BGcolor/TEXT").GetComponent<UILabel>()->Width();
    EXPECT_EQ(std::pair(meaning.Width(), meaning.Height()), std::pair(textWidth + 48, 68)) << "the text has a margin";
    EXPECT_EQ(At("Compliments").GetComponentInChildren<UILabel>()->Text(), "Great!");
    EXPECT_FLOAT_EQ(Anagram::main->LastComplimentTime(), 0.48f);

    RunSeconds(2);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_FALSE(At("Compliments").GetComponentInChildren<UILabel>());
    EXPECT_EQ(TakeEvents(), "''");

    ASSERT_TRUE(player.ClearLevel());
    EXPECT_EQ(TakeEvents(), "'PUZZLE_CLEARED'");
    EXPECT_NEAR(std::stod(Eval("WordPuzzle.ClearAnimation()")), 0.72, 1e-6);
    EXPECT_NEAR(std::stod(Eval("WordPuzzle.FadeAnimation()")), 0.18, 1e-6) << "an unknown compliment shows nothing";
    EXPECT_THAT(Meanings(), IsEmpty());
    TouchDown(BoardDriver::PointOfPiece(0));
    EXPECT_FALSE(Board().Held());
}

TEST_F(BoardTest, TheMouseClearsALevelInAWindowOfAnyShape) {
    for (const auto& [width, height] : {std::pair(405, 720), {1280, 720}, {600, 1600}, {999, 1001}}) {
        SCOPED_TRACE(width);
        screen->transform().Parent()->gameObject().DestroyImmediate();
        Screen::Resize(width, height);
        screen = OpenBareScreen(*this, "addons/lanterns/PlayBoard");
        Load(CatTab());
        // "t" goes to column 2 of the row of "ca", and "ab" below it, which spells "cat" across
        // and "tab" down.
        FlickWithMouse(1, RootPoint(0) + BlockPoint(2, 0));
        FlickWithMouse(2, RootPoint(0) + BlockPoint(2, 1));
        EXPECT_TRUE(Anagram::main->IsLevelClear());
    }
}

TEST_F(BoardTest, NarrowingTheWindowLeavesEveryPieceWithinReach) {
    Screen::Resize(1920, 1080);
    RunFrames(2);
    Load(MakeLevel("0,0,H,cat", "112"));
    const BlockPoint start = RootPoint(1);
    // Dragging far to the right scrolls the board. Narrowing the window keeps that scroll, and the
    // piece 30 columns out can still be moved one further. The grid is measured again when the
    // next level loads.
    for (const int columns : {15, 30})
        player.Play({1, start + BlockPoint(columns, 0)});
    const Vector3 scrolled = Anagram::main->View()->transform().LocalPosition();

    Screen::Resize(720, 1280);
    RunSeconds(1);
    EXPECT_EQ(Anagram::main->View()->transform().LocalPosition(), scrolled);
    player.Play({1, start + BlockPoint(31, 0)});
    EXPECT_EQ(RootPoint(1), start + BlockPoint(31, 0));

    Load(CatTab());
    EXPECT_EQ(Board().PlacementGrid().width, 42);
    EXPECT_EQ(At("Area/Clip/Board/Surface").GetComponent<UIWidget>()->Width(), 42 * 52);
}

TEST_F(BoardTest, AWordSolvedWhileThePiecesFadeInKeepsItsLook) {
    const auto whiteLetters = [] {
        return LettersWhere(
            [](GameObject& tile) { return R2UIPrefs::FindCall_label(tile, "TEXT")->GetColor() == Color::White(); });
    };
    Package().levels = {CatTab()};
    const auto shows = [](int rootIndex) {
        return Anagram::main->PieceView(rootIndex)->gameObject().GetComponent<UIWidget>()->Alpha() > 0.1f;
    };
    // The pieces appear in a random order.
    for (int round = 0; round < 4; ++round) {
        Run("WordPuzzle.LoadLevel(1)");
        // Piece 1 is played as soon as it shows, whatever the others are doing. Solving must show
        // piece 0 as well, and what is left of a fade must not paint over the solved look; the 1.5
        // seconds give such a leftover time to appear.
        ASSERT_TRUE(RunUntil([&] { return shows(1); }));
        FlickWithMouse(1, RootPoint(0) + BlockPoint(2, 0));
        EXPECT_TRUE(shows(0));
        RunSeconds(1.5f);
        EXPECT_EQ(OnTile("png/ANAG-ORANGE"), "cat");
        EXPECT_EQ(whiteLetters(), "cat");
    }
}

TEST_F(BoardTest, TheClearEventComesForEachAnswerUnlessItsHandlerLoadsTheNextLevel) {
    // The second piece holds the whole of "tab", so the drop that completes "cat" completes "tab"
    // as well, and an event comes for either word.
    const LEVEL both = MakeLevel("0,0,H,cat|0,2,V,tab", "112/..2/..2");
    Load(both);
    ASSERT_TRUE(player.ClearLevel());
    EXPECT_EQ(TakeEvents(), "'PUZZLE_CLEARED PUZZLE_CLEARED'");

    Load(both);
    Package().levels.push_back(CatTab());
    // The handler clears itself first, or a later event would call it again. Loading inside the
    // first event drops the second, which belonged to the level that is gone.
    Run("function react() react = nil WordPuzzle.LoadLevel(2) end");
    ASSERT_TRUE(player.ClearLevel());
    EXPECT_EQ(TakeEvents(), "'PUZZLE_CLEARED'");
    RunSeconds(1);
    EXPECT_EQ(OnTile("png/ANAG-LIGHT"), "catab") << "the last level's animation must not reach the reused tiles";
    EXPECT_THAT(Meanings(), IsEmpty());
    ExpectPicturesAgree();
    EXPECT_TRUE(player.ClearLevel());
}

// Solving a word solves each of its answers, so this level is cleared while the pieces of the second "cat" wait in the
// queue. The clear is announced first, and the drop deals them all the same.
TEST_F(BoardTest, TheClearIsAnnouncedBeforeTheBoardIsRefilled) {
    Load(MakeLevel("0,0,H,cat|2,0,H,cat", "112/.../334", 2));
    SetGlobal("pieces", Handle(At("Area/Clip/Board/Pieces")));
    // Root index 2 is the first piece of the second "cat". Its picture's state is noted inside the
    // event and read again after the drop: false, then true.
    Run("function react() react = nil dealtWhenCleared = pieces:GO_Find('BoxBoardRoot-2').GO_active end");
    EXPECT_EQ(Eval("pieces:GO_Find('BoxBoardRoot-2').GO_active"), "false");
    player.Play({1, RootPoint(0) + BlockPoint(2, 0)});
    EXPECT_EQ(TakeEvents(), "'PUZZLE_CLEARED'");
    EXPECT_EQ(Eval("dealtWhenCleared, pieces:GO_Find('BoxBoardRoot-2').GO_active"), "false, true");
    ExpectPicturesAgree();

    // With the board cleared away, there is no corner to deal beside, and the grid's own serves.
    Load(MakeLevel("0,0,H,cat|2,0,H,cat", "112/.../334", 2));
    Run("function react() react = nil WordPuzzle.ClearCrossBoard() end");
    player.Play({1, RootPoint(0) + BlockPoint(2, 0)});
    EXPECT_EQ(TakeEvents(), "'PUZZLE_CLEARED'");
    EXPECT_EQ(RootPoint(2), BlockPoint(0, 0));
    EXPECT_TRUE(Board().Pieces()[3].IsPlaced());
    ExpectPicturesAgree();
}

TEST_F(BoardTest, ASecondFingerDisturbsNothing) {
    Load(CatTab());
    const BlockPoint other = RootPoint(2);
    const BlockPoint target = RootPoint(0) + BlockPoint(0, 4);
    // The first finger holds piece 0. The second presses that very piece and then another, and
    // neither may change which piece is in hand.
    TouchDown(BoardDriver::PointOfPiece(0));
    for (const int rootIndex : {0, 2}) {
        const Vector2 point = BoardDriver::PointOfPiece(rootIndex);
        TouchDown(point, 1);
        TouchMove(point + Vector2(0, 30), 1);
        TouchMove(point + Vector2(0, 200), 1);
        TouchUp(point, 1);
        EXPECT_EQ(Anagram::main->CurrentRoot(), Anagram::main->PieceView(0));
    }
    TouchUp({});
    player.Play({0, target});
    EXPECT_EQ(RootPoint(0), target);
    EXPECT_EQ(RootPoint(2), other);
}

TEST_F(BoardTest, AnInterruptedDragLeavesNothingInHand) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"load", [] { Run("WordPuzzle.LoadLevel(1)"); }},
        {"clear", [] { Run("WordPuzzle.ClearCrossBoard() WordPuzzle.CenteringFitBlock() WordPuzzle.ClickUseHint()"); }},
        {"thumbnail", [] { Run("WordPuzzle.CenteringFitBlock()"); }},
        {"focus", [] { Engine::Current().SetFocus(false), Engine::Current().SetFocus(true); }},
        {"hide", [this] { screen->SetActive(false), screen->SetActive(true); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        Load(CatTab());
        player.Grab(2);
        // Piece 2 is in hand at this point. The move and the release that follow come from a
        // finger that holds nothing any more, and must leave DragRoot empty.
        interrupt();
        EXPECT_FALSE(Board().Held() || CrossBlockWidget::draggedItem);
        TouchMove({100, 500});
        player.Release();
        EXPECT_EQ(At("DragRoot").transform().ChildCount(), 0);
    }
    ExpectPicturesAgree();
    EXPECT_TRUE(player.ClearLevel());

    Load(CatTab());
    player.Grab(2);
    screen->DestroyImmediate();
    player.Release();
    // With no board the script calls still answer rather than raise: no hint, and a time for
    // either animation. Adding 0.5 before the floor rounds to hundredths, so float noise does not
    // reach the text.
    ExpectValues({{"WordPuzzle.ClickUseHint(), WordPuzzle.LoadLevel(99)", "0"},
                  {"math.floor(100 * WordPuzzle.ClearAnimation() + 0.5)", "12"},
                  {"math.floor(100 * WordPuzzle.FadeAnimation() + 0.5)", "42"}});
}

TEST_F(BoardTest, ABadLevelOrANewPackageLeavesTheBoardAsItIs) {
    // The board keeps showing ROOKIE's level while another package becomes the current one. The
    // hint and its Chinese meaning further down must still come from the level on the board.
    Run("WordGlobal.LoadPackage('ROOKIE') WordPuzzle.LoadLevel(2)");
    MBLocalization::instance->RetryLoad("zh_cn");
    Run("WordGlobal.LoadPackage('none')");
    // Two of the three letters of the second are dealt, and no more come until a word is solved.
    Package().levels = {{.keepcount = 11}, MakeLevel("0,0,H,cat", "123", 2)};
    // Level 3 is past the end. A number below 1 is taken as the first level, so -5 meets the keep
    // count of 11.
    ExpectErrors({{"WordPuzzle.LoadLevel(3)", "...the package none has no level 3"},
                  {"WordPuzzle.LoadLevel(-5)", "...the keep count is 11; 10 is the most"},
                  {"WordPuzzle.LoadLevel(2)", "...it gets stuck with 2 pieces on the board at a time: no answer..."}});

    EXPECT_EQ(Eval("WordPuzzle.ClickUseHint()"), "1");
    EXPECT_THAT(Meanings(), ElementsAre(testing::AnyOf("猫", "尾巴", "牛奶")));
    EXPECT_TRUE(player.ClearLevel());
}

TEST_F(BoardTest, AHintLightsTheFirstWordThatIsAllOnTheBoard) {
    // "tab" is the first answer, but with two pieces dealt its "ab" is still waiting, so the hint
    // passes over it to "cat".
    LEVEL level = MakeLevel("0,2,V,tab|0,0,H,cat", "112/..3/..3", 2);
    Load(level);
    MBLocalization::instance->RetryLoad("zh_cn");
    EXPECT_EQ(Eval("WordPuzzle.ClickUseHint()"), "1");
    RunSeconds(3);
    EXPECT_EQ(Glowing(), "cat");
    EXPECT_THAT(Meanings(), IsEmpty()) << "the level has no vocabulary";
    player.Play(*NextMove(Board()));
    EXPECT_EQ(Glowing(), "");

    // With every piece dealt both words lie whole on the board: only the first lights, and once it is solved, the next.
    Load(CatTab());
    Eval("WordPuzzle.ClickUseHint()");
    EXPECT_EQ(Glowing(), "cat");
    player.Play({1, RootPoint(0) + BlockPoint(2, 0)});
    Eval("WordPuzzle.ClickUseHint()");
    EXPECT_EQ(Glowing(), "tab");

    // The board deals only a level in which some word always lies whole, so only a board without pieces has none: the
    // hint lights nothing there, and still answers 1.
    EXPECT_EQ(Run("WordPuzzle.ClearCrossBoard() return WordPuzzle.ClickUseHint()"), "1");

    level.answerdic.clear();
    Load(level);
    EXPECT_EQ(Eval("WordPuzzle.ClickUseHint()"), "0");
}

// Solving a word solves every answer of that word, so the board refuses only a word that the pieces spell nowhere.
TEST_F(BoardTest, AnAnswerThatRepeatsAWordNeedsNoPiecesOfItsOwn) {
    Load(MakeLevel("0,0,H,cat|2,0,H,cat", "112"));
    EXPECT_EQ(Board().Pieces().size(), 2u);
    EXPECT_TRUE(player.ClearLevel());
    // One event for two answers, since both are the same word. Two different words solved by one
    // drop give two.
    EXPECT_EQ(TakeEvents(), "'PUZZLE_CLEARED'");

    Package().levels = {MakeLevel("0,0,H,cat|2,0,H,cot", "112")};
    // The brackets name, column first, a cell of the word that no piece covers: the "c" of "cot"
    // is at column 0, row 2.
    ExpectErrors({{"WordPuzzle.LoadLevel(1)", "...the pieces do not spell \"cot\" at [0,2]..."}});
}

TEST_F(BoardTest, PinchZoomsInStepsAndThePieceStillFollowsTheFinger) {
    Load(CatTab());
    // A step needs a change of more than 8 from the last gap. 108 and 116 are 8 apart and 216 is a
    // jump of 100, so nothing happens; 109 and 118 are 9 apart and give two steps of 0.08, hence
    // 1.16.
    Pinch(100, {108, 116, 216});
    EXPECT_FLOAT_EQ(BoardScale(), 1) << "neither trembling nor a jump counts";
    Pinch(100, {109, 118});
    EXPECT_FLOAT_EQ(BoardScale(), 1.16f);
    // Sixteen steps would lead to 2.44, but the scale stops at 2; the twenty steps back below
    // would end at 0.4 and stop at 0.6.
    for (int i = 0; i < 4; ++i)
        Pinch(100, {120, 140, 160, 180});
    EXPECT_FLOAT_EQ(BoardScale(), 2);
    player.Play({1, RootPoint(0) + BlockPoint(2, 0)});
    EXPECT_EQ(Board().GetRealCount(), 2);

    for (int i = 0; i < 5; ++i)
        Pinch(200, {180, 160, 140, 120});
    EXPECT_FLOAT_EQ(BoardScale(), 0.6f);
    EXPECT_TRUE(player.ClearLevel());

    Load(CatTab());
    EXPECT_FLOAT_EQ(BoardScale(), 1) << "a new level starts unzoomed";
    Pinch(100, {109});
    EXPECT_FLOAT_EQ(BoardScale(), 1.08f) << "and the next pinch goes on from there, not from the old zoom";
}

TEST_F(BoardTest, TheBoardFollowsAPieceToItsEdgeAndADoubleClickCentresIt) {
    Load(MakeLevel("0,0,H,cat", "112"));
    player.Play({0, {7, 5}});
    // The play area is 720 by 940 from y = 180. Taking half a tile, 26, off each side gives this
    // rectangle, so the tile must be whole in view.
    EXPECT_TRUE((Rect{26, 206, 668, 888}).Contains(BoardDriver::PointOfPiece(0)));

    const Vector2 point = BoardDriver::FreePoint();
    Tap(point);
    Tap(point);
    player.WaitUntilStill();
    // The pieces lie too far apart for the full scale, so centring shrinks the board until both
    // are in the area.
    EXPECT_LT(BoardScale(), 1);
    for (const int rootIndex : {0, 1})
        EXPECT_TRUE((Rect{0, 180, 720, 940}).Contains(BoardDriver::PointOfPiece(rootIndex)));
    ExpectPicturesAgree();
}

TEST_F(BoardTest, AZoomedBoardScrollsOnlyForAPieceAtItsEdge) {
    for (const auto zoom : {&Anagram::ZoomIn, &Anagram::ZoomOut}) {
        Load(MakeLevel("0,0,H,cat", "112"));
        for (int step = 0; step < 13; ++step)
            (*Anagram::main.*zoom)();
        SCOPED_TRACE(BoardScale());
        // A cell in the middle of the grid serves as the mark; how far it has moved left on screen
        // is how far the board has scrolled.
        const Vector2 middle = BoardDriver::PointOfCell({21, 18});
        const auto scrollAt = [&](float x) {
            TouchMove({x, 600});
            player.WaitUntilStill();
            return middle.x - BoardDriver::PointOfCell({21, 18}).x;
        };
        player.Grab(1);
        EXPECT_EQ(scrollAt(600), 0);
        // The finger is 12 past the right edge. One cell is 104 pixels at scale 2 and about 31 at
        // 0.6, so a scroll that ignored the zoom would fail.
        EXPECT_NEAR(scrollAt(732), 52 * BoardScale(), 2) << "half a tile and half a cell to spare";
        player.Release();
    }
}

TEST_F(BoardTest, TheTutorialFlagGoesByScriptTruth) {
    Run("WordGlobal.LoadPackage('ROOKIE')");
    // In Lua just nil and false are untrue, so 0 and 'no' start the tutorial too.
    for (const auto& [flag, tutorial] : {std::pair("", false),
                                         {", nil", false},
                                         {", false", false},
                                         {", true", true},
                                         {", 1", true},
                                         {", 0", true},
                                         {", 'no'", true}}) {
        Run(Format("WordPuzzle.LoadLevel(1{0})", flag));
        EXPECT_EQ(TakeEvents(), tutorial ? "'INIT_TUTORIAL'" : "''") << flag;
        EXPECT_EQ(At("Area/DragBoard").IsActiveSelf(), !tutorial) << flag;
    }
}

TEST_F(BoardTest, TheTutorialDoesNotHoldBackAPlayerWhoIsAheadOfIt) {
    Run("WordGlobal.LoadPackage('ROOKIE') WordPuzzle.LoadLevel(1, true)");
    player.Play({1, RootPoint(0) - BlockPoint(2, 0)});
    // The word is already solved, so the start does nothing: no finger, no glow, and the drag
    // board is back.
    Run("WordPuzzle.StartTuto(1)");
    EXPECT_FALSE(At("Tutorial").IsActiveSelf());
    EXPECT_EQ(Glowing(), "");
    EXPECT_TRUE(At("Area/DragBoard").IsActiveSelf());

    Run("WordPuzzle.LoadLevel(1, true)");
    player.Grab(1);
    Run("WordPuzzle.StartTuto(1)");
    EXPECT_FALSE(At("Tutorial").IsActiveSelf()) << "a piece is in hand";
}

TEST_F(BoardTest, TheTutorialPointsTheWayUntilItsWordIsSolved) {
    ExpectValues({{"WordPuzzle.GetIsTutoLevel('ROOKIE', 1), WordPuzzle.GetIsTutoLevel('rookie', 1)", "true, false"}});
    Run("WordGlobal.LoadPackage('ROOKIE') WordPuzzle.LoadLevel(1, true)");
    EXPECT_EQ(TakeEvents(), "'INIT_TUTORIAL'");
    RunSeconds(1);
    Run("WordPuzzle.StartTuto(1) WordPuzzle.StartTuto(1)");
    const BlockPoint place = RootPoint(0) - BlockPoint(2, 0);
    // The finger starts on the cell right of the root of piece 1 and, some two seconds later,
    // points to where the piece belongs, with a copy of the piece lying two columns left of piece
    // 0.
    EXPECT_LT(
        glm::distance(ScreenPointOf(At("Tutorial/finger")), BoardDriver::PointOfCell(RootPoint(1) + BlockPoint(1, 0))),
        1);
    RunSeconds(2.3f);
    TakePicture("board-tutorial");
    EXPECT_LT(glm::distance(ScreenPointOf(At("Tutorial/finger")), BoardDriver::PointOfCell(place + BlockPoint(1, 0))),
              1);
    const auto copies = At("Tutorial").GetComponentsInChildren<BoxWidgetRoot>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_LT(glm::distance(ScreenPointOf(copies[0]->gameObject()), BoardDriver::PointOfCell(place)), 1);

    Tap(BoardDriver::PointOfCell(place));
    Pinch(100, {120});
    EXPECT_TRUE(At("Tutorial").IsActiveSelf()) << "the copy cannot be pressed";
    EXPECT_FLOAT_EQ(BoardScale(), 1);
    EXPECT_FALSE(At("Area/DragBoard").IsActiveSelf());

    player.Play({1, place});
    // The copy is held by a handle, which turns false once the copy is destroyed, so this checks
    // that the tutorial cleaned up and did not merely hide.
    EXPECT_FALSE(At("Tutorial").IsActiveSelf() || copies[0] || Tweens::IsTweening("fingerani"));
    EXPECT_TRUE(At("Area/DragBoard").IsActiveSelf());
}

TEST_F(BoardTest, TheFinishedCrosswordBecomesAThumbnail) {
    Run("WordGlobal.LoadPackage('NOVICE') WordPuzzle.CrossFitCount(3) WordPuzzle.LoadLevel(18)");
    EXPECT_EQ(Board().DealtPieces().size(), Board().Pieces().size());
    RunSeconds(2.5f);
    TakePicture("board-hard");
    ASSERT_TRUE(player.ClearLevel());

    // The two corners span 640 by 400, from 0 to 400 above the middle of Area. The height is the
    // limit here, less one tile of 52, so the picture is 348 high and centred 200 above the
    // middle.
    At("Area/ThumbnailTopLeft").transform().SetLocalPosition({-320, 400, 0});
    At("Area/ThumbnailBottomRight").transform().SetLocalPosition({320, 0, 0});
    Run("WordPuzzle.CenteringFitBlock()");
    RunSeconds(1.5f);
    EXPECT_EQ(OnTile("png/ANAG-ORANGE"), "") << "not even the last word, which was still being played back";
    const Rect drawn = BoundsOf(TakePicture("board-thumbnail"), IsColor(0x6ea8d8, 16));
    EXPECT_NEAR(drawn.height, 400 - 52, 8);
    EXPECT_NEAR(drawn.y + drawn.height / 2, ScreenPointOf(At("Area")).y + 200, 20);
}

TEST_F(BoardTest, AThumbnailMadeAsTheLastDropSolvesTwoWordsShowsBothAlike) {
    Load(MakeLevel("0,0,H,cat|0,2,V,tab", "112/..2/..2"));
    // The event of the first word builds the thumbnail while the second word's effects are still
    // to come; they must not recolour tiles of the thumbnail.
    Run("function react() react = nil WordPuzzle.CenteringFitBlock() end");
    ASSERT_TRUE(player.ClearLevel());
    RunSeconds(1.5f);
    EXPECT_EQ(OnTile("png/ANAG-BLUE"), "catab");
}

TEST_F(BoardTest, RandomPlayKeepsPicturesAndRulesInAgreement) {
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 source(9);
    const RandomIndex random = DrawFrom(source);
    for (int i = 0; i < 8; ++i)
        Package().levels.push_back(MakeRandomLevel(source));
    const auto somewhere = [&] {
        // About half of the points are a piece's very position. The others lie up to 120 to the
        // side and from 140 below to 99 above it, which can hit neighbours, gaps and the edge.
        const int rootIndex = random(std::ssize(Board().DealtPieces()));
        return BoardDriver::PointOfPiece(rootIndex) + Vector2(random(240) - 120, random(240) - 140) * float(random(2));
    };

    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        Run(Format("WordPuzzle.CrossFitCount({0}) WordPuzzle.LoadLevel({1})", round % 2 ? 3 : random(3), round + 1));
        std::array<bool, 3> isDown{};
        for (int step = 0; step < 300 && !HasFailure(); ++step) {
            // Of 100 draws 1 loads a level, 3 ask for a hint and 2 centre the board. From 6 to 69
            // a finger that is down moves; otherwise the finger changes between down and up.
            // isDown tracks fingers, not pieces, so a finger stays down through a load.
            const int finger = random(3);
            if (const int action = random(100); action < 1)
                Run(Format("WordPuzzle.LoadLevel({0})", 1 + random(8)));
            else if (action < 4)
                Run("WordPuzzle.ClickUseHint()");
            else if (action < 6)
                Anagram::main->CenteringCrossWidgetRootFit();
            else if (isDown[finger] && action < 70)
                TouchMove(somewhere(), finger);
            else
                (isDown[finger] ^= true) ? TouchDown(somewhere(), finger) : TouchUp(somewhere(), finger);
            ExpectPicturesAgree();
        }
        for (int finger = 0; finger < 3; ++finger)
            TouchUp({}, finger);
        // A level may stay unsolved here just if pieces are still waiting in its queue.
        EXPECT_TRUE(player.ClearLevel() || Board().DealtPieces().size() < Board().Pieces().size()) << round;
    }
}

TEST_F(BoardTest, ReloadingReusesThePooledObjects) {
    const auto play = [this] {
        for (const int level : {18, 1, 9}) {
            Run(Format("WordPuzzle.LoadLevel({0}) WordPuzzle.ClickUseHint()", level));
            RunFrames(20);
        }
        return std::pair(ObjectTable::Current().LiveCount(), Tweens::Count());
    };
    Run("WordGlobal.LoadPackage('NOVICE')");
    // The first run fills the pools and is not measured. After it a run must leave the same number
    // of live objects; the tween count has a slack of 10.
    play();
    const auto once = play();
    const auto twice = play();
    EXPECT_EQ(twice.first, once.first);
    EXPECT_LE(twice.second, once.second + 10);
}

class CreatorTest : public PuzzleScreenTest {
protected:
    CreatorTest() : PuzzleScreenTest("addons/lanterns/CreatorBoard") {
        // Levels are saved below the current directory, and what lies in "res" overrides the packed files.
        AddFile("word-package/mine_answer.txt", "level\tletters\tanswers\tmeanings\n"
                                                "1\t\tcat|tab\t猫|标签\n2\t\tcat|dog\t猫|狗\n3\t\tat\t在\n");
        // The answer table exists before the package is loaded, and the current directory is set
        // before anything is saved. The table gives level 1 two words that can cross, level 2 two
        // that share no letter, and level 3 a single word.
        std::filesystem::current_path(data / "res");
        Run("WordGlobal.LoadPackage('Mine') WordCreator.ShowCrossBoard()");
    }

    // Runs before the bases are torn down, so they work in the directory they started in.
    // mDirectory got its value before the constructor's body changed the path.
    ~CreatorTest() override { std::filesystem::current_path(mDirectory); }

    static Handle<CrossLetterWidget> Letter(int word, int order) {
        return WordCreatorScene::main->Words()[word]->Widgets()[order];
    }

    void Choose(GameObject& toggle) { MouseClick(ScreenPointOf(toggle)); }
    // Colours count from 1 and children from 0.
    void ChooseColor(int color) { Choose(At("Colors").transform().GetChild(color - 1).gameObject()); }

    // The keys act on the letter under the mouse. "a" paints it in the chosen colour and "d" takes
    // the colour off; "c" marks its whole word with a compliment and, pressed again, removes the
    // mark; "g" after "c" chooses GREAT.
    void Type(int word, int order, std::string_view keys) {
        MouseMove(ScreenPointOf(Letter(word, order)->gameObject()));
        for (const char key : keys)
            PressKey(Key(key));
    }

    void PaintAll(int color) {
        ChooseColor(color);
        for (int word = 0; word < std::ssize(WordCreatorScene::main->Words()); ++word)
            for (int order = 0; order < std::ssize(WordCreatorScene::main->Words()[word]->Widgets()); ++order)
                Type(word, order, "a");
    }

    // A letter where two words cross is listed under both, so "cat" and "tab" give six entries for
    // five cells.
    static std::vector<int> Colors() {
        std::vector<int> colors;
        for (const auto& word : WordCreatorScene::main->Words())
            for (const auto& letter : word->Widgets())
                colors.push_back(letter->GetIsColorIndex());
        return colors;
    }

    // The letters on the board, each followed by its compliment's mark, if it has one.
    static std::string MarkedLetters() {
        std::string letters;
        for (const auto& word : WordCreatorScene::main->Words())
            for (const auto& letter : word->Widgets())
                letters += letter->GetIsLetter() + R2UIPrefs::FindCall_label(letter->gameObject(), "SPEC")->Text();
        return letters;
    }

    std::string SavedFile() const { return ReadFile(data / "res/word-package/mine_package.json"); }

private:
    const std::filesystem::path mDirectory = std::filesystem::current_path();
};

TEST_F(CreatorTest, ALevelThatIsMadePaintedAndCutLoadsAgainAndCanBeCleared) {
    Run("WordCreator.LoadLevelDraw(1)");
    EXPECT_EQ(Package().levels.at(0).answerinfo, "0,0,H,cat|0,2,V,tab");
    Type(0, 0, "a");
    EXPECT_THAT(Colors(), testing::Each(0)) << "no colour is chosen";

    ChooseColor(7);
    Type(0, 0, "a"), Type(0, 1, "ac"), Type(0, 2, "ad");
    EXPECT_THAT(Colors(), ElementsAre(7, 7, 0, 0, 0, 0));
    ChooseColor(20);
    Type(1, 0, "a"), Type(1, 1, "acg"), Type(1, 2, "a"), Type(0, 0, "c");
    Choose(At("KeepCounts/CheckWidget-5"));
    TakePicture("creator");
    Run("WordCreator.ClickCutup(1) WordCreator.PlayGame(2) WordCreator.PlayGame(1)");
    EXPECT_EQ(TakeEvents(), "'CREATELEVEL_OKAY CREATELEVEL_TEST1'");

    // Another keep count is chosen but not saved, so the 5 below must come from the file.
    Choose(At("KeepCounts/CheckWidget-2"));
    Run("WordGlobal.LoadPackage('Mine') WordCreator.LoadLevelDraw(1)");
    // The cut numbers the pieces from 1, so colours 7 and 20 come back as 1 and 2. The third entry
    // is the crossing "t", wiped under "cat" but painted under "tab".
    EXPECT_THAT(Colors(), ElementsAre(1, 1, 2, 2, 2, 2));
    EXPECT_EQ(WordCreatorScene::main->GetIsKeepCount(), 5);
    EXPECT_THAT(Package().levels[0].complimentKeywordSave, ElementsAre("GREAT-tab"));
    EXPECT_EQ(R2UIPrefs::FindCall_label(Letter(1, 2)->gameObject(), "SPEC")->Text(), "G");

    screen->transform().Parent()->gameObject().DestroyImmediate();
    OpenBareScreen(*this, "addons/lanterns/PlayBoard");
    Run("WordCreator.ClickCutup(1) WordPuzzle.LoadLevel(1)");
    EXPECT_TRUE(player.ClearLevel());
}

TEST_F(CreatorTest, RedrawingShowsAnotherLayoutAndSavesItOnlyWhenAsked) {
    Run("WordCreator.LoadLevelDraw(1)");
    const std::string first = SavedFile();
    // Layouts are random; twenty tries are ample for another one to turn up, seen by its first
    // letter not being "c".
    for (int tries = 0; tries < 20 && Letter(0, 0)->GetIsLetter() == "c"; ++tries)
        Run("WordCreator.LoadRandomDraw(1)");
    EXPECT_EQ(SavedFile(), first);
    Run("WordCreator.SaveLevel(1)");
    EXPECT_EQ(Package().levels[0].answerinfo, "0,1,V,tab|1,0,H,cat");
    // One row and one column come off both words, which brings the least column to 0 and leaves
    // the least row at 1.
    EXPECT_EQ(WordCreator::CutEmptyBoard("2,1,H,cat|2,3,V,tab"), "1,0,H,cat|1,2,V,tab");

    // "cat" and "dog" have no letter in common to cross at.
    Run("WordCreator.LoadRandomDraw(2) WordCreator.ClickCutup(1)");
    EXPECT_EQ(TakeEvents(), "'CREATELEVEL_FAILED CREATELEVEL_FAILED'") << "no layout, and then nothing to cut";
    EXPECT_THAT(Colors(), IsEmpty());
}

TEST_F(CreatorTest, AFailureChangesNeitherTheFileNorThePackage) {
    Run("WordCreator.LoadLevelDraw(1)");
    const std::string file = SavedFile();
    const std::vector<LEVEL> levels = Package().levels;
    ExpectErrors({{"WordCreator.LoadLevelDraw(0)", "...has no row for level 0"},
                  {"WordCreator.LoadRandomDraw(4)", "...has no row for level 4"},
                  {"WordCreator.SaveLevel(2)", "...level 2 cannot be saved..."}});
    PaintAll(1);
    // Fails the save at its first, second, third and fourth write in turn; whichever breaks, the
    // old file and package must survive.
    for (int n = 1; n <= 4; ++n) {
        const FailNthWrite failure(n);
        EXPECT_NE(ErrorOf("WordCreator.ClickCutup(1)"), "");
        // The cut is announced before the level is saved.
        EXPECT_EQ(TakeEvents(), "'CREATELEVEL_OKAY'") << n;
    }
    WordGlobal::Current().mPackageName = "../Mine";
    ExpectErrors({{"WordCreator.SaveLevel(1)", "...its name holds a path"}});
    EXPECT_EQ(SavedFile(), file);
    EXPECT_EQ(Package().levels, levels);
    EXPECT_EQ(TakeEvents(), "''");

    Package().levels.push_back({.keepcount = 11, .answerinfo = "0,0,H,at"});
    ExpectErrors({{"WordCreator.LoadLevelDraw(2)", "...the keep count is 11..."}});
    EXPECT_EQ(Colors().size(), 6u);
}

// The level that was open before is no longer on show, so nothing may write into it, nor mark a layout with the
// compliments that it had.
TEST_F(CreatorTest, AnOpeningWhoseSaveFailsLeavesNoLevelOpen) {
    Run("WordCreator.LoadLevelDraw(1)");
    PaintAll(1);
    Type(0, 0, "c");
    EXPECT_EQ(MarkedLetters(), "cgagtgtab");
    const std::string file = SavedFile();
    const std::vector<LEVEL> levels = Package().levels;
    // The package holds one level, so a third would leave a gap. The failed opening still closes
    // level 1.
    ExpectErrors({{"WordCreator.LoadLevelDraw(3)", "...level 3 cannot be saved: the package has 1 levels"}});
    Run("WordCreator.LoadRandomDraw(1)");
    EXPECT_THAT(MarkedLetters(), testing::AnyOf("cattab", "tabcat"));

    Choose(At("KeepCounts/CheckWidget-5"));
    Type(0, 0, "c");
    Run("WordCreator.SaveLevel(1) WordCreator.ClickCutup(1)");
    EXPECT_EQ(TakeEvents(), "''");
    EXPECT_EQ(SavedFile(), file);
    EXPECT_EQ(Package().levels, levels);
}

// A level that exists is shown as it was saved, so it needs no row of the answer table, only a table that reaches it. A
// new level or a new layout is made from the row's words.
TEST_F(CreatorTest, ALevelThatExistsOpensWithoutItsRowOfTheAnswerTable) {
    // The second row has no number, but it makes the table reach that far, which is enough for a
    // saved level 2. Level 3 lies beyond it.
    AddFile("word-package/gaps_answer.txt", "level\tletters\tanswers\tmeanings\n1\t\tcat\t猫\nnone\t\t\t\n");
    AddFile("word-package/gaps_package.json", R"({"target": [
        {"answerinfo": "0,0,H,cat"}, {"keepcount": 4, "answerinfo": "0,0,H,at"}, {"answerinfo": "0,0,H,to"}]})");
    Run("WordGlobal.LoadPackage('Gaps') WordCreator.LoadLevelDraw(2)");
    EXPECT_EQ(MarkedLetters(), "at");
    EXPECT_EQ(WordCreatorScene::main->GetIsKeepCount(), 4);

    ExpectErrors({{"WordCreator.LoadLevelDraw(3)", "...the answer table of Gaps has no row for level 3"},
                  {"WordCreator.LoadRandomDraw(2)", "...the answer table of Gaps has no row for level 2"}});
    EXPECT_EQ(MarkedLetters(), "at");
    // Once level 2 is gone from the package it would have to be made anew, and that needs the row.
    Package().levels.resize(1);
    ExpectErrors({{"WordCreator.LoadLevelDraw(2)", "...the answer table of Gaps has no row for level 2"}});
    EXPECT_EQ(Package().GetCount(), 1);
}

TEST_F(CreatorTest, TheCutIsAnnouncedBeforeItIsSavedAndALetterOfNoColourIsInNoPiece) {
    Run("WordCreator.LoadLevelDraw(1)");
    const std::string before = SavedFile();
    {
        // A function registered while this object lives becomes part of the Lua module Test.
        // Through it the handler reads the file at the moment of the event.
        const LuaRgsHelper::RgsModule scope("Test");
        LuaRgsHelper::FunctionX("Saved", [this] { return SavedFile(); });
    }
    Run("react = function() seen = Test.Saved() end WordCreator.ClickCutup(1) react = nil");
    EXPECT_EQ(TakeEvents(), "'CREATELEVEL_OKAY'") << "nothing painted: a level without pieces";
    EXPECT_EQ(GetGlobal<std::string>("seen"), before);
    EXPECT_NE(SavedFile(), before);
    EXPECT_EQ(Package().levels[0].blockcount, 0);

    ChooseColor(3);
    Type(0, 0, "a"), Type(0, 1, "a");
    Run("WordCreator.ClickCutup(1)");
    EXPECT_EQ(TakeEvents(), "'CREATELEVEL_OKAY'");
    // The two painted letters make one piece of cells 0 and 1. The "t" at column 2, row 0 stays
    // uncovered, which is what the refusal below names.
    EXPECT_EQ(Package().levels[0].level, (WordData::CellLists{{0, 1}}));

    // The board will not deal a level that could never be finished.
    screen->transform().Parent()->gameObject().DestroyImmediate();
    OpenBareScreen(*this, "addons/lanterns/PlayBoard");
    ExpectErrors({{"WordPuzzle.LoadLevel(1)",
                   "...the pieces do not spell \"cat\" at [2,0]; paint every letter and cut the level again"}});
}

TEST_F(CreatorTest, TheFirstSaveMakesTheFolder) {
    const std::filesystem::path elsewhere = data / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::current_path(elsewhere);
    Run("WordCreator.LoadLevelDraw(1)");
    EXPECT_EQ(WordData::Json::Deserialize(ReadFile((elsewhere / "word-package/mine_package.json").string())),
              Package().levels);
}

class MenuTest : public PuzzleScreenTest {
protected:
    MenuTest() : PuzzleScreenTest("addons/lanterns/WordLINE") {}
};

TEST_F(MenuTest, TheLineChangesItsLayoutEveryEightIndices) {
    // One radio is missing, so moving the line must cope with a gap, which shows as nil in
    // slots[2]. The array counts from 0: slots[7] is RADIO-8.
    At("RADIO-3").DestroyImmediate();
    SetGlobal("line", screen->GetComponent<WordLINE>());
    // The layout is the index divided by 8, modulo 4: 31 gives 3, the fourth picture, and 48 gives
    // 6 and so 2, the third. A negative index takes the first.
    const std::tuple<int, const char*, float> cases[] = {{7, "png/ANAG-LINE01", -220},
                                                         {8, "png/ANAG-LINE02", -140},
                                                         {31, "png/ANAG-LINE04", -152},
                                                         {-9, "png/ANAG-LINE01", -220},
                                                         {48, "png/ANAG-LINE03", -192}};
    for (const auto& [index, picture, lastX] : cases) {
        Run(Format("line:SetLinePosition({0})", index));
        EXPECT_EQ(At("Line").GetComponent<VexaLazyTexture>()->FileUri(), picture);
        EXPECT_EQ(At("RADIO-8").transform().LocalPosition().x, lastX);
    }
    Run("slots = line:GetRadioArray() last = slots[7]");
    EXPECT_EQ(GetGlobal<Handle<GameObject>>("last"), Handle(At("RADIO-8")));
    ExpectValues({{"slots.Length, slots[2]", "8, nil"}, {"line.GetRadioArray(5), line.SetLinePosition(5, 1)", "nil"}});
}

TEST_F(MenuTest, DestroyingTheOlderOfTwoLeavesTheScriptsWithNone) {
    const std::pair<Handle<GameObject>, Handle<GameObject>> pairs[] = {
        {OpenBareScreen(*this, "addons/lanterns/PlayBoard"), OpenBareScreen(*this, "addons/lanterns/PlayBoard")},
        {OpenBareScreen(*this, "addons/lanterns/CreatorBoard"), OpenBareScreen(*this, "addons/lanterns/CreatorBoard")},
        {InstantiateJson(R"({"components": {"BlockFlowHandler": {}}})", screen),
         InstantiateJson(R"({"components": {"BlockFlowHandler": {}}})", screen)}};
    RunFrames();
    const char* const lua =
        "return math.floor(100 * WordPuzzle.ClearAnimation() + 0.5), (pcall(BlockFlowing.GetTopPosition))";
    EXPECT_EQ(Run(lua), "18, true");
    EXPECT_TRUE(WordCreatorScene::main);
    // The newer objects live on, yet the scripts must find none: 0.12 is the answer without a
    // board, and pcall reports the error of BlockFlowing.
    for (const auto& [older, newer] : pairs)
        older->DestroyImmediate();
    RunFrames();
    EXPECT_EQ(Run(lua), "12, false");
    EXPECT_FALSE(WordCreatorScene::main);
}

TEST_F(MenuTest, BlocksFlowFromAcrossTheMeasuredArea) {
    EXPECT_NE(ErrorOf("BlockFlowing.GetTopPosition()"), "");
    InstantiateJson(R"({"components": {"StretchedSticker": {},
                                       "BlockFlowHandler": {"Container": ".", "topPosition": "a", "bottomPosition": "b"}},
                        "layer": 5,
                        "children": [{"name": "a", "position": [-7.4, 4.2]}, {"name": "b"}]})",
                    screen);
    RunFrames();
    // x is drawn at random, so the widest of 200 draws is rounded up: it has to lie above 2 and at
    // most at 3. y is the one from the last draw.
    EXPECT_EQ(Run(R"(local widest, y = 0
                     for i = 1, 200 do
                         local x
                         x, y = BlockFlowing.GetTopPosition()
                         widest = math.max(widest, math.abs(x))
                     end
                     return math.ceil(widest), y)"),
              "3, -3");
}

} // namespace
} // namespace peldram
