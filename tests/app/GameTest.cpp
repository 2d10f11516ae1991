// The sample game, played through its screens.

#include "app/OverrideFolder.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/ScopeExit.h"
#include "core/Text.h"
#include "platform/activity/Activity.h"
#include "platform/engine/Screen.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/controls/UIButton.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/input/UICamera.h"
#include "platform/toolkit/text/UILabel.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/creator/CrossLetterWidget.h"
#include "puzzle/creator/CrossWordWidget.h"
#include "puzzle/creator/WordCreatorScene.h"
#include "support/HostTest.h"
#include "support/Picture.h"
#include "support/Player.h"
#include "support/Scripts.h"
#include "support/TestContent.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace peldram {
namespace {

class GameTest : public HostTest {
protected:
    // Small, because each cleared level is rasterised for its thumbnail.
    GameTest() { SetSize(360, 640); }

    void SetSize(int width, int height) { std::tie(options.width, options.height) = std::pair(width, height); }

    static std::string TextOf(std::string_view path) { return Player::TextOf(path); }

    void Go(std::string_view button, std::string_view frame) {
        player.Tap(button);
        player.Await(frame);
        RunSeconds(0.2f);
    }

    // The card of that level, if it can be tapped.
    static Handle<GameObject> CardOf(int number) {
        for (const auto& button : Player::Find("Levels/Ring")->GetComponentsInChildren<UIButton>(false)) {
            const Handle card(button->gameObject());
            if (card->GetComponentInChildren<UILabel>()->Text() == std::to_string(number) &&
                UICamera::Raycast(ScreenPointOf(*card)).object == card)
                return card;
        }
        return nullptr;
    }

    // What the card of that level says of it, if the card can be tapped.
    static std::string StatusOf(int number) {
        const Handle card = CardOf(number);
        return card ? card->transform().Find("Status")->gameObject().GetComponent<UILabel>()->Text() : "(hidden)";
    }

    static bool IsMusicHeard() {
        return std::ranges::count_if(ObjectTable::Current().FindAll<AudioSource>(), [](const auto& source) {
                   return source->loop && source->IsPlaying() && !source->IsMuted();
               }) == 1;
    }

    // Every text and button of the frame is on the screen, and no two of its texts overlap.
    static void ExpectFits(std::string_view frame) {
        std::vector<std::pair<std::string, Bounds>> texts;
        const float halfWidth = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        Player::Find(frame)->VisitTree(false, [&](GameObject& object) {
            const auto label = object.GetComponent<UILabel>();
            const bool isText = label && label->Text().size() > 2;
            if (!isText && !object.GetComponent<UIButton>())
                return;
            const Bounds box = UITools::AbsoluteWidgetBounds(object.transform());
            EXPECT_TRUE(box.min.x >= -halfWidth && box.max.x <= halfWidth && box.min.y >= -1 && box.max.y <= 1)
                << frame << ": " << object.Name();
            if (!isText)
                return;
            // A line is taller than its letters.
            constexpr float kLeading = 0.02f;
            for (const auto& [text, other] : texts) {
                const Vector3 shared = glm::min(box.max, other.max) - glm::max(box.min, other.min);
                EXPECT_FALSE(shared.x > 0 && shared.y > kLeading) << text << " and " << label->Text();
            }
            texts.emplace_back(label->Text(), box);
        });
    }

    // Enough to start a drag, and no more.
    static constexpr Vector2 kDragStart{0, 12};

    // The held piece goes there at once, before the board has scrolled after it.
    void LetGoQuickly(Vector2 at) {
        player.hand.TouchMove(at);
        player.hand.TouchUp(at);
    }

    // Whether the letters on the board, or those of one piece, are in sight, as the game sees it.
    static bool AreAllLettersInSight() {
        return RunLua("return game.board.IsInView(Pebla.Play.board, game.board.Letters(Pebla.Play.board))") == "true";
    }
    static bool IsInSight(std::string_view piece) {
        return RunLua(Format(R"(
            local piece, letters = Pebla.Play.board:GO_Find("Area/Clip/Board/{0}"), {{}}
            for l = 1, piece.GO_childCount do
                letters[l] = piece:GO_GetChild(l - 1)
            end
            return game.board.IsInView(Pebla.Play.board, letters))",
                             piece)) == "true";
    }

    std::string Arrows() {
        RunSeconds(1.5f);
        std::string sides;
        for (const std::string side : {"left", "right", "top", "bottom"})
            sides += Player::Find("Play/Arrows/" + side + "/Arrow") ? side : "";
        return sides;
    }

    // In the creator, over a letter of one of its words.
    void PressOverLetter(int word, int order, Key key) {
        player.hand.MouseMove(ScreenPointOf(WordCreatorScene::main->Words()[word]->Widgets()[order]->gameObject()));
        player.hand.PressKey(key);
    }

    Player player{*this};
};

class EveryLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, IsClearedByDragging) {
    player.WriteSave({"ROOKIE", 1}, GetParam());
    player.Start();
    player.Tap("Home/Play");
    const int count = std::stoi(RunLua("return #game.levels.all"));
    ASSERT_GE(count, 30);
    for (int number = 1; number <= count; ++number) {
        ASSERT_EQ(TextOf("Play/Title"), Format("Level {0}", number));
        player.ClearLevel();
        ASSERT_EQ(Anagram::main->mFitMode, static_cast<CrossFitMode>(GetParam()));
        player.Tap("Cleared/Next");
    }
    EXPECT_EQ(TextOf("Home/Progress/Caption"), Format("{0} of {0} levels cleared", count));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EveryLevelTest, testing::Values(1, 2, 3));

TEST_F(GameTest, TheFirstLevelTeachesAndPaysOnlyOnce) {
    player.Start();
    Go("Home/Play", "Play");
    EXPECT_TRUE(RunUntil([] { return bool(Player::Find("Play/finger")); }));
    player.ClearLevel();
    EXPECT_EQ(TextOf("Cleared/Amount"), "+20");

    // The card hides the board, so these blue tiles are the thumbnail's.
    RunSeconds(0.5f);
    const Rect tiles = BoundsOf(TakePicture("game-cleared"), IsColor(0x6ea8d8, 16));
    EXPECT_NEAR(tiles.width, 5 * 26, 4);
    EXPECT_NEAR(tiles.x + tiles.width / 2, 180, 2);

    Go("Cleared/Levels", "Levels");
    player.Tap(*CardOf(1));
    RunSeconds(2);
    EXPECT_FALSE(Player::Find("Play/finger"));
    player.ClearLevel();
    EXPECT_FALSE(Player::Find("Cleared/Amount"));
    EXPECT_EQ(TextOf("Play/Gold"), "220");
}

