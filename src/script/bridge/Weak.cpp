/*
 * Moves host objects between the host and the script stack through the translator of the current
 * state. A cached reference lets one object give the same userdata on later pushes, until
 * RefObject_Unref releases it and disposes of the reference. CopyMetatable fills one type's
 * metatable from another's.
 */
#include "script/bridge/Weak.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/binding/Guard.h"
#include "platform/binding/LuaState.h"
#include "platform/binding/Metatables.h"
#include "script/LuaToAddonMgr.h"

namespace peldram {
namespace {

ObjectTranslator& Translator() {
    return LuaState::From(LuaToAddonMgr::m_L).Translator();
}

} // namespace

void Weak::Push(Object* object) {
    if (!object || !object->IsAlive()) {
        lua_pushnil(LuaToAddonMgr::m_L);
        return;
    }
    Translator().Push(LuaToAddonMgr::m_L, *object);
    Current().weakPush = WrappingAdd(Current().weakPush, 1);
}

void Weak::Push(const std::shared_ptr<PlainObject>& object) {
    if (object)
        Translator().Push(LuaToAddonMgr::m_L, object);
    else
        lua_pushnil(LuaToAddonMgr::m_L);
}

HostObject Weak::GetObject(int index) {
    return Translator().Find(LuaToAddonMgr::m_L, index);
}

void Weak::RefObject_Push(Object* object, LuaRef& reference) {
    // A held reference wins over the object, which is not looked at then.
    if (reference) {
        reference.Push(LuaToAddonMgr::m_L);
        return;
    }
    Push(object);
    reference = LuaRef(LuaToAddonMgr::m_L, -1);
}

void Weak::RefObject_Unref(LuaRef& reference) {
    // At application exit the userdata is left as it is.
    if (!reference || GameGlobal::Current().IsAppExit)
        return;
    lua_State* L = LuaToAddonMgr::m_L;
    const StackGuard guard(L);
    reference.Push(L);
    Translator().Release(L, -1);
    reference.Dispose();
}

void Weak::CopyMetatable(const Type& type, const Type& source) {
    lua_State* L = LuaToAddonMgr::m_L;
    const StackGuard guard(L);
    if (!PushClassMetatable(L, source)) {
        FWDebugUtil::LogError("failed get type : {0}", source.Name());
        return;
    }
    const int from = lua_gettop(L);
    PushTypeMetatable(L, type);
    for (lua_pushnil(L); lua_next(L, from);) {
        // lua_next needs the key again, so a second copy goes under the value, and lua_rawset
        // takes that copy and the value.
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, from + 1);
    }
    // CreateMetatable hangs the base class there, so the copy must take it over too.
    if (lua_getmetatable(L, from))
        lua_setmetatable(L, from + 1);
    Translator().ForgetMetatables(L);
}

} // namespace peldram
