/*
 * Runs script functions in two steps: PCallCreate pushes the handler and the function, and PCall
 * runs them once the caller has added the arguments.
 */
#include "script/bridge/Calls.h"

#include "core/Log.h"

namespace peldram::LuaRgsHelper {

int PCallCreate(lua_State* L, const LuaFunction& function) {
    const int top = lua_gettop(L);
    luaL_checkstack(L, LUA_MINSTACK, "calling a script function");
    LuaState::PushTraceback(L);
    function.Push(L);
    return top;
}

void PCall(lua_State* L, int top, int args, int results) {
    // With 2 arguments the handler sits at -4, just below the function.
    if (lua_pcall(L, args, results, -(args + 2)) == 0)
        return;
    const std::string error = ErrorText(L);
    lua_settop(L, top);
    FWDebugUtil::LogError("[PCall error]{0}", error);
    lua_settop(L, top + results);
}

void PCall(lua_State* L, int top, int args) {
    PCall(L, top, args, 0);
    lua_settop(L, top);
}

} // namespace peldram::LuaRgsHelper