TEST_F(GameTest, HintsCostGoldAndOnlyAWholeVideoGivesIt) {
    player.WriteSave({"ROOKIE", 2}, 1, "en_us", 75);
    player.Start();
    Go("Home/Play", "Play");
    player.Tap("Play/Hint");
    EXPECT_TRUE(Player::Find("Play/BGcolor"));
    EXPECT_EQ(TextOf("Play/Gold"), "25");
    // Until a piece moves, the same word would light again: that costs nothing, and asks for no gold.
    player.Tap("Play/Hint");
    EXPECT_FALSE(Player::Find("Gold/Watch"));
    EXPECT_EQ(TextOf("Play/Gold"), "25");
    player.board.Play(NextMove(*Anagram::main->Board()).value());
    Go("Play/Hint", "Gold");

    AdNetwork& ads = Activity::Current().ads;
    // The stand-in's video is over at once, but the game shows that one played before it pays.
    const auto watch = [&] {
        player.Tap("Gold/Watch");
        RunSeconds(1);
        const std::string during = Player::Find("Gold/Video") ? TextOf("Play/Gold") + " while a video plays, " : "";
        RunSeconds(1);
        return during + TextOf("Play/Gold") + ", " + TextOf("Gold/Watch/Caption");
    };
    EXPECT_EQ(watch(), "25 while a video plays, 50, Watch a video");
    ads.rewardAmount = 0;
    ads.loadFailure = "no fill";
    EXPECT_EQ(watch(), "50 while a video plays, 50, No video just now");
    ads.rewardAmount = 1;
    ads.loadFailure.clear();
    EXPECT_EQ(watch(), "50, Watch a video");
    EXPECT_EQ(watch(), "50 while a video plays, 75, Watch a video");

    // A video that plays for longer than the sign keeps it on the screen until its end.
    RunLua("Morvid.AdMobShowRewardBasedVideo = function() end");
    player.Tap("Gold/Watch");
    RunSeconds(3);
    EXPECT_TRUE(Player::Find("Gold/Video"));
}

// Gold that is just enough buys a hint, and a save with none left is sound.
TEST_F(GameTest, AHintMaySpendTheLastGold) {
    player.WriteSave({"ROOKIE", 2}, 1, "en_us", 50);
    player.Start();
    Go("Home/Play", "Play");
    player.Tap("Play/Hint");
    EXPECT_FALSE(Player::Find("Gold"));
    EXPECT_EQ(TextOf("Play/Gold"), "0");
    player.Start();
    EXPECT_EQ(TextOf("Home/Gold"), "0");
}

TEST_F(GameTest, AHintThatLightsNothingIsFree) {
    player.WriteSave({"ROOKIE", 2}, 1, "en_us", 75);
    player.Start();
    Go("Home/Play", "Play");
    RunLua("WordPuzzle.ClearCrossBoard()");
    player.Tap("Play/Hint");
    EXPECT_EQ(TextOf("Play/Gold"), "75");
}

// The hand stops while a piece is held, and shows the way again from where that piece has come to rest.
TEST_F(GameTest, OnTheFirstLevelAPieceLetGoOverTheFooterComesIntoSightAndTheHandShowsTheWayAgain) {
    player.Start();
    Go("Home/Play", "Play");
    ASSERT_TRUE(RunUntil([] { return bool(Player::Find("Play/finger")); }));
    player.board.WaitUntilStill();
    const auto pieces = Anagram::main->Board()->Pieces();
    const auto found =
        std::ranges::find(pieces, BlockPoint(0, 0), [](const Piece& piece) { return piece.Points().front(); });
    ASSERT_NE(found, pieces.end());
    const Piece& fi = *found;
    const Vector2 from = BoardDriver::PointOfPiece(fi.RootIndex());
    const Vector2 hint = ScreenPointOf(*Player::Find("Play/Hint"));
    player.hand.TouchDown(from);
    player.hand.TouchMove(from + kDragStart);
    EXPECT_FALSE(Player::Find("Play/finger"));
    LetGoQuickly(hint);
    RunSeconds(1);
    EXPECT_TRUE(AreAllLettersInSight());
    EXPECT_EQ(Arrows(), "");
    EXPECT_TRUE(Player::Find("Play/finger"));
    TakePicture("game-first-level-let-go-low");

    // The board is locked, but the arrow brings back what went out of sight, and then the hand.
    RunLua("Pebla.Play.board:GO_Find('Area/Clip/Board'):GO_SetPosition(0, 500)");
    EXPECT_EQ(Arrows(), "top");
    EXPECT_EQ(TextOf("Play/Tip"), "Some letters are out of sight.\nTap the arrow to see them.");
    TakePicture("game-first-level-out-of-sight");
    player.Tap("Play/Arrows/top/Arrow");
    RunSeconds(1);
    EXPECT_TRUE(AreAllLettersInSight());
    EXPECT_TRUE(Player::Find("Play/finger"));
    player.ClearLevel();
}

TEST_F(GameTest, AnArrowPointsToHiddenLettersUntilADoubleClickBringsThemBack) {
    player.WriteSave({"NOVICE", 3});
    player.Start();
    Go("Home/Play", "Play");
    player.board.WaitUntilStill();
    EXPECT_EQ(Arrows(), "");
    player.hand.Drag({100, 450}, {260, 450});
    EXPECT_EQ(Arrows(), "right");
    TakePicture("game-hidden-letters");

    player.hand.MouseClick({100, 450});
    player.hand.MouseClick({100, 450});
    EXPECT_EQ(Arrows(), "");
    EXPECT_EQ(TextOf("Play/Tip"), "");
}

