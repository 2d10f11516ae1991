// Runs the scripts' timers at the engine's three moments, and paces the script collector by the number of engine
// objects that scripts have been handed: their userdata are small, so Lua alone would let them pile up.
#pragma once

#include "platform/binding/LuaRef.h"
#include "platform/engine/scene/Component.h"

#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <vector>

namespace peldram {

class GlobalTimer final : public Component {
public:
    PELDRAM_TYPE

    // A timer of any other kind never runs.
    enum class TimerType { Update, LateUpdate, FixedUpdate };

    static constinit inline Handle<GlobalTimer> instance;

    // Timers run newest first, and each stays for as long as its function returns a true value.
    void CreateTimer(LuaFunction function, std::string name, TimerType type);
    // From any thread: the action runs on the main thread, after the next frame's timers.
    void Post(std::function<void()> action);

    // Removes the timers and stops the component for good.
    static void Unload();
    bool IsUnloaded() const { return unloaded; }

    int tickUpdate = 0;
    int tickLateUpdate = 0;
    int tickFixedUpdate = 0;

    // Above this many pushes, one collection step of the given size runs after every frame until a cycle is complete.
    int luaGCTrigger = 1000;
    int luaGCStep = 64;
    bool luaGCLogEnable = false;

private:
    struct LuaRgsTimer {
        TimerType type;
        int id;
        std::string name;
        LuaFunction update;
    };

    void OnCreated() override { instance = *this; }
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFixedStep() override;

    // Counts the moment and runs its timers. False when there are no scripts to serve.
    bool Tick(int& counter, TimerType type);
    std::function<void()> TakeAction();
    void StepCollector() const;
    void StepCollectorAndLog() const;

    std::vector<LuaRgsTimer> timerUpdaters;
    int timerTickerSeed = 0;
    bool unloaded = false;
    std::mutex mQueueMutex;
    std::queue<std::function<void()>> mQueue;
};

} // namespace peldram
