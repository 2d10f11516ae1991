/*
 * Builds the global tables, class metatables and member entries through which scripts reach host
 * code. Opening a module or class leaves its table on top of the stack, and AddFunction and
 * AddProperty write into whatever table is there, so they must run while the guard object is
 * alive. The functions they add go in as SafeCall closures. For a class the members land in the
 * metatable, not in the class table below it.
 */
#include "script/bridge/Registration.h"

#include "core/Format.h"
#include "platform/binding/Metatables.h"

namespace peldram::LuaRgsHelper {
namespace {

int ObjectText(lua_State*) {
    const HostObject object = Weak::GetObject(1);
    return Put(object ? Format("{0}: {1:X8}", object.ToString(), object.HashCode()) : "(bad type)");
}

// Gives the class table on top its metatable.
void CreateMetatable(lua_State* L, const Type& type, const Type* base) {
    PushTypeMetatable(L, type);
    if (base) {
        PushTypeMetatable(L, *base);
        lua_setmetatable(L, -2);
    }
    InstallClassHandlers(L);
    lua_setmetatable(L, -2);
    LuaState::From(L).Translator().ForgetMetatables(L);
}

// One closure serves every class of a state.
void PushTextFunction(lua_State* L) {
    constexpr const char* kKey = "peldram.tostring";
    lua_getfield(L, LUA_REGISTRYINDEX, kKey);
    if (!lua_isnil(L, -1))
        return;
    lua_pop(L, 1);
    SafeCall::Push("__tostring", ObjectText);
    // lua_setfield pops one copy into the registry, and the other stays as the result.
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, kKey);
}

// Pushes the class table, and above it the metatable that holds the members.
void PushObjectMetatable(lua_State* L, std::string_view name, const Type& type, const Type* base) {
    PushModule(name);
    if (!lua_getmetatable(L, -1)) {
        // Runs only the first time, so a base given when the class is opened again changes
        // nothing.
        CreateMetatable(L, type, base);
        lua_getmetatable(L, -1);
    }
    Put("__tostring");
    PushTextFunction(L);
    lua_rawset(L, -3);
}

} // namespace

RgsModule::RgsModule(std::string_view name) : mGuard(State()) {
    PushModule(name);
}

RgsObject::RgsObject(std::string_view name, const Type& type, const Type* base) : mGuard(State()) {
    PushObjectMetatable(State(), name, type, base);
}

void PushModule(std::string_view name) {
    if (!PushGlobalPath(State(), name))
        throw std::runtime_error("Bad module name " + std::string(name));
}

void ClassType(const Type& type) {
    TypeRegistry::Add(type);
    FunctionX("GetClassType", [&type] { return &type; });
}

int ArgCheck(int count, std::string_view usage) {
    // Trailing nils that the caller wrote out count too.
    if (lua_gettop(State()) != count)
        Raise(usage);
    return count;
}

void detail::AddFunction(std::string_view name, HostFunction function) {
    Put(name);
    SafeCall::Push(name, std::move(function));
    lua_rawset(State(), -3);
}

void detail::AddProperty(std::string_view name, HostFunction getter, HostFunction setter) {
    Put(name);
    // The getter sits at 1 and the setter at 2; a missing one leaves its place nil.
    lua_createtable(State(), 2, 0);
    if (getter) {
        SafeCall::Push(name, std::move(getter));
        lua_rawseti(State(), -2, 1);
    }
    if (setter) {
        SafeCall::Push(name, std::move(setter));
        lua_rawseti(State(), -2, 2);
    }
    lua_rawset(State(), -3);
}

} // namespace peldram::LuaRgsHelper