// Below the middle of the board, where the board's own answer to a double click leaves it.
TEST_F(GameTest, TheArrowOrADoubleClickBringsBackAPieceThatLiesLow) {
    player.WriteSave({"NOVICE", 3});
    player.Start();
    Go("Home/Play", "Play");
    player.board.WaitUntilStill();
    // Let go low on the board in sight, which is then dragged up out of the way.
    const Vector2 low(BoardDriver::FreePoint().x, ScreenPointOf(*Player::Find("Play/Hint")).y + 110);
    const Vector2 up(0, 100);
    player.hand.Drag(BoardDriver::FreePoint(), BoardDriver::FreePoint() + up);
    player.board.WaitUntilStill();
    player.hand.Drag(BoardDriver::PointOfPiece(0), low);
    RunSeconds(1);
    ASSERT_TRUE(AreAllLettersInSight());
    for (const bool byArrow : {true, false}) {
        player.hand.Drag(BoardDriver::FreePoint(), BoardDriver::FreePoint() - up);
        EXPECT_EQ(Arrows(), "bottom");
        EXPECT_EQ(TextOf("Play/Tip"),
                  "Some letters are out of sight. Tap the arrow, drag the\nboard, or double-click it to see them all.");
        if (byArrow) {
            player.Tap("Play/Arrows/bottom/Arrow");
        } else {
            player.hand.MouseClick(BoardDriver::FreePoint());
            player.hand.MouseClick(BoardDriver::FreePoint());
        }
        EXPECT_EQ(Arrows(), "") << (byArrow ? "after the arrow" : "after a double click");
        EXPECT_TRUE(AreAllLettersInSight());
    }

    // A piece let go quickly over the footer, or over the header, comes to rest in sight, though the others may not.
    for (const std::string_view edge : {"Play/Hint", "Play/Title"}) {
        player.hand.TouchDown(BoardDriver::PointOfPiece(0));
        player.hand.TouchMove(BoardDriver::PointOfPiece(0) + kDragStart);
        LetGoQuickly(ScreenPointOf(*Player::Find(edge)));
        RunSeconds(1);
        EXPECT_TRUE(IsInSight("Pieces/BoxBoardRoot-0")) << edge;
    }
    TakePicture("game-let-go-over-the-header");
}

TEST_F(GameTest, AMistakeInOnePartOfTheHomeScreenLeavesTheRestWorking) {
    player.Start();
    // The logo's tiles pop in, so this stops the screen's Open halfway.
    RunLua("game.widgets.Pop = function() error('a slip') end; game.screens.Show('Home')");
    RunSeconds(0.2f);
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::AllOf(testing::HasSubstr("a slip"), testing::HasSubstr("stack traceback")));
    EXPECT_EQ(TextOf("Home/Play/Caption") + ", " + TextOf("Home/Level"), "Play, Level 1");
    Go("Home/Levels", "Levels");
}

// Each of the logo's tiles asks for the misspelt picture, and each of the level cards for a good one.
TEST_F(GameTest, AMisspeltPictureInAnOverrideIsNamedOnceWithTheObjectThatAskedForIt) {
    std::string home = ReadFile(SourcePath("content/packages/scripts/lua/src/frames/Home.lua"));
    home.replace(home.find("\"tile_orange\""), 13, "\"tile_orang\"");
    data.Write("res/lua/src/frames/Home.bytes", home);
    player.Start();
    Go("Home/Levels", "Levels");
    EXPECT_EQ(log.Count("There is no picture"), 1);
    EXPECT_EQ(log.Count("There is no picture \"tile_orang\" in the atlas Skin, which GUI/Canvas/Home/Front/Logo/Tile "
                        "asks for"),
              1);
}

// A tile of the logo waits small for its turn to grow; it is not shown first and then made small.
TEST_F(GameTest, TheTilesOfTheLogoWaitSmallForTheirTurn) {
    player.Start();
    RunLua("game.screens.Show('Home')");
    const char* lastTile =
        "local logo = Pebla.Home.u_logo return (logo:GO_GetChild(logo.GO_childCount - 1):GO_GetScale())";
    EXPECT_EQ(RunLua(lastTile), "0");
    RunSeconds(1);
    EXPECT_EQ(RunLua(lastTile), "1");
}

// The scene that is asked for first comes; another asked for while it loads does not.
TEST_F(GameTest, ASceneAskedForWhileAnotherLoadsIsNotLoaded) {
    player.Start();
    RunLua("game.screens.LoadScene('creator', 'Creator') game.screens.LoadScene('main', 'Levels')");
    player.Await("Creator");
    RunSeconds(1);
    EXPECT_TRUE(Player::Find("Creator") && !Player::Find("Levels"));
}

TEST_F(GameTest, SettingsApplyAtOnceAndOutlastARestart) {
    player.Start();
    EXPECT_TRUE(RunUntil(IsMusicHeard));
    Go("Home/Settings", "Settings");
    const auto soundIcon = [] { return Player::Find("Settings/Sound/Icon")->GetComponent<UISprite>()->SpriteName(); };
    EXPECT_EQ(soundIcon(), "sound");
    for (const char* choice : {"SoundSwitch", "MusicSwitch", "Hard", "Chinese"})
        player.Tap(Format("Settings/{0}", choice));
    EXPECT_EQ(TextOf("Settings/Title") + TextOf("Home/Play/Caption"), "设置开始");
    EXPECT_FALSE(IsMusicHeard());
    EXPECT_EQ(soundIcon(), "sound_off");
    TakePicture("game-settings-sound-off");

    player.Start();
    EXPECT_EQ(TextOf("Home/Play/Caption"), "开始");
    EXPECT_EQ(RunLua("return Morvid.Game_GetSoundEnable(), game.save.data.difficulty"), "false, 3");
    Go("Home/Create", "Creator");
    Go("Creator/Back", "Home");
    Go("Home/Settings", "Settings");
    EXPECT_FALSE(IsMusicHeard());
    player.Tap("Settings/MusicSwitch");
    EXPECT_TRUE(RunUntil(IsMusicHeard));
}

// In a level, a change of difficulty takes effect with the next one, and the dialog says so only once it is changed.
TEST_F(GameTest, ADifficultyChangedInALevelSaysWhenItApplies) {
    player.Start();
    Go("Home/Play", "Play");
    Go("Play/Settings", "Settings");
    EXPECT_EQ(TextOf("Settings/Difficulty/Note"), "A few pieces at a time.");
    player.Tap("Settings/Hard");
    EXPECT_THAT(TextOf("Settings/Difficulty/Note"), testing::EndsWith("\nStarts with the next level."));
}

TEST_F(GameTest, AFirstStartSpeaksTheSystemLanguageAndLaterOnesThatOfTheSave) {
    options.settings["language"] = "zh_CN";
    player.Start();
    EXPECT_EQ(TextOf("Home/Play/Caption"), "开始");
    player.WriteSave({"ROOKIE", 1});
    player.Start();
    EXPECT_EQ(TextOf("Home/Play/Caption"), "Play");
}

