// The window's renderer against itself: a screen must look the same whichever program draws a command and however much
// of it is redrawn. Mesa's software renderer once drew a few pixels of the home screen's wave band otherwise, at this
// size of screen in a window of this size.
#include "platform/desktop/GlRenderer.h"

#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Graphics.h"
#include "support/HostTest.h"
#include "support/Picture.h"
#include "support/Player.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>

namespace peldram {
namespace {

constexpr int kWidth = 1920, kHeight = 1080, kWindowSide = 2400;

class GlRendererTest : public HostTest {
protected:
    GlRendererTest() {
        if (const char* display = std::getenv("DISPLAY"))
            mOldDisplay = display;
        setenv("DISPLAY", mDisplay.Name().c_str(), 1);
        SDL_Init(SDL_INIT_VIDEO);
        // As the game's window asks.
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        mWindow = SDL_CreateWindow("pictures", 0, 0, kWindowSide, kWindowSide, SDL_WINDOW_OPENGL);
    }
    ~GlRendererTest() override {
        SDL_DestroyWindow(mWindow);
        SDL_Quit();
        mOldDisplay ? setenv("DISPLAY", mOldDisplay->c_str(), 1) : unsetenv("DISPLAY");
    }

    // With a renderer of its own, so that nothing was drawn before. Only one may be alive at a time.
    Image DrawnAfresh(const DisplayList& list) { return GlRenderer(*mWindow).Capture(list); }

    static int CountDifferences(const Image& a, const Image& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.Pixels().size(); ++i)
            count += a.Pixels()[i] != b.Pixels()[i];
        return count;
    }

    std::optional<std::string> mOldDisplay;
    VirtualDisplay mDisplay{true, kWindowSide, kWindowSide};
    SDL_Window* mWindow = nullptr;
    Player player{*this};
};

TEST_F(GlRendererTest, AScreenLooksTheSameWhicheverProgramDrawsItAndHoweverMuchIsRedrawn) {
    ASSERT_NE(mWindow, nullptr) << SDL_GetError();
    player.WriteSave({"ROOKIE", 2});
    player.Start();
    RunSeconds(0.2f);
    Screen::Resize(kWidth, kHeight);
    RunFrames(2);
    DisplayList first, next;
    Graphics::ListScreen(first);
    Image whole, inPart;
    {
        GlRenderer renderer(*mWindow);
        whole = renderer.Capture(first);
        // The home screen's tiles drift, so the next frame is redrawn only around them.
        RunFrames(1);
        Graphics::ListScreen(next);
        inPart = renderer.Capture(next);
    }
    EXPECT_NE(CountDifferences(inPart, whole), 0);
    EXPECT_EQ(CountDifferences(inPart, DrawnAfresh(next)), 0);

    // Clip planes that keep everything send each command to another program, which must paint the same.
    DisplayList clipped = first;
    for (DrawCommand& command : clipped.commands) {
        if (command.clipCount == 0 && !command.mask) {
            command.clipCount = 1;
            command.clips[0] = {.sharpness = {1, 1}};
        }
    }
    EXPECT_EQ(CountDifferences(DrawnAfresh(clipped), whole), 0);
}

} // namespace
} // namespace peldram
