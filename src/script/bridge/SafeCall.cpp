/*
 * Keeps the host functions in one growing list and hands scripts closures that carry an index into
 * it. Call finds the entry from that index, makes the calling thread the current state and runs
 * the function inside Guarded. Host code reads its state from m_L, so GuardL must put the previous
 * one back on every way out, nested calls included.
 */
#include "script/bridge/SafeCall.h"

#include "platform/binding/Guard.h"
#include "script/LuaToAddonMgr.h"

#include <cstdint>

namespace peldram {

SafeCall::GuardL::GuardL(lua_State* L) : mPrevious(std::exchange(LuaToAddonMgr::m_L, L)) {}

SafeCall::GuardL::~GuardL() {
    LuaToAddonMgr::m_L = mPrevious;
}

int SafeCall::Make(std::string_view name, HostFunction function) {
    auto& infos = Current().mCacheInfos;
    infos.push_back(std::make_unique<Info>(Info{std::string(name), std::move(function)}));
    // The size after the insertion is the index from 1, which leaves 0 free to mean nil.
    return static_cast<int>(infos.size());
}

void SafeCall::PushClosure(int index, int upCount) {
    lua_State* L = LuaToAddonMgr::m_L;
    if (index == 0) {
        lua_pushnil(L);
        return;
    }
    lua_pushlightuserdata(L, reinterpret_cast<void*>(static_cast<std::intptr_t>(index)));
    // Puts the index below the values already pushed, so that it becomes upvalue 1 and theirs
    // start at 2.
    lua_insert(L, -(upCount + 1));
    lua_pushcclosure(L, Call, upCount + 1);
}

void SafeCall::Push(std::string_view name, HostFunction function, int upCount) {
    PushClosure(Make(name, std::move(function)), upCount);
}

int SafeCall::Call(lua_State* L) {
    return Guarded(L, "[SafeCall]", [L] {
        const auto& infos = Current().mCacheInfos;
        const auto index = reinterpret_cast<std::intptr_t>(lua_touserdata(L, lua_upvalueindex(1)));
        if (index < 1 || index > std::ssize(infos)) [[unlikely]]
            RaiseError(L, "SafeCallApi : bad function index " + std::to_string(index));
        const GuardL guard(L);
        return infos[index - 1]->function(L);
    });
}

void LuaRaw::PushFunction(lua_State* L, std::string_view name, HostFunction function) {
    const SafeCall::GuardL guard(L);
    SafeCall::Push(name, std::move(function));
}

int LuaRaw::CacheFunction(lua_State* L, std::string_view name, HostFunction function) {
    PushFunction(L, name, std::move(function));
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace peldram