TEST_F(GameTest, ADamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
    player.WriteSave({"ROOKIE", 4});
    const std::string sound = ReadFile(data / "save.dat");
    EXPECT_EQ(sound.find("ROOKIE"), sound.npos);
    player.WriteSave({"ROOKIE", 4}, 7);
    const std::string implausible = ReadFile(data / "save.dat");

    int number = 0;
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), std::string(), implausible}) {
        data.Write("save.dat", damaged);
        player.Start();
        EXPECT_EQ(TextOf("Home/Level"), "Level 1");
        EXPECT_EQ(ReadFile(data / Format("save.dat.damaged{0}", ++number)), damaged);
    }
    data.Write("save.dat", sound);
    player.Start();
    EXPECT_EQ(TextOf("Home/Level"), "Level 4");
}

TEST_F(GameTest, APlayerWhoseProgressCannotBeSavedIsToldOnce) {
    // The save is renamed into place, and a folder is in the way.
    CreateDirectories(data / "save.dat");
    player.Start();
    Go("Home/Play", "Play");
    player.ClearLevel();
    EXPECT_EQ(TextOf("Cleared/Note"), "Your progress cannot\nbe saved on this disk.");
    ExpectFits("Cleared");
    player.Tap("Cleared/Next");
    player.ClearLevel();
    EXPECT_EQ(TextOf("Cleared/Note"), "Kitten");
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("save.dat")));
}

TEST_F(GameTest, TheListOpensAtTheNextLevelAndScrollsToBothEnds) {
    for (const Player::Level next : {Player::Level{}, {"NOVICE", 18}, {"NOVICE", 9}}) {
        player.WriteSave(next);
        player.Start();
        Go("Home/Levels", "Levels");
        EXPECT_TRUE(CardOf(next.package.empty() ? 1 : Player::NumberOf(next))) << next.package << " " << next.index;
    }
    // Only the levels that open grow under the pointer.
    for (const auto& [level, grows] : {std::pair(Player::Level{"NOVICE", 10}, false), {{"NOVICE", 9}, true}}) {
        const Handle card = CardOf(Player::NumberOf(level));
        player.hand.MouseMove(ScreenPointOf(*card));
        RunSeconds(0.5f);
        EXPECT_EQ(card->transform().LocalScale().x > 1, grows) << level.index;
    }
    player.Tap(*CardOf(Player::NumberOf({"NOVICE", 10})));
    EXPECT_FALSE(Player::Find("Play"));

    for (const auto& [direction, end] : {std::pair(-1, Player::CountLevels()), {1, 1}}) {
        for (int swipe = 0; swipe < 6; ++swipe)
            player.hand.Drag({180, 280 + direction * 200}, {180, 280 - direction * 200});
        RunSeconds(2);
        EXPECT_TRUE(CardOf(end)) << end;
    }
    for (const auto& [notches, shown] : {std::pair(-2.f, false), {2.f, true}}) {
        player.hand.Wheel({180, 320}, notches);
        RunSeconds(2);
        EXPECT_EQ(static_cast<bool>(CardOf(1)), shown) << "after turning the wheel by " << notches;
    }
    player.Tap(*CardOf(3));
    EXPECT_EQ(TextOf("Play/Title"), "Level 3");
}

TEST_F(GameTest, EscapeGoesBackOneStepHoweverLongItIsHeld) {
    player.Start();
    Go("Home/Play", "Play");
    Go("Play/Settings", "Settings");
    for (const char* frame : {"Play", "Home", "Home"}) {
        player.hand.Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
        RunFrames(10);
        player.hand.Post({.kind = InputEvent::Kind::KeyUp, .key = Key::Escape});
        EXPECT_TRUE(Player::Find(frame) && !Player::Find("Settings")) << frame;
    }
}

// The next level, after one is cleared, goes back where the one before would have.
TEST_F(GameTest, BackFromALevelGoesToTheScreenThatStartedIt) {
    player.WriteSave({"ROOKIE", 2});
    player.Start();
    Go("Home/Play", "Play");
    Go("Play/Back", "Home");
    Go("Home/Levels", "Levels");
    player.Tap(*CardOf(2));
    player.Await("Play");
    Go("Play/Back", "Levels");
    player.Tap(*CardOf(2));
    player.ClearLevel();
    Go("Cleared/Next", "Play");
    Go("Play/Back", "Levels");
    Go("Levels/Back", "Home");
    Go("Home/Play", "Play");
    player.ClearLevel();
    Go("Cleared/Next", "Play");
    Go("Play/Back", "Home");
}

TEST_F(GameTest, LeavingALevelAsksOnceAPieceHasMoved) {
    player.WriteSave({"ROOKIE", 3});
    player.Start();
    Go("Home/Play", "Play");
    EXPECT_THAT(TextOf("Play/Tip"), testing::HasSubstr("Ctrl+wheel"));
    Go("Play/Back", "Home");
    Go("Home/Levels", "Levels");

    player.Tap(*CardOf(3));
    player.Await("Play");
    player.board.WaitUntilStill();
    player.board.Play(NextMove(*Anagram::main->Board()).value());
    for (const bool byKey : {false, true, false}) {
        if (byKey)
            player.hand.PressKey(Key::Escape);
        else
            player.Tap("Play/Back");
        player.Await("Unsaved");
        EXPECT_EQ(TextOf("Unsaved/Stay/Caption") + ", " + TextOf("Unsaved/Leave/Caption"), "Keep playing, Leave");
        if (byKey) {
            TakePicture("game-play-leave");
            player.hand.PressKey(Key::Escape);
        } else {
            player.Tap("Unsaved/Stay");
        }
        RunSeconds(0.5f);
        EXPECT_TRUE(Player::Find("Play") && !Player::Find("Unsaved"));
    }
    player.Tap("Play/Back");
    player.Await("Unsaved");
    Go("Unsaved/Leave", "Levels");
}

TEST_F(GameTest, ALevelGoesOnWhileTheWindowChangesSize) {
    SetSize(1280, 720);
    player.WriteSave({"NOVICE", 11});
    player.Start();
    Go("Home/Play", "Play");
    for (const auto& [width, height] : {std::pair(360, 780), {768, 1024}, {900, 400}, {360, 640}}) {
        player.board.Play(NextMove(*Anagram::main->Board()).value());
        player.board.WaitUntilStill();
        Screen::Resize(width, height);
        RunSeconds(1);
        EXPECT_EQ(Anagram::main->View()->DrawSize().x, std::max(720, 1280 * width / height));
        EXPECT_LT(ScreenPointOf(*Player::Find("Play/Hint")).y, height / 8);
    }
    player.ClearLevel();
}

