#include "platform/binding/Metatables.h"

#include "platform/binding/Guard.h"
#include "platform/binding/LuaState.h"

namespace peldram {
namespace {

constexpr int kGetter = 1;
constexpr int kSetter = 2;
// Scripts can reach metatables, and so can chain them into a ring.
constexpr int kMostBases = 64;

// With the object's metatable on top, and the key at 2: looks in the bases, and returns as PushMember does.
int PushBaseMember(lua_State* L) {
    lua_pushvalue(L, -1);
    for (int i = 0; i < kMostBases && lua_getmetatable(L, -1); ++i) {
        lua_remove(L, -2);
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        const int type = lua_type(L, -1);
        if (type != LUA_TNIL) {
            lua_remove(L, -2);
            lua_pushvalue(L, 2);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
            return type;
        }
        lua_pop(L, 1);
    }
    return LUA_TNIL;
}

// With the object at position 1 and the key at 2: pushes the object's metatable and the member, and returns the
// member's Lua type. What a base supplies is copied down, so that the next lookup takes one step, which is the one
// inline here: every method call of a script passes this way.
inline int PushMember(lua_State* L) {
    if (!lua_getmetatable(L, 1))
        return LUA_TNIL;
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    const int type = lua_type(L, -1);
    if (type != LUA_TNIL)
        return type;
    lua_pop(L, 1);
    return PushBaseMember(L);
}

// With a property pair on top: pushes one of its accessors, if it has that one.
bool PushAccessor(lua_State* L, int which) {
    lua_rawgeti(L, -1, which);
    return lua_isfunction(L, -1);
}

[[noreturn]] void RaiseMemberError(lua_State* L, std::string_view problem) {
    const std::string name(ToText(L, 2).value_or(luaL_typename(L, 2)));
    RaiseError(L, "member '" + name + "' " + std::string(problem));
}

int ReadMember(lua_State* L) {
    const int type = PushMember(L);
    if (type == LUA_TNIL)
        RaiseMemberError(L, "does not exist");
    if (type != LUA_TTABLE)
        return 1;
    if (!PushAccessor(L, kGetter))
        RaiseMemberError(L, "cannot be read");
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

int AssignMember(lua_State* L) {
    lua_settop(L, 3);
    const int type = PushMember(L);
    if (type == LUA_TNIL)
        RaiseMemberError(L, "does not exist");
    if (type != LUA_TTABLE || !PushAccessor(L, kSetter))
        RaiseMemberError(L, "cannot be assigned");
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    lua_pushvalue(L, 3);
    lua_call(L, 3, 0);
    return 0;
}

int CallClass(lua_State* L) {
    if (!luaL_getmetafield(L, 1, "New"))
        RaiseError(L, "member 'New' does not exist");
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int Collect(lua_State* L) {
    LuaState::From(L).Translator().Release(L, 1);
    return 0;
}

int ObjectText(lua_State* L) {
    return Guarded(L, "__tostring", [L] {
        const HostObject object = LuaState::From(L).Translator().Find(L, 1);
        PushText(L, object ? object.ToString() : "null");
        return 1;
    });
}

} // namespace

void PushTypeMetatable(lua_State* L, const Type& type) {
    luaL_newmetatable(L, ("peldram.class." + std::string(type.FullName())).c_str());
}

void InstallClassHandlers(lua_State* L) {
    constexpr luaL_Reg kHandlers[] = {{"__index", ReadMember},
                                      {"__newindex", AssignMember},
                                      {"__call", CallClass},
                                      {"__gc", Collect},
                                      {"__tostring", ObjectText}};
    for (const luaL_Reg& handler : kHandlers) {
        lua_pushstring(L, handler.name);
        lua_pushcfunction(L, handler.func);
        lua_rawset(L, -3);
    }
}

bool PushClassMetatable(lua_State* L, const Type& type) {
    PushTypeMetatable(L, type);
    lua_pushliteral(L, "__call");
    lua_rawget(L, -2);
    const bool isClass = !lua_isnil(L, -1);
    lua_pop(L, isClass ? 1 : 2);
    return isClass;
}

void PushNearestMetatable(lua_State* L, const Type& type) {
    for (const Type* candidate = &type; candidate; candidate = candidate->Base()) {
        if (PushClassMetatable(L, *candidate))
            return;
    }
    if (luaL_newmetatable(L, "peldram.object"))
        InstallClassHandlers(L);
}

} // namespace peldram
