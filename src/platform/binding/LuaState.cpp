#include "platform/binding/LuaState.h"

#include "core/Text.h"
#include "core/UTF8.h"
#include "platform/binding/Guard.h"

#include <cstdlib>
#include <new>

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

namespace peldram {
namespace {

void* Allocate(void*, void* block, std::size_t, std::size_t size) {
    if (size > 0)
        return std::realloc(block, size);
    std::free(block);
    return nullptr;
}

// An error outside any protected call would otherwise end the process.
int ThrowUnprotectedError(lua_State* L) {
    std::string text = ErrorText(L);
    lua_pop(L, 1);
    throw LuaScriptException(text);
}

// Upvalue 1 is debug.traceback as it was before any script ran.
int AppendTraceback(lua_State* L) {
    lua_settop(L, 1);
    if (!lua_isstring(L, 1))
        return 1;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushinteger(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

void OpenModule(lua_State* L, const char* name, lua_CFunction open) {
    const StackGuard guard(L);
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(L, open);
    lua_call(L, 0, 1);
    lua_setfield(L, -2, name);
}

} // namespace

// The allocator's user data is the one per-state pointer that every thread reaches without a table lookup.
LuaState::LuaState() : mMain(lua_newstate(Allocate, this)), mLink(std::make_shared<lua_State*>(mMain)) {
    if (!mMain)
        throw std::bad_alloc();
    lua_atpanic(mMain, ThrowUnprotectedError);
    luaL_openlibs(mMain);
    OpenModule(mMain, "cjson", luaopen_cjson);
    OpenModule(mMain, "cjson.safe", luaopen_cjson_safe);
    OpenModule(mMain, "socket.core", luaopen_socket_core);
    InstallLoader();

    const StackGuard guard(mMain);
    lua_getglobal(mMain, "debug");
    lua_getfield(mMain, -1, "traceback");
    lua_pushcclosure(mMain, AppendTraceback, 1);
    mTraceback = luaL_ref(mMain, LUA_REGISTRYINDEX);
}

LuaState::~LuaState() {
    *mLink = nullptr;
    lua_close(mMain);
}

LuaState& LuaState::From(lua_State* L) {
    void* owner = nullptr;
    lua_getallocf(L, &owner);
    return *static_cast<LuaState*>(owner);
}

void LuaState::PushTraceback(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, From(L).mTraceback);
}

// Keeps the first of the standard loaders, which serves package.preload.
void LuaState::InstallLoader() {
    const StackGuard guard(mMain);
    lua_getglobal(mMain, "package");
    lua_getfield(mMain, -1, "loaders");
    for (int i = static_cast<int>(lua_objlen(mMain, -1)); i > 2; --i) {
        lua_pushnil(mMain);
        lua_rawseti(mMain, -2, i);
    }
    lua_pushcfunction(mMain, LoadRequiredFile);
    lua_rawseti(mMain, -2, 2);
}

int LuaState::LoadRequiredFile(lua_State* L) {
    return Guarded(L, "require", [L] {
        const std::string name = luaL_checkstring(L, 1);
        const FileReader& read = From(L).mFileReader;
        const std::optional<std::string> bytes = read ? read(name) : std::nullopt;
        if (!bytes)
            PushText(L, "\n\tno script file for '" + name + "'");
        else if (!LoadChunk(L, *bytes, name))
            RaiseError(L, "error loading module '" + name + "':\n\t" + ErrorText(L));
        return 1;
    });
}

bool LoadChunk(lua_State* L, std::string_view bytes, const std::string& name) {
    bytes = WithoutByteOrderMark(bytes);
    return luaL_loadbuffer(L, bytes.data(), bytes.size(), name.c_str()) == 0;
}

bool PushGlobalPath(lua_State* L, std::string_view path, const std::function<void()>& onNewTable) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (const std::string_view part : Split(path, '.')) {
        PushText(L, part);
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            PushText(L, part);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
            if (onNewTable)
                onNewTable();
        } else if (!lua_istable(L, -1)) {
            lua_pop(L, 2);
            return false;
        }
        lua_remove(L, -2);
    }
    return true;
}

std::optional<std::string_view> ToText(lua_State* L, int index) {
    std::size_t size = 0;
    const char* bytes = lua_tolstring(L, index, &size);
    if (!bytes)
        return std::nullopt;
    return std::string_view(bytes, size);
}

void PushText(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

std::string ErrorText(lua_State* L, int index) {
    return std::string(ToText(L, index).value_or("Unknown Lua Error"));
}

} // namespace peldram