TEST_F(GameTest, EveryScreenFitsEverySizeInBothLanguages) {
    for (const char* language : {"en_us", "zh_cn"}) {
        player.WriteSave({"ROOKIE", 2}, 1, language, 99999);
        player.Start();
        const auto look = [&](std::string_view frame) {
            player.Await(frame);
            RunSeconds(0.2f);
            for (const auto& [width, height] : {std::pair(720, 1280), {1080, 2340}, {768, 1024}, {1920, 1080}}) {
                SCOPED_TRACE(Format("{0} at {1}x{2}", language, width, height));
                Screen::Resize(width, height);
                RunFrames(2);
                ExpectFits(frame);
            }
            Screen::Resize(360, 640);
            RunFrames(2);
        };
        for (const auto& [button, frame] : {std::pair("Home/Settings", "Settings"),
                                            {"Settings/Close", "Home"},
                                            {"Home/Create", "Creator"},
                                            {"Creator/Back", "Home"},
                                            {"Home/Purse", "Gold"},
                                            {"Gold/Close", "Home"},
                                            {"Home/Play", "Play"}}) {
            player.Tap(button);
            look(frame);
        }
        RunLua("game.screens.ShowDialog('Unsaved', function() end)");
        look("Unsaved");
        RunLua("game.screens.ShowDialog('Unsaved', function() end, "
               "{title = 'leave_level', note = 'leave_level_note', stay = 'keep_playing'})");
        look("Unsaved");
        RunLua("game.screens.CloseDialog()");
        player.ClearLevel();
        look("Cleared");
    }
}

// The height of a line of the label on the screen, in pixels.
float LineHeightOf(const UILabel& label) {
    const Vector4 caret = label.CaretArea(0);
    const Bounds box = UITools::AbsoluteWidgetBounds(label.transform());
    return (caret.w - caret.y) * (box.max.y - box.min.y) / static_cast<float>(label.Height()) *
           static_cast<float>(Screen::Height()) / 2;
}

