// The game's window: resizable, portrait, and drawn at the display's full resolution. It keeps Screen up to date.
#pragma once

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/InputTranslator.h"
#include "platform/desktop/Sdl.h"

namespace peldram {

class Window {
public:
    // A width of 0 fits the window to the display. Throws std::runtime_error when there is none.
    Window(int width, int height);

    // Hands input, focus changes and the wish to close to the engine.
    void PollEvents();
    // Draws the screen and shows it. False when the picture had nothing in it.
    bool Present();
    // Draws the screen and reads it back.
    Image Capture();

private:
    void Open(int width, int height, Uint32 flags);
    void OpenAccelerated(int width, int height);
    void UpdateScreen();
    void ApplySettings();
    void PresentInSoftware();

    SdlSubsystem mVideo{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> mWindow;
    // Null on a machine without OpenGL, where the engine's rasteriser draws instead.
    std::unique_ptr<GlRenderer> mRenderer;
    DisplayList mList;
    InputTranslator mInput;
    Vector2 mSize{1};
    std::optional<int> mSwapInterval;
};

} // namespace peldram
