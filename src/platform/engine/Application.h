// What the platform knows of the running application: where it is installed, how it wants to be run, and the scene
// object that long-lived managers hang under.
#pragma once

#include "core/Service.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

enum class LoadingPriority { Low, BelowNormal, Normal, High };

struct Application : Service<Application> {
    // The game is written for phones; the desktop layers stand in for one.
    static constexpr std::string_view kPlatform = "Android";
    static constexpr int kNeverSleep = -1;

    // Counts a load as under way for as long as it lives. A routine keeps one in its frame, so that a routine that is
    // stopped counts no longer.
    class LoadUnderWay {
    public:
        LoadUnderWay() : mApplication(Current()) { ++mApplication.loadsUnderWay; }
        ~LoadUnderWay() { --mApplication.loadsUnderWay; }
        LoadUnderWay(const LoadUnderWay&) = delete;
        LoadUnderWay& operator=(const LoadUnderWay&) = delete;

    private:
        Application& mApplication;
    };

    Application(std::string archive, std::string dataFolder)
        : dataPath(std::move(archive)), persistentDataPath(std::move(dataFolder)) {}

    // A new object under the application object (at the top of the scene when there is none) that carries a T.
    template <class T>
    static Handle<T> CreateManager(std::string name) {
        const Handle<Component> main = Current().mainComponent;
        return GameObject::Create(std::move(name), main ? &main->transform() : nullptr)->AddComponent<T>();
    }

    // Opens the address with whatever the device has for it.
    static void OpenUrl(const std::string& url) {
        if (Current().urlHandler)
            Current().urlHandler(url);
    }

    // The application archive.
    const std::string dataPath;
    const std::string persistentDataPath;

    // The application object's own component. Routines that belong to no other component run on it.
    Handle<Component> mainComponent;

    std::function<void(const std::string& url)> urlHandler;

    // Frames a second; 0 or less leaves the rate to the platform.
    int targetFrameRate = -1;
    int vSyncCount = 0;
    bool runInBackground = false;
    int sleepTimeout = 0;
    LoadingPriority backgroundLoadingPriority = LoadingPriority::BelowNormal;
    // Loads that take a step a frame, as start-up and a new scene do. While one is under way, a frame that shows
    // nothing need not wait for its turn: it only brings the first picture closer.
    int loadsUnderWay = 0;
    // Ends the run after this frame.
    bool quitRequested = false;
};

} // namespace peldram