// In a landscape window the header's help and the keep counts' label would be a few pixels high; they go beside the
// board.
TEST_F(GameTest, TheCreatorsHelpIsReadableInEveryWindow) {
    player.Start();
    Go("Home/Create", "Creator");
    for (const auto& [width, height] :
         {std::pair(720, 1280), {1080, 2340}, {768, 1024}, {1280, 720}, {1920, 1080}, {900, 400}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        RunFrames(2);
        const auto help = Player::Find("Creator/Help");
        ASSERT_TRUE(help);
        EXPECT_GE(LineHeightOf(*help->GetComponent<UILabel>()), 20);
        const Bounds box = UITools::AbsoluteWidgetBounds(help->transform());
        const Bounds board = UITools::AbsoluteWidgetBounds(Player::Find("Creator/Surface")->transform());
        EXPECT_TRUE(box.max.x < board.min.x || box.min.y > board.max.y);
        // The label of the keep counts, above them or beside them.
        const auto keep = Player::Find("Creator/Footer/Keep") ? Player::Find("Creator/Footer/Keep")
                                                              : Player::Find("Creator/KeepBeside");
        ASSERT_TRUE(keep);
        EXPECT_GE(LineHeightOf(*keep->GetComponent<UILabel>()), 16);
    }
}

// A compliment's mark is a badge with a star for GOOD and two for GREAT, which show on a letter of any colour.
TEST_F(GameTest, TheCreatorsComplimentMarksAreBadgesWithStars) {
    SetSize(720, 1280);
    player.Start();
    Go("Home/Create", "Creator");
    RunSeconds(1.5f);
    const auto stars = [] { return CountPixels(TakePicture(), IsColor(0xf5a300, 24)); };
    // On each of LUCK's four letters.
    for (const char* key : {"c", "g"}) {
        const int before = stars();
        PressOverLetter(1, 0, *KeyFromName(key));
        RunFrames(2);
        EXPECT_GT(stars() - before, 4 * 30) << key;
        PressOverLetter(1, 0, *KeyFromName(key));
        RunFrames(2);
        EXPECT_EQ(stars(), before) << key;
    }
}

TEST_F(GameTest, BothLanguagesHaveTheSameTexts) {
    player.Start();
    EXPECT_EQ(RunLua(R"(
        local unmatched = {}
        for _, file in ipairs({"ui", "levels"}) do
            for _, zone in ipairs({"en_us", "zh_cn"}) do
                Morvid.CONST.SetL10nName(zone)
                for key in pairs(Morvid.LoadLangFile(file)) do
                    unmatched[key] = not unmatched[key] or nil
                end
            end
        end
        return unmatched)"),
              "{}");
}

// The dialog that docs/scripting.md adds to the game, taken from the page as it stands.
TEST_F(GameTest, TheDialogOfTheScriptingPageTakesTheTapsBesideItsCard) {
    const std::string page = ReadFile(SourcePath("docs/scripting.md"));
    const std::size_t section = page.find("## Adding a dialog");
    const auto between = [&](std::string_view before, std::string_view after) {
        const std::size_t start = page.find(before, section) + before.size();
        return page.substr(start, page.find(after, start) - start);
    };
    TestContent content;
    content.Add("packages/screens/frames/Gift.prefab", between("```jsonc\n", "```"));
    content.Add("packages/scripts/lua/src/frames/Gift.lua", between("```lua\n", "```"));
    const std::string modules = ReadFile(SourcePath("content/packages/scripts/lua/src/module.json"));
    content.Add("packages/scripts/lua/src/module.json",
                modules.substr(0, modules.rfind('}')) + "," + between("Then add `", "`") + "}");
    for (const char* zone : {"en_us", "zh_cn"}) {
        const std::string texts = Format("packages/tables/l10n-stable/{0}/text/ui.txt", zone);
        content.Add(texts, ReadFile(SourcePath("content/" + texts)) + "take\tTake {0} gold\n");
    }
    options.appFolder = content.PackOverSample();
    player.Start();

    for (const bool take : {false, true}) {
        RunLua("game.screens.ShowDialog('Gift', 25)");
        player.Await("Gift");
        if (take) {
            player.Tap("Gift/Take");
        } else {
            TakePicture("game-gift-dialog");
            const Vector2 behind = ScreenPointOf(*Player::Find("Home/Play"));
            EXPECT_EQ(UICamera::Raycast(behind).object, Player::Find("Gift/Veil"));
            player.hand.Tap(behind);
        }
        RunSeconds(0.5f);
        EXPECT_FALSE(Player::Find("Gift") || Player::Find("Play"));
        EXPECT_EQ(TextOf("Home/Gold"), take ? "225" : "200");
    }
}

class CreatorScreenTest : public GameTest {
protected:
    // As the program does, wherever the test runs.
    CreatorScreenTest() { EnterOverrideFolder(data.Path()); }
    ~CreatorScreenTest() override { std::filesystem::current_path(mStartFolder); }

    static Handle<CrossLetterWidget> LetterOf(int word, int order) {
        return WordCreatorScene::main->Words()[word]->Widgets()[order];
    }

    // Of that letter's colour, counting a crossing once.
    static std::size_t CellsInPieceOf(int word, int order) {
        std::set<std::pair<int, int>> cells;
        for (const auto& each : WordCreatorScene::main->Words())
            for (const auto& letter : each->Widgets())
                if (letter->GetIsColorIndex() == LetterOf(word, order)->GetIsColorIndex())
                    cells.emplace(letter->point.x, letter->point.y);
        return cells.size();
    }

    void StepAwayAndBack() {
        for (const auto& [button, title] :
             {std::pair("Creator/Previous", Format("Novice {0}", Player::CountLevels("NOVICE"))),
              {"Creator/Following", "Rookie 1"}}) {
            player.Tap(button);
            EXPECT_EQ(TextOf("Creator/Title"), title);
        }
    }

    static bool IsColorChosen(int color) {
        return Player::Find("Creator/Colors")
            ->transform()
            .GetChild(color - 1)
            .gameObject()
            .GetComponent<UIToggle>()
            ->Value();
    }

    // Its words, where they are, in any order.
    static std::string Layout() {
        std::vector<std::string> words;
        for (const auto& word : WordCreatorScene::main->Words())
            words.push_back(Format("{0} {1} {2}", word->Word(), word->Dir() == CrossDir::H ? "across" : "down",
                                   word->GetVec2().ToString()));
        std::ranges::sort(words);
        std::string layout;
        for (const std::string& word : words)
            layout += word + "; ";
        return layout;
    }

    // The K of LUCK becomes a piece of its own, of colour 10.
    void PaintTheK() {
        player.Tap(Player::Find("Creator/Colors")->transform().GetChild(9).gameObject());
        PressOverLetter(1, 3, *KeyFromName("a"));
        player.Tap("Creator/CheckWidget-4");
    }

private:
    std::filesystem::path mStartFolder = std::filesystem::current_path();
};

// FINAL and LUCK cross in one way only; the words of the next level in several.
TEST_F(CreatorScreenTest, RearrangeSaysWhenTheWordsMakeNoOtherLayout) {
    player.Start();
    Go("Home/Create", "Creator");
    const std::string only = Layout();
    const std::size_t piece = CellsInPieceOf(1, 3);
    Go("Creator/Shuffle", "Creator");
    EXPECT_EQ(Layout(), only);
    EXPECT_EQ(TextOf("Creator/Help"), "These words make no other crossword.");
    // Nor are the pieces as saved painted out.
    EXPECT_NE(LetterOf(1, 3)->GetIsColorIndex(), 0);
    EXPECT_EQ(CellsInPieceOf(1, 3), piece);
    TakePicture("creator-one-layout");

    // Once the notice has gone.
    RunSeconds(4);
    Go("Creator/Following", "Creator");
    for (int i = 0; i < 6; ++i) {
        const std::string before = Layout();
        Go("Creator/Shuffle", "Creator");
        EXPECT_NE(Layout(), before);
        EXPECT_THAT(TextOf("Creator/Help"), testing::StartsWith("Each colour is one piece."));
    }
}

// The data folder is new, so no earlier run has made its res/.
TEST_F(CreatorScreenTest, ASavedLevelIsThereAfterSteppingAwayAndBack) {
    player.Start();
    Go("Home/Create", "Creator");
    ASSERT_GT(CellsInPieceOf(1, 3), 1);
    PaintTheK();
    player.Tap("Creator/Save");
    EXPECT_THAT(TextOf("Creator/Header/Help"), testing::StartsWith("Saved"));
    // The level has three pieces, so the cut numbers that of colour 10 as the fourth.
    EXPECT_EQ(LetterOf(1, 3)->GetIsColorIndex(), 4);
    EXPECT_TRUE(FileExists(data / "res/word-package/rookie_package.json"));

    StepAwayAndBack();
    EXPECT_EQ(CellsInPieceOf(1, 3), 1);
    EXPECT_EQ(WordCreatorScene::main->GetIsKeepCount(), 4);
}

TEST_F(CreatorScreenTest, TheCreatorAsksBeforeItThrowsAwayWhatIsNotSaved) {
    const auto escape = [&] {
        player.hand.PressKey(Key::Escape);
        RunSeconds(0.5f);
    };
    const auto firstLetter = [] { return WordCreatorScene::main->Words()[0]->Widgets()[0]; };
    // The creator compares pictures of the board, which are fair once the scene has faded in from black.
    const auto create = [&] {
        Go("Home/Create", "Creator");
        RunSeconds(1.5f);
    };
    player.Start();
    create();
    Go("Creator/Back", "Home");

    create();
    PressOverLetter(0, 0, *KeyFromName("d"));
    for (const char* leave : {"Creator/Back", "Creator/Following"}) {
        player.Tap(leave);
        player.Await("Unsaved");
        TakePicture("game-creator-unsaved");
        Go("Unsaved/Stay", "Creator");
        escape();
        player.Await("Unsaved");
        escape();
        EXPECT_FALSE(Player::Find("Unsaved")) << leave;
        EXPECT_EQ(TextOf("Creator/Title"), "Rookie 1");
        EXPECT_EQ(firstLetter()->GetIsColorIndex(), 0);
    }
    Go("Creator/Following", "Unsaved");
    Go("Unsaved/Leave", "Creator");
    EXPECT_EQ(TextOf("Creator/Title"), "Rookie 2");
    RunSeconds(0.5f);

    // A compliment is a change too, and once it is saved there is nothing to ask.
    PressOverLetter(0, 0, *KeyFromName("g"));
    escape();
    Go("Unsaved/Stay", "Creator");
    Go("Creator/Save", "Creator");
    RunSeconds(0.5f);
    escape();
    player.Await("Home");
}

// The creator compares pictures of the board, and those of another size differ however little has changed.
TEST_F(CreatorScreenTest, AResizedWindowIsNoChangeButPaintingAfterItIs) {
    player.Start();
    for (const bool paint : {false, true}) {
        Go("Home/Create", "Creator");
        RunSeconds(1.5f);
        for (const auto& [width, height] : {std::pair(900, 400), {1280, 720}}) {
            Screen::Resize(width, height);
            RunSeconds(1);
        }
        if (paint)
            PressOverLetter(0, 0, *KeyFromName("d"));
        player.hand.PressKey(Key::Escape);
        player.Await(paint ? "Unsaved" : "Home");
        RunSeconds(0.5f);
        EXPECT_EQ(bool(Player::Find("Unsaved")), paint);
        Screen::Resize(360, 640);
    }
}

TEST_F(CreatorScreenTest, ALevelFromTheCreatorIsTriedAndGetsIntoTheGame) {
    player.Start();
    Go("Home/Create", "Creator");
    StepAwayAndBack();
    PaintTheK();
    Go("Creator/Try", "Play");
    EXPECT_EQ(Anagram::main->Board()->Pieces().size(), 4u);
    player.ClearLevel();
    Go("Cleared/Next", "Creator");
    EXPECT_TRUE(IsColorChosen(10));

    player.Start();
    EXPECT_EQ(TextOf("Home/Level") + ", " + TextOf("Home/Gold"), "Level 1, 200");
    Go("Home/Play", "Play");
    EXPECT_EQ(Anagram::main->Board()->Pieces().size(), 4u);
}

// Stepping onto a new row of the answer table saves the level, which the game then has without a restart: not ready
// until it is cut, and the levels after it numbered on.
TEST_F(CreatorScreenTest, ALevelThatTheCreatorAddsIsInTheListAtOnce) {
    const std::string table = ReadFile(SourcePath("content/packages/words/word-package/rookie_answer.txt"));
    data.Write("res/word-package/rookie_answer.txt", table + "13\te,m,n,o,s,t\tmoon|nest\t月亮|鸟巢\n");
    player.WriteSave({"NOVICE", 1});
    player.Start();
    Go("Home/Create", "Creator");
    for (int step = 0; step < 12; ++step)
        player.Tap("Creator/Following");
    ASSERT_EQ(TextOf("Creator/Title"), "Rookie 13");
    Go("Creator/Back", "Home");
    EXPECT_EQ(TextOf("Home/Level"), "Level 14");
    Go("Home/Levels", "Levels");
    for (const auto& [number, shown] : std::initializer_list<std::pair<int, std::string_view>>{
             {13, "Not ready: it has no pieces yet"}, {14, "Up next"}, {15, "Clear level 14 first"}})
        EXPECT_EQ(StatusOf(number), shown);
}

// Cut into FI, NAL, C and K and dealt two at a time, FINAL is joined, C comes, and K never does. Normal deals one more.
TEST_F(CreatorScreenTest, ALevelThatGetsStuckOnADifficultyIsCaughtBeforeAPlayerMeetsIt) {
    player.Start();
    Go("Home/Create", "Creator");
    StepAwayAndBack();
    PaintTheK();
    player.Tap("Creator/CheckWidget-2");
    player.Tap("Creator/Save");
    EXPECT_EQ(TextOf("Creator/Help"), "Saved, but it gets stuck on Easy. Give the pieces that the next word needs "
                                      "earlier colours, or keep more pieces on the board.");
    TakePicture("game-creator-stuck");
    player.Tap("Creator/Try");
    RunSeconds(1);
    EXPECT_TRUE(Player::Find("Creator") && !Player::Find("Play"));
    EXPECT_THAT(TextOf("Creator/Help"), testing::StartsWith("Saved, but it gets stuck on Easy."));

    RunLua("game.save.Set({difficulty = 2})");
    Go("Creator/Try", "Play");
    player.ClearLevel();
    Go("Cleared/Next", "Creator");

    // The list deals every level on the player's difficulty.
    RunLua("game.save.Set({difficulty = 1})");
    Go("Creator/Back", "Home");
    EXPECT_EQ(TextOf("Home/Level"), "Level 2");
    Go("Home/Levels", "Levels");
    EXPECT_EQ(StatusOf(1), "Not ready: it gets stuck on this difficulty");
    EXPECT_EQ(StatusOf(2), "Up next");
    TakePicture("game-levels-stuck");
    EXPECT_EQ(log.Count("Level 1 of ROOKIE is not ready: it gets stuck with 2 pieces on the board at a time: after "
                        "\"final\" no answer lies whole"),
              1);
}

TEST_F(GameTest, ATrialOfALayoutWithoutColoursComesBackAndSaysWhy) {
    const ScopeExit goBack([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
    CreateDirectories(data / "res");
    std::filesystem::current_path(data / "res");
    player.WriteSave({"ROOKIE", 2});
    player.Start();
    Go("Home/Create", "Creator");
    // Its words cross in more than one way, so a new layout comes, unpainted.
    Go("Creator/Following", "Creator");
    player.Tap("Creator/Shuffle");
    Go("Creator/Try", "Creator");
    EXPECT_EQ(TextOf("Creator/Help"),
              "Saved, but it cannot be played yet. Paint every letter, with one colour for each piece.");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Level 2 of ROOKIE cannot be played")));
    // The game cannot deal it either, and goes on with the next level.
    player.Start();
    Go("Home/Play", "Play");
    EXPECT_EQ(TextOf("Play/Title"), "Level 3");
}

// Three levels after the last of ROOKIE, as an author may leave them in res/: saved by the creator before they were
// cut, or without a layout, and edited by hand so that a piece spells "fonal".
void AddUnreadyLevels(const TempDir& data) {
    using Json = nlohmann::ordered_json;
    auto package = Json::parse(ReadFile(SourcePath("content/packages/words/word-package/rookie_package.json")));
    Json& levels = package["target"];
    Json uncut = levels[0];
    uncut["blockcount"] = 0;
    uncut["index"] = uncut["letterinfo"] = Json::array();
    uncut["data"] = "";
    Json unlaid = uncut;
    unlaid["answerinfo"] = unlaid["data2"] = "";
    Json misspelt = levels[0];
    misspelt["letterinfo"][1] = "fo";
    for (const Json& level : {uncut, unlaid, misspelt})
        levels.push_back(level);
    data.Write("res/word-package/rookie_package.json", package.dump(4));
}

TEST_F(GameTest, ALevelThatCannotBePlayedLocksNothingAndSaysWhy) {
    SetSize(360, 780);
    AddUnreadyLevels(data);
    player.WriteSave({"ROOKIE", 12});
    player.Start();
    EXPECT_EQ(log.Count("is not ready"), 3);
    // A screen that opens such a level anyway says why, in the player's language, and the log says it in full. Its
    // board is empty, though the first board after the check is the one that dealt every other level.
    for (const auto& [language, tip] :
         {std::pair("zh_cn", "还不能玩：碎片拼不出 FINAL"), {"en_us", "Not ready: its pieces do not spell FINAL"}}) {
        RunLua(Format("game.text.SetLanguage('{0}'); game.screens.Show('Play', game.levels.all[15])", language));
        player.Await("Play");
        RunSeconds(0.5f);
        EXPECT_EQ(TextOf("Play/Tip"), tip);
        EXPECT_EQ(RunLua("return game.board.Layout(Pebla.Play.board)"), "''");
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                          "Level 15 of ROOKIE cannot be played: the pieces do not spell \"final\"")));
        TakePicture(Format("game-play-refused-{0}", language));
    }
    Go("Play/Back", "Levels");
    Go("Levels/Back", "Home");
    Go("Home/Play", "Play");
    player.ClearLevel();
    Go("Cleared/Next", "Play");
    EXPECT_EQ(TextOf("Play/Title"), "Level 16");
    Go("Play/Back", "Home");
    Go("Home/Levels", "Levels");
    for (const auto& [number, shown] :
         std::initializer_list<std::pair<int, std::string_view>>{{14, "Not ready: it has no pieces yet"},
                                                                 {15, "Not ready: its pieces do not spell FINAL"},
                                                                 {16, "Up next"},
                                                                 {17, "Clear level 16 first"}})
        EXPECT_EQ(StatusOf(number), shown);
    TakePicture("game-levels-not-ready");
    player.Tap(*CardOf(14));
    RunSeconds(0.5f);
    EXPECT_FALSE(Player::Find("Play"));
    Go("Levels/Back", "Home");
    EXPECT_EQ(TextOf("Home/Level") + ", " + TextOf("Home/Progress/Caption"), "Level 16, 12 of 30 levels cleared");
}

