// The sample game, played through its screens.

#include "core/Files.h"
#include "core/Format.h"
#include "core/ScopeExit.h"
#include "platform/activity/Activity.h"
#include "platform/engine/Screen.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/controls/UIButton.h"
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

    Player player{*this};
};

class EveryLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, IsClearedByDragging) {
    player.WriteSave(0, 0, GetParam());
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
    player.WriteSave(1, 0, 1, "en_us", 75);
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
    const auto watch = [&] {
        player.Tap("Gold/Watch");
        RunSeconds(0.5f);
        return TextOf("Play/Gold") + ", " + TextOf("Gold/Watch/Caption");
    };
    EXPECT_EQ(watch(), "50, Watch a video");
    ads.rewardAmount = 0;
    ads.loadFailure = "no fill";
    EXPECT_EQ(watch(), "50, No video just now");
    ads.rewardAmount = 1;
    ads.loadFailure.clear();
    EXPECT_EQ(watch(), "50, Watch a video");
    EXPECT_EQ(watch(), "75, Watch a video");
}

TEST_F(GameTest, AnArrowPointsToHiddenLettersUntilADoubleClickBringsThemBack) {
    player.WriteSave(12, 2);
    player.Start();
    Go("Home/Play", "Play");
    player.board.WaitUntilStill();
    const auto arrows = [&] {
        RunSeconds(1.5f);
        std::string sides;
        for (const std::string side : {"left", "right", "top", "bottom"})
            sides += Player::Find("Play/Arrows/" + side + "/Arrow") ? side : "";
        return sides;
    };
    EXPECT_EQ(arrows(), "");
    player.hand.Drag({100, 450}, {260, 450});
    EXPECT_EQ(arrows(), "right");
    TakePicture("game-hidden-letters");

    player.hand.MouseClick({100, 450});
    player.hand.MouseClick({100, 450});
    EXPECT_EQ(arrows(), "");
    EXPECT_EQ(TextOf("Play/Tip"), "");
}

TEST_F(GameTest, SettingsApplyAtOnceAndOutlastARestart) {
    player.Start();
    EXPECT_TRUE(RunUntil(IsMusicHeard));
    Go("Home/Settings", "Settings");
    for (const char* choice : {"SoundSwitch", "MusicSwitch", "Hard", "Chinese"})
        player.Tap(Format("Settings/{0}", choice));
    EXPECT_EQ(TextOf("Settings/Title") + TextOf("Home/Play/Caption"), "设置开始");
    EXPECT_FALSE(IsMusicHeard());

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

TEST_F(GameTest, ADamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
    player.WriteSave(3, 0);
    const std::string sound = ReadFile(data / "save.dat");
    EXPECT_EQ(sound.find("ROOKIE"), sound.npos);
    player.WriteSave(3, 0, 7);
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
    for (const int novice : {18, 17, 8}) {
        player.WriteSave(12, novice);
        player.Start();
        Go("Home/Levels", "Levels");
        EXPECT_TRUE(CardOf(novice == 18 ? 1 : 13 + novice)) << novice;
    }
    player.Tap(*CardOf(22));
    EXPECT_FALSE(Player::Find("Play"));

    for (const auto& [direction, end] : {std::pair(-1, 30), {1, 1}}) {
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
    for (const char* frame : {"Play", "Levels", "Home", "Home"}) {
        player.hand.Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
        RunFrames(10);
        player.hand.Post({.kind = InputEvent::Kind::KeyUp, .key = Key::Escape});
        EXPECT_TRUE(Player::Find(frame) && !Player::Find("Settings")) << frame;
    }
}

TEST_F(GameTest, ALevelGoesOnWhileTheWindowChangesSize) {
    SetSize(1280, 720);
    player.WriteSave(12, 10);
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
        player.WriteSave(1, 0, 1, language, 99999);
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
        player.ClearLevel();
        look("Cleared");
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

TEST_F(GameTest, ALevelFromTheCreatorIsTriedAndGetsIntoTheGame) {
    const ScopeExit goBack([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
    CreateDirectories(data / "res");
    std::filesystem::current_path(data / "res");
    const auto pressOver = [&](int word, int order, Key key) {
        player.hand.MouseMove(ScreenPointOf(WordCreatorScene::main->Words()[word]->Widgets()[order]->gameObject()));
        player.hand.PressKey(key);
    };
    player.Start();
    Go("Home/Create", "Creator");
    for (const auto& [button, title] :
         {std::pair("Creator/Previous", "Novice 18"), {"Creator/Following", "Rookie 1"}}) {
        player.Tap(button);
        EXPECT_EQ(TextOf("Creator/Title"), title);
    }

    // The K of LUCK becomes a piece of its own.
    player.Tap(Player::Find("Creator/Colors")->transform().GetChild(9).gameObject());
    pressOver(1, 3, *KeyFromName("a"));
    player.Tap("Creator/CheckWidget-4");
    Go("Creator/Try", "Play");
    EXPECT_EQ(Anagram::main->Board()->Pieces().size(), 4u);
    player.ClearLevel();
    Go("Cleared/Next", "Creator");

    player.Start();
    EXPECT_EQ(TextOf("Home/Level") + ", " + TextOf("Home/Gold"), "Level 1, 200");
    Go("Home/Play", "Play");
    EXPECT_EQ(Anagram::main->Board()->Pieces().size(), 4u);
}

} // namespace
} // namespace peldram
