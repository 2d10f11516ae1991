/*
 * Drives script timers, posted actions and script garbage collection from the engine's callbacks.
 * Each callback goes through Tick, which walks the one timer list for its own type; its result
 * decides whether the frame's further work runs. Posted actions cross threads through a locked
 * queue, while the timer list has no lock and belongs to the main thread.
 */
#include "script/GlobalTimer.h"

#include "core/Log.h"
#include "core/TinyPerf.h"
#include "platform/engine/objects/Fields.h"
#include "script/bridge/Calls.h"

namespace peldram {

const Type& GlobalTimer::StaticType() {
    static const Type type = Describe<GlobalTimer, Component>("GameMod.GlobalTimer").Build();
    return type;
}

void GlobalTimer::CreateTimer(LuaFunction function, std::string name, TimerType type) {
    timerTickerSeed = WrappingAdd(timerTickerSeed, 1);
    timerUpdaters.push_back({type, timerTickerSeed, std::move(name), std::move(function)});
}

void GlobalTimer::Post(std::function<void()> action) {
    const std::lock_guard lock(mQueueMutex);
    // TakeAction reports an empty queue with an empty function, so a queued empty action would end
    // the draining loop early.
    if (action)
        mQueue.push(std::move(action));
}

void GlobalTimer::Unload() {
    if (!instance)
        return;
    instance->timerUpdaters.clear();
    instance->unloaded = true;
}

void GlobalTimer::OnFrame() {
    // Without scripts the posted actions stay in the queue for a later frame.
    if (!Tick(tickUpdate, TimerType::Update))
        return;
    // TakeAction has released the lock by the time the action runs, so an action may itself call
    // Post. What it posts still runs in this loop.
    while (const std::function<void()> action = TakeAction())
        action();
}

void GlobalTimer::OnAfterFrame() {
    if (!Tick(tickLateUpdate, TimerType::LateUpdate) || Weak::Current().weakPush <= luaGCTrigger)
        return;
    if (luaGCLogEnable)
        StepCollectorAndLog();
    else
        StepCollector();
}

void GlobalTimer::OnFixedStep() {
    Tick(tickFixedUpdate, TimerType::FixedUpdate);
}

bool GlobalTimer::Tick(int& counter, TimerType type) {
    if (unloaded)
        return false;
    counter = WrappingAdd(counter, 1);
    if (!LuaToAddonMgr::IsInit())
        return false;
    // A timer can only append others, behind the walk, or unload them all.
    for (auto i = std::ssize(timerUpdaters) - 1; i >= 0; --i) {
        if (timerUpdaters[i].type != type)
            continue;
        const bool keep = LuaRgsHelper::RCall<bool>(timerUpdaters[i].update);
        // The timer may have called Unload, which empties the list, so index i must not be used
        // again.
        if (unloaded)
            return false;
        if (!keep)
            timerUpdaters.erase(timerUpdaters.begin() + i);
    }
    return true;
}

std::function<void()> GlobalTimer::TakeAction() {
    const std::lock_guard lock(mQueueMutex);
    if (mQueue.empty())
        return nullptr;
    std::function<void()> action = std::move(mQueue.front());
    mQueue.pop();
    return action;
}

void GlobalTimer::StepCollector() const {
    // The count is reset only when a cycle completes. Until then it stays above the trigger, and
    // the next frame takes another step.
    if (LuaToAddonMgr::CollectGarbageStep(luaGCStep))
        Weak::Current().weakPush = 0;
}

void GlobalTimer::StepCollectorAndLog() const {
    const ObjectTranslator& objects = LuaState::From(LuaToAddonMgr::m_L).Translator();
    const int before = objects.Count();
    {
        // The inner block ends the timer's life before the log line, so it measures the step
        // alone.
        const TinyPerf timer("Weak force GC");
        StepCollector();
    }
    FWDebugUtil::LogNote("Weak force GC diff : {0}/{1}", before - objects.Count(), objects.Count());
}

} // namespace peldram
