// Morvid's functions for the log.
#include "api/morvid/LuaToGameFunc.h"
#include "core/Log.h"
#include "core/TinyPerf.h"
#include "script/LuaRgsHelper.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Any text that the result borrows takes the argument's place on the stack, which keeps it alive.
FormatArg ToFormatArg(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return "(nil)";
    case LUA_TBOOLEAN:
        return Get<bool>(index);
    case LUA_TNUMBER:
        return Get<double>(index);
    case LUA_TSTRING:
        return Get<std::string_view>(index);
    }
    if (const HostObject object = Weak::GetObject(index)) {
        Put(object.ToString());
    } else {
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
    }
    lua_replace(L, index);
    return Get<std::string_view>(index);
}

// Each call has a line of its own, because a value's __tostring may log too.
template <LOG_TYPE level>
int Log(lua_State* L) {
    const std::string_view format = Get<std::string_view>(1);
    std::vector<FormatArg> values;
    for (int index = 2; index <= lua_gettop(L); ++index)
        values.push_back(ToFormatArg(L, index));
    std::string line = "[LUA]";
    if (values.empty())
        line += format;
    else
        line += FormatList(format, values);
    LogRouter::WriteValues(LogChannel::Framework, level, line);
    return 0;
}

int LogPerf(lua_State* L) {
    const TinyPerf timer(Get<std::string_view>(1), IsType<std::string>(1));
    if (!IsArg(1))
        PutNil();
    LuaState::PushTraceback(L);
    lua_insert(L, -2);
    LuaToAddonMgr::CallFunction(0);
    return 0;
}

} // namespace

void LuaToGameFunc::AddLogFunctions() {
    FunctionX("Log", Log<LOG_TYPE::Note>);
    FunctionX("LogNote", Log<LOG_TYPE::Note>);
    FunctionX("LogWarning", Log<LOG_TYPE::Warning>);
    FunctionX("LogError", Log<LOG_TYPE::Error>);
    FunctionX("LogPerf", LogPerf);
}

} // namespace peldram
