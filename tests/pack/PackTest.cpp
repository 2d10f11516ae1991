#include "assets/AssetBundleManager.h"
#include "core/Files.h"
#include "pack/PackCommands.h"
#include "pack/Synthesizer.h"
#include "platform/engine/TextAsset.h"
#include "platform/package/Resources.h"
#include "platform/package/container/Patch.h"
#include "platform/toolkit/images/UIAtlas.h"
#include "support/HostTest.h"
#include "support/TestContent.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <sstream>

namespace peldram {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::int16_t> SamplesOf(std::string_view description) {
    const std::string data = SynthesizeSound(description).substr(44);
    std::vector<std::int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), data.size());
    return samples;
}

int CountRises(std::span<const std::int16_t> samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises;
}

TEST(Synthesizer, PlaysEachNoteAtItsPitchAndTime) {
    const auto samples = SamplesOf(R"({"tempo": 120, "voices": [
        {"wave": "square", "sustain": 1, "release": 0.001, "notes": ["A4:2 - |", "C#3"]}]})");
    const auto second = [&](int n) { return std::span(samples).subspan(n * 44100 + 100, 44000); };
    ASSERT_NEAR(samples.size(), 3 * 44100, 100);
    EXPECT_NEAR(CountRises(second(0)), 440, 2);
    EXPECT_EQ(CountRises(second(1)), 0);
    EXPECT_NEAR(CountRises(second(2)), 139, 2);
}

TEST(Synthesizer, LoopKeepsItsLengthAndCarriesItsTailOver) {
    const auto samples = SamplesOf(R"({"loop": true, "voices": [
        {"sustain": 1, "release": 0.2, "repeat": 2, "notes": "-:0.25 A4"}]})");
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_NEAR(CountRises(std::span(samples).first(4410)), 44, 1);
}

using PackTest = HostTest;

TEST_F(PackTest, SameFilesGiveTheSameArchive) {
    const std::pair<std::string_view, std::string_view> sound{"packages/a/hiss.sound",
                                                              R"({"voices": [{"wave": "noise", "notes": "C6:0.1"}]})"};
    const TestContent one{sound, {"packages/b/x.txt", "x"}, {"packages/a/y.txt", "y"}};
    // Hidden files and editor backups are no content, not even a backup whose original is gone.
    const TestContent other{{"packages/a/y.txt", "y"}, {"packages/a/y.txt~", "old y"}, {"packages/b/x.txt", "x"},
                            {"packages/b/.swap", "?"}, {"packages/b/gone.txt~", "?"},  sound};
    EXPECT_EQ(ReadFile(one.Pack() + "/base.apk"), ReadFile(other.Pack() + "/base.apk"));
}

TEST_F(PackTest, ListsWhatTheCatalogueShouldOpen) {
    const TestContent content{{"packages/b/x.txt", ""}, {"packages/a/x.txt", ""}, {"packages/vers-config/x.txt", ""}};
    options.appFolder = content.Pack();
    Start();
    EXPECT_EQ(Resources::Load("vbz3_idx").As<TextAsset>()->text(), "a.vbz3\nb.vbz3");
    EXPECT_FALSE(Resources::Load("ab_idx"));
    EXPECT_EQ(Resources::Archive().OpenAsset("vers-config.vbz3").Entries().size(), 1u);
}

TEST_F(PackTest, AtlasFolderBecomesSpritesThatDoNotBleed) {
    const auto picture = [](int i) {
        return Format(R"(<svg width="{0}" height="{1}" data-border="1 2 3 4" data-pixel-size="0.5">
            <rect width="99" height="99" fill="#{2:X2}0000"/></svg>)",
                      30 - 2 * i, 8 + 3 * i, 20 * i);
    };
    TestContent content;
    for (int i = 0; i < 9; ++i)
        content.Add(Format("packages/ui/ui/Icons.atlas/{0}.svg", i), picture(i));
    options.appFolder = content.PackOverSample();
    StartGame();

    const auto atlas = AssetBundleManager::Load<GameObject>("ui/Icons")->GetComponent<UIAtlas>();
    EXPECT_EQ(atlas->UnitsPerTexel(), 0.5f);
    for (int i = 0; i < 9; ++i) {
        const AtlasSprite* const sprite = atlas->FindSprite(std::to_string(i));
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->border, Vector4(1, 4, 3, 2));
        const int width = 30 - 2 * i + 2, height = 8 + 3 * i + 2;
        EXPECT_EQ(atlas->SpriteTexture()->GetImage().Crop(sprite->rect.x - 1, sprite->rect.y - 1, width, height),
                  Image(width, height, {static_cast<std::uint8_t>(20 * i), 0, 0, 255}));
    }
}

