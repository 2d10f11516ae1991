/*
 * Plays the part of a device for the engine: input events, stored preferences and a seed go in,
 * and the tests look at what the engine makes of them. Input is posted first and read back after a
 * frame has run. Calling Start again stands for a restart, so what is compared afterwards has come
 * through the data folder or the options.
 */
#include "core/Files.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "support/HostTest.h"

namespace peldram {
namespace {

using DeviceTest = HostTest;
using enum InputEvent::Kind;

TEST_F(DeviceTest, ATapWithinOneFrameIsSpreadOverTwo) {
    Input::Post({.kind = TouchDown, .position = {1, 1}, .id = 7});
    Input::Post({.kind = MouseDown, .position = {5, 5}});
    Input::Post({.kind = TouchUp, .position = {4, 1}, .id = 7});
    Input::Post({.kind = MouseUp, .position = {6, 5}});

    // This frame takes in the downs and leaves the ups for the next, so code that polls once a
    // frame sees the press before the release.
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::WasMousePressed(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 5));

    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // The finger went from x 1 to x 4, hence 3.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(3, 0));
    EXPECT_TRUE(Input::WasMouseReleased(0));

    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::WasMouseReleased(0));
}

TEST_F(DeviceTest, PreferencesSurviveARestartAndAFailedSave) {
    Preferences::SetString("key", "old");
    // No Save call precedes this restart, so the value has to reach the file without one.
    Start();
    EXPECT_EQ(Preferences::GetString("key"), "old");

    const std::string saved = ReadFile(data / "preferences.json");
    Preferences::SetString("key", "new");
    // Stays in scope to the end of the test, yet the later saves succeed: just the second write
    // from here fails.
    const FailNthWrite failure(2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(ReadFile(data / "preferences.json"), saved);

    // The change waits for the next save, whatever comes between.
    Preferences::DeleteKey("absent");
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(ReadFile(data / "preferences.json"), testing::HasSubstr("new"));

    // Deleting a key is a change of its own.
    Preferences::DeleteKey("key");
    Start();
    EXPECT_FALSE(Preferences::HasKey("key"));
}

TEST_F(DeviceTest, TheSeedDecidesTheRandomNumbers) {
    const auto draw = [&](std::uint64_t seed) {
        options.seed = seed;
        Start();
        // Braces evaluate from left to right, so both runs draw in the same order. The first range
        // is wider than a 32-bit int can count.
        return std::vector{Random::Range(INT32_MIN, INT32_MAX), Random::Range(0, 1000)};
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

} // namespace
} // namespace peldram
