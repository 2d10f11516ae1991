// The frame loop, and the owner of the engine's services.
#pragma once

#include "core/Service.h"
#include "core/lists/CallbackList.h"
#include "platform/engine/Time.h"

#include <string>

namespace peldram {

// The points of a frame at which the other platform layers do their work, in order.
enum class FrameStage {
    // Devices post their input; it is visible in this frame.
    PollDevices,
    // Background work hands in its results. The fixed steps follow.
    Deliver,
    // Input becomes events. The frame calls and the routines follow.
    DispatchInput,
    // The after-frame calls and the deferred destructions follow.
    Animate,
    Layout,
    // The routines that wait for the end of the frame follow.
    Draw,
    Count,
};

struct EngineOptions {
    std::string dataPath;
    std::string persistentDataPath;
    ClockKind clock = ClockKind::Stepped;
    std::uint64_t seed = 1;
    int screenWidth = 720;
    int screenHeight = 1280;
};

class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    // A callback that throws is logged and the frame goes on.
    [[nodiscard]] static Subscription On(FrameStage stage, std::function<void()> callback);

    void RunFrame();
    void SetFocus(bool focused);

    // The two halves of shutting down; between them the application stops its threads. Each works once.
    void Quit();
    void DestroyObjects();

private:
    struct Services;

    void Run(FrameStage stage);

    std::unique_ptr<Services> mServices;
    CallbackList<> mStages[static_cast<int>(FrameStage::Count)];
    bool mHasQuit = false;
};

} // namespace peldram