TEST_F(PackTest, BadContentIsAnErrorThatNamesTheFile) {
    const std::string longName = "packages/p/" + std::string(200, 'a') + "/" + std::string(200, 'b') + ".txt";
    const std::array<std::string, 3> cases[] = {
        {"packages/p/a.prefab", "{\n,}", "line 2"},
        {"resources/a.mat", "[]", "expected a JSON object"},
        {"bundles/b/a.svg", "not a picture", ""},
        {"bundles/b/a.svg", R"(<svg width="2" height="2" data-wrap="mirror"/>)", "data-wrap"},
        {"packages/p/a.sound", R"({"voices": [{"notes": "H4"}]})", "not a note"},
        {"packages/p/a.sound", R"({"voices": [{"notes": "A4:1e9"}]})", "at most"},
        {"packages/p/a.sound", R"({"voices": [{"notes": "A4", "volme": 1}]})", "volme"},
        {"resources/a.systemfont", "none.ttf", "not installed"},
        {"packages/p/good.txt", "", "same name as Good.json"},
        {"packages/p/äPFEL.svg", "", "same name as Äpfel.txt"},
        {longName, "", "255 bytes"},
        {"packages/loose.txt", "", "expected a folder"},
        {"loose.txt", "", "belongs in"},
        {"build-settings.conf", "oops", "NAME=VALUE"},
        {"packages/p/lua/a.lua", "local x = 1\nif x then\n  x = = 2\nend", "line 3, column 7: unexpected symbol"},
        {"packages/p/lua/a.lua", "\xEF\xBB\xBFprint('a)\nprint(1)", "line 1, column 7: unfinished string"},
        {"packages/p/lua/a.lua", "function f()\n", "line 2, column 1: 'end' expected"},
        {"packages/p/lua/module.json", "{\"a\": {\"files\": []},\n}", "line 2, column 1"},
        {"packages/p/lua/module.json", "// none\n{}", "line 1, column 1"},
    };
    for (const auto& [path, bytes, error] : cases) {
        const TestContent content{{"packages/p/Good.json", "{}"}, {"packages/p/Äpfel.txt", ""}, {path, bytes}};
        EXPECT_THAT([&] { content.Pack(); }, ThrowsMessage<std::exception>(AllOf(HasSubstr(path), HasSubstr(error))));
    }
}

TEST_F(PackTest, WarnsOfATextRowWithASpaceWhereTheTabBelongs) {
    const TestContent content{{"packages/t/l10n-stable/en_us/text/ui.txt",
                               "play\tPlay\nlevel Level {0}\nalone\n\"quoted\tover\ntwo lines\"\tfine\nback Back"},
                              {"packages/t/mb/table.txt", "id name\n1 one"},
                              {"packages/t/l10n-stable/en_us/names/list.txt", "Ann Lee\nBo Chan"}};
    content.Pack();
    EXPECT_EQ(log.Count("a space where the tab belongs"), 2);
    for (const char* line : {"ui.txt:2: ", "ui.txt:6: "})
        EXPECT_EQ(log.Count(line), 1) << line;

    // The build shows what the tool prints.
    std::ostringstream out, errors;
    const std::string text = data.Write("t/l10n-stable/zh_cn/text/ui.txt", "back Back");
    EXPECT_EQ(RunPackTool({"make", data / "t", data / "t.vbz3"}, out, errors), 0);
    EXPECT_THAT(errors.str(), testing::StartsWith("peldram-pack: warning: " + text + ":1: "));
}

// What a link leads to is packed, and one that leads out of the folder is named; what is no file, such as a FIFO that
// would keep the tool waiting, is refused.
TEST_F(PackTest, NamesALinkOutOfTheFolderAndRefusesWhatIsNoFile) {
    const TempDir elsewhere;
    const std::string outside = elsewhere.Write("shared.txt", "from elsewhere");
    data.Write("p/inside.txt", "inside");
    std::filesystem::create_symlink(outside, data / "p/out.txt");
    std::filesystem::create_symlink("inside.txt", data / "p/again.txt");
    std::ostringstream out, errors;
    ASSERT_EQ(RunPackTool({"make", data / "p", data / "p.vbz3"}, out, errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), Format("peldram-pack: warning: {0} is a link out of {1}, to {2}; that is packed\n",
                                   data / "p/out.txt", data / "p", outside));
    ASSERT_EQ(RunPackTool({"list", data / "p.vbz3"}, out, errors), 0);
    EXPECT_THAT(out.str(), AllOf(HasSubstr("again"), HasSubstr("inside"), HasSubstr("out")));

    ASSERT_EQ(mkfifo((data / "p/fifo").c_str(), 0666), 0);
    errors.str("");
    EXPECT_EQ(RunPackTool({"make", data / "p", data / "p.vbz3"}, out, errors), 1);
    EXPECT_THAT(errors.str(), HasSubstr(data / "p/fifo is no regular file"));
}

