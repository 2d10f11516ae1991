#include "update/UpdateScript.h"

#include "core/Numbers.h"
#include "platform/binding/Guard.h"
#include "update/UpdateAuxFunc.h"
#include "update/UpdaterDebug.h"

namespace peldram {
namespace {

constexpr int kHandlerIndex = 1;

bool Compile(lua_State* L, std::string_view source, const std::string& name, std::string_view errorFormat) {
    if (LoadChunk(L, source, name))
        return true;
    UpdaterDebug::DbgLogErr(errorFormat, ErrorText(L));
    lua_pop(L, 1);
    return false;
}

} // namespace

UpdateScript::UpdateScript(GameUpdater& runner) {
    UpdateAuxFunc::Register(State(), runner);
    LuaState::PushTraceback(State());
}

bool UpdateScript::DoLoadUpdate(const std::optional<std::string>& script,
                                const std::optional<std::string>& extraScript) {
    lua_settop(State(), kHandlerIndex);
    if (!script) {
        UpdaterDebug::DbgError("load script error");
        return false;
    }
    if (extraScript && !(Compile(State(), *extraScript, "updater_extra", "can't parse file: {0}") && Call(0, 0)))
        return false;
    return Compile(State(), *script, "updateScript", "can't parse file, {0}");
}

bool UpdateScript::HasStep() const {
    return lua_isfunction(State(), kHandlerIndex + 1);
}

bool UpdateScript::RunStep() {
    return Call(0, 0);
}

bool UpdateScript::onDownloadFinished(const AsyncTask* task) {
    const AsyncTask::State outcome = task ? task->GetState() : AsyncTask::State();
    if (outcome.hasError)
        UpdaterDebug::DbgError(outcome.errstr.value_or(""));
    // Whatever else the global holds is taken for the exit.
    if (!PushCallback("onDownloadFinished"))
        return true;
    task ? lua_pushboolean(State(), outcome.hasError) : lua_pushnil(State());
    outcome.errstr ? PushText(State(), *outcome.errstr) : lua_pushnil(State());
    return Call(2, 1);
}

std::optional<int> UpdateScript::Exit() const {
    if (lua_type(State(), -1) == LUA_TNUMBER)
        return Truncate(lua_tonumber(State(), -1));
    UpdaterDebug::DbgLogErr("[GameUpdater]got wrong exit type, {0}", luaL_typename(State(), -1));
    return std::nullopt;
}

void UpdateScript::onProgress(std::int64_t bytesDone) {
    const StackGuard guard(State());
    if (!PushCallback("onProgress"))
        return;
    lua_pushnumber(State(), static_cast<lua_Number>(bytesDone));
    Call(1, 0);
}

void UpdateScript::onDialogUpdate() {
    const StackGuard guard(State());
    if (PushCallback("onDialogUpdate"))
        Call(0, 0);
}

void UpdateScript::onDialogButtonClick(std::string_view functionName) {
    const StackGuard guard(State());
    if (!PushCallback("onDialogButtonClick"))
        return;
    PushText(State(), functionName);
    Call(1, 0);
}

// Pushes the global whatever it is. The read is raw, because a metatable on the globals could raise unprotected.
bool UpdateScript::PushCallback(const char* name) {
    lua_pushstring(State(), name);
    lua_rawget(State(), LUA_GLOBALSINDEX);
    return lua_isfunction(State(), -1);
}

bool UpdateScript::Call(int arguments, int results) {
    if (lua_pcall(State(), arguments, results, kHandlerIndex) == 0)
        return true;
    UpdaterDebug::DbgError(ErrorText(State()));
    lua_pop(State(), 1);
    return false;
}

} // namespace peldram
