#include "app/InputScript.h"
#include "support/HostTest.h"
#include "support/Process.h"

#include <csignal>

namespace peldram {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using Arguments = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    Process Run(const Arguments& extra, const std::string& dataFolder = {}) const {
        Arguments all{BuildPath("peldram"), "--headless", "--data", dataFolder.empty() ? data.Path() : dataFolder};
        all.insert(all.end(), extra.begin(), extra.end());
        return Process(all);
    }

    TempDir data;
};

TEST_F(ProgramTest, IsSilentUnlessAskedOrSomethingFails) {
    Process quiet = Run({"--mode", "browse", "--frames", "10"});
    EXPECT_EQ(quiet.Wait(), 0);
    EXPECT_EQ(quiet.Output(), "");

    data.Write("preferences.json", "damaged");
    Process failing = Run({"--mode", "browse", "--frames", "10"});
    EXPECT_EQ(failing.Wait(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr("error: The preferences"));
}

TEST_F(ProgramTest, SignalsQuitInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game = Run({"--mode", "browse", "--log"});
        ASSERT_TRUE(game.AwaitOutput("GameApp Awake"));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
    }
}

TEST_F(ProgramTest, BadOptionsGiveOneLineAndStatusTwo) {
    const auto expectRefusal = [](Process game, const std::string& naming) {
        EXPECT_EQ(game.Wait(), 2) << naming;
        EXPECT_THAT(game.Output(), MatchesRegex("peldram: [^\n]*" + naming + "[^\n]*\n"));
    };
    for (const Arguments& bad : {Arguments{"--wobble"},
                                 {"--mode", "fast"},
                                 {"--size", "10"},
                                 {"--size", "0x5"},
                                 {"--set", "novalue"},
                                 {"--frames", "many"},
                                 {"--input", data / "missing"}})
        expectRefusal(Run(bad), bad[0]);
    expectRefusal(Run({"--input", data.Write("input", "# fine\n3 hop 1 2")}), "line 2");
    expectRefusal(Run({}, data.Write("file", "") + "/below"), "--data");
}

using InputScriptTest = HostTest;

TEST_F(InputScriptTest, EventsArriveInTheirFrameInScreenCoordinates) {
    const InputScript script("2 down 10 30 4\n2 key-down Escape\n3 text a  b\n");
    const auto run = [&](int frame) {
        script.Post(frame);
        RunFrames();
    };
    run(1);
    EXPECT_TRUE(Input::Touches().empty());
    run(2);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 4);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 1250));
    run(3);
    EXPECT_TRUE(Input::IsKeyHeld(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "a  b");
}

} // namespace
} // namespace peldram
