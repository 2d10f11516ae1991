// Connects the engine to this machine: the window, the sound output, image files and the browser.
//
// Headless, it opens no device: sounds play silently by the clock, addresses are only logged, and nothing is drawn
// until a picture is asked for.
#pragma once

#include "core/lists/CallbackList.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/SdlImageCodec.h"

#include <memory>

namespace peldram {

class AudioDevice;
class Window;

struct DesktopOptions {
    bool headless = true;
    // Of the window; 0 fits it to the display.
    int width = 0;
    int height = 0;
};

class Desktop : public Service<Desktop> {
public:
    // Needs the engine. Throws std::runtime_error when there is no display for the window.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();

    // The screen as it stands, drawn by the window's renderer when there is one.
    static Image Screenshot();

private:
    void EndFrame();

    SdlImageCodec mCodec;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<AudioDevice> mSound;
    FramePacer mPacer;
    Subscription mPoll;
    Subscription mDraw;
};

} // namespace peldram
