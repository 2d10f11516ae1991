/*
 * Lets scripts drive the load routine. Register installs the functions, and those that need
 * GameAppLoad look up its instance on every call, so they still work once there is none: a post
 * returns 0, a wait returns true and a ticker is ignored, while marking the start throws.
 */
#include "app/LuaToAppLoad.h"

#include "app/GameApp.h"
#include "app/GameAppLoad.h"
#include "core/Log.h"
#include "core/settings/GameGlobal.h"
#include "script/LuaRgsHelper.h"

#include <stdexcept>

namespace peldram {

using namespace LuaRgsHelper;

namespace {

int AppLoad_PostRequest(lua_State* L) {
    const auto load = GameAppLoad::Instance();
    if (!load || !IsTable(1))
        return Put(0);
    int count = 0;
    for (int i = 1, length = static_cast<int>(lua_objlen(L, 1)); i <= length; ++i) {
        lua_rawgeti(L, 1, i);
        // Holds the result of the last PostRequest, not a sum over the names; an empty table gives
        // 0.
        count = load->PostRequest(Get<std::string>(-1));
        // Without this the Lua stack would grow by one value for each name in the table.
        lua_pop(L, 1);
    }
    return Put(count);
}

bool AppLoad_WaitRequest(int waitCount) {
    const auto load = GameAppLoad::Instance();
    // True with no load routine, so a script that polls until this holds does not wait forever.
    return !load || load->WaitRequest(waitCount);
}

void AppLoad_SetTicker() {
    if (const auto load = GameAppLoad::Instance())
        load->SetTicker(GetOptionalFunction(1));
}

// The flag is set even when the call fails: only the time needs the load routine.
void AppLoad_SetStarted(bool started) {
    GameGlobal::Current().IsAppStarted = started;
    const auto load = GameAppLoad::Instance();
    if (!load)
        throw std::logic_error("start-up is over, so there is no start time to log; mark the start from appload");
    FWDebugUtil::LogNote("AppLoad start time : {0}ms", load->ElapsedTicks());
}

} // namespace

void LuaToAppLoad::Register() {
    const auto scope = RgsM("Morvid");
    FunctionX("AppLoad_PostRequest", AppLoad_PostRequest);
    FunctionX("AppLoad_WaitRequest", AppLoad_WaitRequest);
    FunctionX("AppLoad_SetTicker", AppLoad_SetTicker);
    FunctionX("AppLoad_SetStarted", AppLoad_SetStarted);
    FunctionX("AppLoad_GetInstance", GameApp::GetGameObject);
    FunctionX("PoolManager_LoadData", GameAppLoad::GameObjectPool_LoadData);
}

} // namespace peldram
