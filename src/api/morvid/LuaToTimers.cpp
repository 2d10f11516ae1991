// Morvid's functions for timers, global events, clocks and the pacing of the collector.
#include "api/morvid/LuaToGameFunc.h"
#include "core/Log.h"
#include "core/TinyPerf.h"
#include "platform/engine/Time.h"
#include "script/GlobalTimer.h"
#include "script/LuaGlobalEvent.h"
#include "script/LuaRgsHelper.h"
#include "script/LuaTimerQueue.h"

#include <algorithm>

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Returns the value that took effect, which may differ from the one asked for: ("trigger", 50)
// stores and returns 100, and ("step", 5000) gives 4096. "log" turns any value but 0 into true and
// returns the number as given, and an unknown option changes nothing.
std::optional<int> LuaGcSet(std::optional<std::string_view> option, int value) {
    if (!option)
        return std::nullopt;
    GlobalTimer& timer = *GlobalTimer::instance;
    if (option == "trigger")
        return timer.luaGCTrigger = std::clamp(value, 100, 10000);
    if (option == "step")
        return timer.luaGCStep = std::clamp(value, 2, 4096);
    if (option == "log")
        timer.luaGCLogEnable = value != 0;
    return value;
}

// For measuring, so it is the real clock even where the game's is stepped.
double GetPerfTick() {
    return static_cast<double>(TinyPerf::GetTick());
}

// The script passes the function, a text and the number of a TimerType. A missing function is
// raised as a script error before any timer is made.
void CreateTimer() {
    const LuaFunction function = GetOptionalFunction(1);
    if (!function)
        Raise("bad timer update function");
    GlobalTimer::instance->CreateTimer(function, Get<std::string>(2), static_cast<GlobalTimer::TimerType>(Get<int>(3)));
}

// An object without a queue gets one here, and later calls return that same one. Returning 0
// leaves the script without a result, after a message that tells an object of the wrong type from
// a null.
int GetTimerQueue(lua_State*) {
    if (GameObject* owner = GetGameObject(1))
        return Put(owner->GetOrAddComponent<LuaTimerQueue>()->Table());
    if (const HostObject other = Weak::GetObject(1))
        FWDebugUtil::LogError("timer queue self pointer is bad type : {0} = {1}", other.GetType().Name(),
                              other.ToString());
    else
        FWDebugUtil::LogError("timer queue self pointer is null");
    return 0;
}

} // namespace

void LuaToGameFunc::AddTimerFunctions() {
    FunctionX("LuaGcSet", LuaGcSet);
    FunctionX("GetTickCount", Time::TickCount);
    FunctionX("GetUpdateTickCount", [] { return GlobalTimer::instance->tickUpdate; });
    FunctionX("GetPerfTick", GetPerfTick);
    FunctionX("_Internal_CreateTimer", CreateTimer);
    FunctionX("_Internal_GetTimerQueue", GetTimerQueue);
    FunctionX("_Internal_InsertEvent", LuaGlobalEvent::Insert);
}

} // namespace peldram
