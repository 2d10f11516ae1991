// Morvid's functions for modules, definition and language files, protected calls and the truth test.
#include "api/morvid/LuaToGameFunc.h"
#include "core/Log.h"
#include "script/LuaRgsHelper.h"
#include "script/strings/LuaToXCode.h"
#include "tables/MBLocalization.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

bool LoadModule(std::string_view name) {
    return LuaToAddonMgr::GetModule(name) != nullptr;
}

bool AddonLoadRetry(std::string_view name) {
    const LuaToAddonMgr::Module module = LuaToAddonMgr::FindModule(name);
    // A module that is unknown or holds no module reference takes the ordinary load; otherwise its
    // script is run again on the existing entry.
    if (!module || !module->m_Ref_Module)
        return LoadModule(name);
    LuaToAddonMgr::LoadModuleScript(*module);
    return true;
}

void AddonLoadCallback() {
    // The callback is read straight from stack slot 1, which is why the function declares no
    // parameter.
    LuaToAddonMgr::Current().AddonLoadedCallback = MakeDelegateV<std::string>(GetOptionalFunction(1));
}

// (file, unused, environment)
int PCallLuaFile(lua_State* L) {
    const std::string file = Get<std::string>(1);
    constexpr int kHandler = 4;
    // Pads missing arguments with nil and drops extra ones, so that the traceback handler lands in
    // slot 4 whatever the script passed.
    lua_settop(L, kHandler - 1);
    LuaState::PushTraceback(L);
    if (!LuaToAddonMgr::LoadRawFile(file, ".bytes"))
        return 0;
    if (IsTable(3)) {
        // A copy is pushed because lua_setfenv pops the table it sets.
        lua_pushvalue(L, 3);
        lua_setfenv(L, -2);
    }
    if (lua_pcall(L, 0, LUA_MULTRET, kHandler) == 0)
        return lua_gettop(L) - kHandler;
    FWDebugUtil::LogError("[CallLuaFile] failed call file {0}, err {1}", LuaToAddonMgr::DescribeFile(file),
                          Get<std::string_view>(-1));
    return 0;
}

int ProtectedCall(lua_State* L) {
    // With no argument a nil is called, so the script gets false and an error message like any
    // other failed call.
    if (!IsArg(1))
        PutNil();
    LuaState::PushTraceback(L);
    lua_insert(L, 1);
    // The top counts the handler and the function besides the arguments: f, a, b makes a top of 4
    // and passes 2.
    const bool succeeded = lua_pcall(L, lua_gettop(L) - 2, LUA_MULTRET, 1) == 0;
    if (!succeeded)
        FWDebugUtil::LogError("[PCall] failed : {0}", Get<std::string_view>(-1));
    // The results may have filled the stack.
    luaL_checkstack(L, 1, "too many results");
    Put(succeeded);
    // The flag takes the handler's slot, so the script receives true and the results, or false and
    // the error.
    lua_replace(L, 1);
    return lua_gettop(L);
}

int LoadLangFile(lua_State*) {
    // The number is a count of results: on success the value on top of the stack is returned,
    // otherwise nothing.
    return MBLocalization::LoadLuaTextFile(Get<std::string>(1)) ? 1 : 0;
}

std::optional<std::string> MakeLangAssetUri(const std::optional<std::string>& name) {
    return name ? MBLocalization::MakeLangAssetUri(*name) : name;
}

// Differs from Lua's own truth test: the number 0, a null light userdata and a userdata whose host
// object is gone all count as false.
int Check(lua_State* L) {
    switch (lua_type(L, 1)) {
    case LUA_TNUMBER:
        return Put(Get<double>(1) != 0);
    case LUA_TLIGHTUSERDATA:
        return Put(lua_touserdata(L, 1) != nullptr);
    case LUA_TUSERDATA:
        return Put(static_cast<bool>(Weak::GetObject(1)));
    default:
        return Put(Get<bool>(1));
    }
}

} // namespace

void LuaToGameFunc::AddModuleFunctions() {
    FunctionX("LoadModule", LoadModule);
    FunctionX("AddonLoadRetry", AddonLoadRetry);
    FunctionX("AddonLoadCallback", AddonLoadCallback);
    FunctionX("PCallLuaFile", PCallLuaFile);
    FunctionX("PCall", ProtectedCall);
    FunctionX("Check", Check);
    FunctionX("LoadXCode", LuaToXCode::LoadXCode);
    FunctionX("LoadLangFile", LoadLangFile);
    FunctionX("MakeLangAssetUri", MakeLangAssetUri);
}

} // namespace peldram