// A module list in one package serves the templates of all of them.
TEST_F(PackTest, WarnsOfATemplateThatNamesAModuleThatNoListHolds) {
    const TestContent content{
        {"packages/scripts/lua/src/module.json", R"({"frames.Home": {"files": []}, "frames.Play": {"files": []}})"},
        {"packages/screens/frames/Home.prefab", R"(// The home screen.
            {"components": {"LuaCSFrame": {"m_addon": "frames.Home"}},
             "children": [{"name": "Card", "children": [{"name": "Ok", "components": {
                 "UILabel": {"text": "frames.Nowhere"}, "LuaToVariables": {"m_addon": "frames.home"}}}]}]})"},
        {"bundles/extra/Play.prefab", R"({"components": {"LuaCSFrame": {"m_addon": "frames.Play"}}})"},
        {"resources/Blank.prefab", R"({"components": {"LuaToVariables": {"m_addon": ""}}})"}};
    content.Pack();
    EXPECT_EQ(log.Count("which no module list holds"), 1);
    EXPECT_EQ(log.Count("screens/frames/Home.prefab: Card/Ok/LuaToVariables.m_addon names the module \"frames.home\""),
              1);

    // Packed by itself, a package may well use the modules of another.
    std::ostringstream out, errors;
    data.Write("screens/frames/Home.prefab", R"({"components": {"LuaCSFrame": {"m_addon": "frames.Home"}}})");
    EXPECT_EQ(RunPackTool({"make", data / "screens", data / "screens.vbz3"}, out, errors), 0);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PackTest, CommandsMakeAnUpdateThatVerifies) {
    std::ostringstream out, errors;
    const auto run = [&](std::vector<std::string> arguments) {
        out.str("");
        for (std::size_t i = 1; i < arguments.size(); ++i)
            arguments[i] = data / arguments[i];
        return RunPackTool(arguments, out, errors);
    };
    ASSERT_EQ(run({"keygen", "key"}), 0);
    const std::string publicKey = BuildSettings::Parse(out.str()).at("update_public_key");
    struct stat status {};
    stat((data / "key").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(run({"keygen", "key"}), 1);

    data.Write("old/a.txt", "1");
    data.Write("new/ui/b.txt", "2");
    ASSERT_EQ(run({"make", "old", "old.vbz3"}), 0);
    ASSERT_EQ(run({"make", "new", "new.vbz3"}), 0);
    EXPECT_EQ(run({"diff", "old.vbz3", "new.vbz3", "patch"}), 1);
    ASSERT_EQ(run({"sign", "new.vbz3", "key"}), 0);
    ASSERT_EQ(run({"diff", "old.vbz3", "new.vbz3", "patch"}), 0);
    ApplyPatch(Container::Open(data / "old.vbz3"), Container::Open(data / "patch"), publicKey, data / "old.vbz3");
    ASSERT_EQ(run({"list", "old.vbz3"}), 0);
    EXPECT_THAT(out.str(), AllOf(HasSubstr(" signed\n"), HasSubstr(" ui/b\n")));

    EXPECT_EQ(run({"list", "key"}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("key: it is not a container"));
    EXPECT_EQ(run({"list"}), 2);
}

// The packer cannot know the components and their fields, so this is where a mistake in the sample's templates shows.
TEST_F(PackTest, EveryAssetOfTheSampleLoads) {
    StartGame();
    const std::function<void(const Container&)> load = [&load](const Container& container) {
        for (const ContainerEntry& entry : container.Entries()) {
            if (entry.kind == EntryKind::Container)
                load(container.OpenNested(entry));
        }
        if (!container.Entries().empty() && container.Entries().front().name.starts_with("assets/data/")) {
            EXPECT_EQ(AssetBundle(container).LoadAllAssets().size(), container.Entries().size());
        }
    };
    load(Container::Open(BuildPath("base.apk")));
}

} // namespace
} // namespace peldram
