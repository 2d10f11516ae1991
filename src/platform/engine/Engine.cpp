/*
 * Builds the services in one struct and takes them through each frame in a fixed order, running
 * the platform layers' callbacks at the stages in between. A layer subscribes through On, and
 * RunFrame reaches its callback at that stage. The clock and the input are brought up to date
 * before scene code runs. Shutdown first tells the scene and then destroys its objects; the
 * destructor does both and then saves the preferences.
 */
#include "platform/engine/Engine.h"

#include "core/Log.h"
#include "core/StaticProperties.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/Scene.h"

namespace peldram {
namespace {

void DescribeStatics() {
    StaticProperties::Add("CorvaneEngine.Application",
                          {{"dataPath", [] { return StaticText(Application::Current().dataPath); }},
                           {"persistentDataPath", [] { return StaticText(Application::Current().persistentDataPath); }},
                           {"platform", [] { return StaticText(Application::kPlatform); }},
                           {"targetFrameRate", [] { return StaticText(Application::Current().targetFrameRate); }},
                           {"runInBackground", [] { return StaticText(Application::Current().runInBackground); }}});
    StaticProperties::Add("CorvaneEngine.Screen", {{"width", [] { return StaticText(Screen::Width()); }},
                                                   {"height", [] { return StaticText(Screen::Height()); }},
                                                   {"dpi", [] { return StaticText(Screen::Dpi()); }}});
    StaticProperties::Add("CorvaneEngine.Time", {{"frameCount", [] { return StaticText(Time::FrameCount()); }},
                                                 {"time", [] { return StaticText(Time::Scaled()); }},
                                                 {"deltaTime", [] { return StaticText(Time::Delta()); }},
                                                 {"timeScale", [] { return StaticText(Time::Scale()); }}});
    SystemInfo::DescribeStatics();
}

} // namespace

// Members are built from top to bottom and destroyed from bottom to top. A suspended routine may
// hold a LoadUnderWay, whose destructor counts down in application, so routines has to stay below
// application.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : application(options.dataPath, options.persistentDataPath),
          preferences(options.persistentDataPath + "/preferences.json"),
          time(options.clock),
          random(options.seed),
          screen(options.screenWidth, options.screenHeight) {}

    StaticProperties statics;
    Application application;
    Preferences preferences;
    Time time;
    Random random;
    Screen screen;
    Input input;
    TypeRegistry types;
    ObjectTable objects;
    Graphics graphics;
    Scene scene;
    RoutineScheduler routines;
};

Engine::Engine(const EngineOptions& options) : mServices(std::make_unique<Services>(options)) {
    TypeRegistry::Add<GameObject, Transform, AudioSource, AudioClip>();
    DescribeStatics();
}

Engine::~Engine() {
    // Code that runs during either step may still set preferences, so saving comes last. The
    // services are alive throughout, as mServices is released only after this body.
    Quit();
    DestroyObjects();
    Preferences::Save();
}

Subscription Engine::On(FrameStage stage, std::function<void()> callback) {
    return Current().mStages[static_cast<int>(stage)].Subscribe(std::move(callback));
}

void Engine::Run(FrameStage stage) {
    mStages[static_cast<int>(stage)].ForEach([](const std::function<void()>& callback) {
        // The try wraps a single callback, so those subscribed after it still run. Only
        // std::exception is caught; anything else leaves RunFrame.
        try {
            callback();
        } catch (const std::exception& e) {
            EngineLog::Exception(e);
        }
    });
}

void Engine::RunFrame() {
    Scene& scene = mServices->scene;
    RoutineScheduler& routines = mServices->routines;

    mServices->time.BeginFrame();
    Run(FrameStage::PollDevices);
    // Takes in what PollDevices has just posted. An event posted later in the frame stays queued
    // until the next one.
    mServices->input.BeginFrame();
    scene.StartNewComponents();
    Run(FrameStage::Deliver);

    // May run several times in a frame or not at all, so a press, which input shows for one frame,
    // can be seen by several fixed steps or by none.
    while (mServices->time.TakeFixedStep()) {
        scene.RunFixedStep();
        routines.Resume(Wait::Until::FixedStep);
    }

    Run(FrameStage::DispatchInput);
    scene.RunFrame();
    routines.Resume(Wait::Until::NextFrame);
    Run(FrameStage::Animate);
    scene.RunAfterFrame();
    mServices->objects.DestroyPending();

    Run(FrameStage::Layout);
    Run(FrameStage::Draw);
    routines.Resume(Wait::Until::EndOfFrame);
    scene.EndFrame();
}

void Engine::SetFocus(bool focused) {
    mServices->scene.NotifyFocus(focused);
}

void Engine::Quit() {
    // The flag is set before the scene is told, so a quit handler that calls Quit again does not
    // start a second round.
    if (!std::exchange(mHasQuit, true))
        mServices->scene.NotifyQuit();
}

void Engine::DestroyObjects() {
    mServices->scene.DestroyEverything();
}

} // namespace peldram
