#include "platform/binding/LuaRef.h"

#include "platform/binding/Guard.h"
#include "platform/binding/LuaState.h"

namespace peldram {

static_assert(LuaRef::kNone == LUA_NOREF);

LuaRef::Slot::~Slot() {
    // The main thread may be waiting in a resume with its stack full, and releasing needs a slot.
    if (*main && lua_checkstack(*main, 2))
        luaL_unref(*main, LUA_REGISTRYINDEX, reference);
}

LuaRef::LuaRef(lua_State* L, int index) {
    lua_pushvalue(L, index);
    *this = Pop(L);
}

LuaRef LuaRef::Adopt(lua_State* L, int reference) {
    LuaRef handle;
    if (reference > 0) {
        handle.mSlot = std::make_shared<Slot>();
        handle.mSlot->main = LuaState::From(L).mLink;
        handle.mSlot->reference = reference;
    }
    return handle;
}

LuaRef LuaRef::Pop(lua_State* L) {
    return Adopt(L, luaL_ref(L, LUA_REGISTRYINDEX));
}

bool LuaRef::operator==(const LuaRef& other) const {
    lua_State* L = Main();
    if (!L || L != other.Main())
        return L == other.Main();
    const StackGuard guard(L);
    Push(L);
    other.Push(L);
    return lua_rawequal(L, -1, -2);
}

void LuaRef::Push(lua_State* L) const {
    if (*this)
        lua_rawgeti(L, LUA_REGISTRYINDEX, mSlot->reference);
    else
        lua_pushnil(L);
}

bool LuaFunction::Call() const {
    lua_State* L = Main();
    if (!L)
        return true;
    return KeepingStack(L, [&] {
        LuaState::PushTraceback(L);
        Push(L);
        if (lua_pcall(L, 0, LUA_MULTRET, -2) != 0)
            throw LuaScriptException(ErrorText(L));
        // Without results the handler is on top, and that is true.
        return lua_toboolean(L, -1) != 0;
    });
}

} // namespace peldram
