#include "platform/desktop/Window.h"

#include "core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Rasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace peldram {
namespace {

constexpr int kAspectWidth = 9, kAspectHeight = 16;

// Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool HasDisplay(const SdlSubsystem& video) {
    if (!video.IsRunning())
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Leaves room for the title bar.
SDL_Point FittingSize() {
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int unit = std::max(1, std::min(usable.w / kAspectWidth, usable.h * 9 / 10 / kAspectHeight));
    return {unit * kAspectWidth, unit * kAspectHeight};
}

// Mesa's software renderer starts a rasterizer thread for each core and wakes them all for every frame, and each then
// fills its own caches with the frame's textures again; those wake-ups cost more than the drawing they share. In a
// 720x1280 window, 200 moving tiles took about 14 ms of CPU a frame with fifteen threads and 10 ms with two, which
// still draw a frame in a third of its time at 60 a second. So while the window opens, when the driver reads the
// setting, it asks for a thread for each half a million pixels of the largest display, as large as the window can be
// made. Other drivers ignore the setting, a value the user has set stands, and programs that the game starts never
// see it.
class SoftwareRasterizerThreads {
public:
    SoftwareRasterizerThreads() {
        if (std::getenv(kSetting))
            return;
        long pixels = 0;
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_DisplayMode mode{};
            if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
                pixels = std::max(pixels, long{mode.w} * mode.h);
        }
        if (pixels == 0)
            return;
        const long threads = std::min<long>((pixels + kPixelsEach - 1) / kPixelsEach, SDL_GetCPUCount());
        mSet = setenv(kSetting, std::to_string(threads).c_str(), 0) == 0;
    }
    ~SoftwareRasterizerThreads() {
        if (mSet)
            unsetenv(kSetting);
    }
    SoftwareRasterizerThreads(const SoftwareRasterizerThreads&) = delete;
    SoftwareRasterizerThreads& operator=(const SoftwareRasterizerThreads&) = delete;

private:
    static constexpr const char* kSetting = "LP_NUM_THREADS";
    static constexpr long kPixelsEach = 500'000;

    bool mSet = false;
};

} // namespace

Window::Window(int width, int height) {
    if (!HasDisplay(mVideo))
        throw std::runtime_error("there is no display to open a window on; run with --headless to do without one");
    // A finger would otherwise arrive twice, the second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Meant for full-screen games; it would switch off the effects of the whole desktop.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const SDL_Point size = width > 0 ? SDL_Point{width, height} : FittingSize();
    try {
        OpenAccelerated(size.x, size.y);
    } catch (const std::runtime_error& e) {
        EngineLog::LogWarning("drawing without the graphics card: {0}", e.what());
        Open(size.x, size.y, 0);
    }
    SDL_ShowWindow(mWindow.get());
    UpdateScreen();
}

void Window::Open(int width, int height, Uint32 flags) {
    mWindow.reset(SDL_CreateWindow("Peldram", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!mWindow)
        ThrowSdlError("cannot open a window");
}

void Window::OpenAccelerated(int width, int height) {
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    {
        const SoftwareRasterizerThreads threads;
        Open(width, height, SDL_WINDOW_OPENGL);
    }
    mRenderer = std::make_unique<GlRenderer>(*mWindow);
    Graphics::Current().device = mRenderer->Device();
}

void Window::PollEvents() {
    SDL_PumpEvents();
    UpdateScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        mInput.Post(event, mSize);
        if (event.type == SDL_QUIT)
            Application::Current().quitRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Engine::Current().SetFocus(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Engine::Current().SetFocus(false);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && mRenderer)
            mRenderer->Expose();
    }
    mInput.EndEvents();
}

void Window::UpdateScreen() {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    mSize = {std::max(width, 1), std::max(height, 1)};
    SDL_GetWindowSizeInPixels(mWindow.get(), &width, &height);
    Screen::Resize(width, height);

    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow.get()), &dpi, nullptr, nullptr);
    Screen::SetDpi(dpi);
}

void Window::ApplySettings() {
    const Application& application = Application::Current();
    if (mRenderer && std::exchange(mSwapInterval, application.vSyncCount) != application.vSyncCount)
        mRenderer->SetSwapInterval(application.vSyncCount);
    if (application.sleepTimeout == Application::kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Window::Present() {
    ApplySettings();
    if (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED)
        return false;
    Graphics::ListScreen(mList);
    if (!mRenderer)
        PresentInSoftware();
    else
        mRenderer->Present(mList);
    return !mList.commands.empty();
}

void Window::PresentInSoftware() {
    SDL_Surface* shown = SDL_GetWindowSurface(mWindow.get());
    if (!shown)
        ThrowSdlError("cannot draw in the window");
    const SdlSurface picture = ToSurface(Rasterize(mList), SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture.get(), nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(mWindow.get());
}

Image Window::Capture() {
    Graphics::ListScreen(mList);
    if (!mRenderer)
        return Rasterize(mList);
    return mRenderer->Capture(mList);
}

} // namespace peldram
