/*
 * Chooses how addresses are opened and, unless headless, hooks a window into the engine's frame
 * stages. Each frame then polls the window's events, and EndFrame presents the picture and sleeps
 * until the pacer's deadline. Headless, mWindow stays null, which Screenshot takes as its cue to
 * draw without one.
 */
#include "platform/desktop/Desktop.h"

#include "core/Log.h"
#include "platform/desktop/SoundMixer.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Graphics.h"

#include <thread>

namespace peldram {
namespace {

void OpenWithHandler(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        EngineLog::LogWarning("cannot open {0}: {1}", url, SDL_GetError());
}

void OnlyLog(const std::string& url) {
    EngineLog::LogNote("headless, so not opening {0}", url);
}

} // namespace

Desktop::Desktop(const DesktopOptions& options) {
    Application::Current().urlHandler = options.headless ? OnlyLog : OpenWithHandler;
    if (options.headless)
        return;

    mWindow = std::make_unique<Window>(options.width, options.height);
    mSound = OpenSoundMixer();
    // mPoll and mDraw are declared after mWindow, so they are destroyed before the window that
    // their callbacks use.
    mPoll = Engine::On(FrameStage::PollDevices, [this] { mWindow->PollEvents(); });
    mDraw = Engine::On(FrameStage::Draw, [this] { EndFrame(); });
}

// Defaulted here because the header only forward-declares Window and AudioDevice, and deleting
// them needs the complete types.
Desktop::~Desktop() = default;

Image Desktop::Screenshot() {
    return Current().mWindow ? Current().mWindow->Capture() : Graphics::CaptureScreen();
}

void Desktop::EndFrame() {
    const bool showsSomething = mWindow->Present();
    const Application& application = Application::Current();
    // Start-up and a scene take one step a frame, so a frame that only advances them goes on at once.
    if (!showsSomething && application.loadsUnderWay > 0)
        return;
    std::this_thread::sleep_until(mPacer.NextFrame(FramePacer::Clock::now(), application.targetFrameRate));
}

} // namespace peldram