// ROOKIE as an update may bring it: `first` before its first level, which is left out when it is null, and its second
// level saved by the creator before it was cut, when `isSecondCut` is false. The answer table follows.
void WriteRookie(const TempDir& data, const nlohmann::ordered_json& first, bool isSecondCut) {
    using Json = nlohmann::ordered_json;
    const std::string folder = "content/packages/words/word-package/";
    auto package = Json::parse(ReadFile(SourcePath(folder + "rookie_package.json")));
    Json& levels = package["target"];
    if (!isSecondCut) {
        levels[1]["blockcount"] = 0;
        levels[1]["index"] = levels[1]["letterinfo"] = Json::array();
        levels[1]["data"] = "";
    }
    std::string table = ReadFile(SourcePath(folder + "rookie_answer.txt"));
    if (!first.is_null()) {
        levels.insert(levels.begin(), first);
        std::string renumbered = "level\tletters\tanswers\tmeanings\n1\ta,b,c,d,e,h,i,k,l,n,o,p,s\t"
                                 "pencil|school|class|book|desk\t铅笔|学校|班级|书|书桌\n";
        for (const std::string_view row : Split(std::string_view(table).substr(table.find('\n') + 1), '\n'))
            if (!row.empty())
                renumbered += Format("{0}{1}\n", std::stoi(std::string(row)) + 1, row.substr(row.find('\t')));
        table = renumbered;
    }
    data.Write("res/word-package/rookie_package.json", package.dump(4));
    data.Write("res/word-package/rookie_answer.txt", table);
}

// The save is one that the game wrote, with level 1 of ROOKIE cleared, before progress knew levels by their words.
TEST_F(GameTest, ProgressStaysWithTheLevelsThatWereClearedWhereverTheyGo) {
    SetSize(360, 780);
    data.Write("save.dat", ReadFile(SourcePath("tests/app/save-before-level-keys.dat")));
    const auto home = [] {
        return TextOf("Home/Level") + ", " + TextOf("Home/Progress/Caption") + ", " + TextOf("Home/Gold");
    };
    WriteRookie(data, nullptr, false);
    player.Start();
    EXPECT_EQ(home(), "Level 3, 1 of 29 levels cleared, 220");
    Go("Home/Play", "Play");
    player.ClearLevel();
    EXPECT_EQ(TextOf("Cleared/Prize/Amount"), "+20");

    // The update mends level 2, and puts a level of its own before the first.
    const auto novice = nlohmann::ordered_json::parse(
        ReadFile(SourcePath("content/packages/words/word-package/novice_package.json")))["target"][0];
    WriteRookie(data, novice, true);
    player.Start();
    EXPECT_EQ(home(), "Level 1, 2 of 31 levels cleared, 240");
    Go("Home/Levels", "Levels");
    for (const auto& [number, shown] : std::initializer_list<std::pair<int, std::string_view>>{
             {1, "Up next"}, {2, "Cleared"}, {3, "Clear level 1 first"}, {4, "Cleared"}, {5, "Clear level 3 first"}})
        EXPECT_EQ(StatusOf(number), shown) << number;
    TakePicture("game-levels-inserted");
    Go("Levels/Back", "Home");

    // Each pays once, as it is cleared; one cleared before pays nothing.
    for (const auto& [number, prize] : {std::pair(1, "+20"), {2, ""}, {3, "+20"}}) {
        RunLua(Format("game.screens.Show('Play', game.levels.all[{0}])", number));
        player.ClearLevel();
        EXPECT_EQ(Player::Find("Cleared/Prize") ? TextOf("Cleared/Prize/Amount") : "", prize) << number;
    }
    player.Start();
    EXPECT_EQ(home(), "Level 5, 4 of 31 levels cleared, 280");
}

} // namespace
} // namespace peldram
