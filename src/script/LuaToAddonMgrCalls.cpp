// The module host's calls into scripts.
#include "core/Log.h"
#include "script/LuaRgsHelper.h"
#include "script/LuaToAddonMgr.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Runs lua_gc under protection, because it runs the scripts' finalizers.
int RunCollector(lua_State* L, int what, int size) {
    // lua_cpcall hands over a single pointer, so the request and its answer share one struct. The
    // result starts at 0 and stays so if the collector raises an error.
    struct Run {
        int what, size, result;
    } run{what, size, 0};
    const auto collect = [](lua_State* thread) {
        Run& asked = *static_cast<Run*>(lua_touserdata(thread, 1));
        asked.result = lua_gc(thread, asked.what, asked.size);
        return 0;
    };
    const StackGuard guard(L);
    if (lua_cpcall(L, collect, &run) != 0)
        FWDebugUtil::LogError("failed call lua function : {0}", ErrorText(L));
    return run.result;
}

} // namespace

void AddonStruct::Call(std::string_view function, std::span<const HostValue> args) const {
    if (LuaToAddonMgr::CallCheck(*this, function))
        LuaToAddonMgr::CallFunction(args);
}

bool LuaToAddonMgr::CallCheck() {
    // Raw, so that only the table's own functions count. An ordinary lookup would follow the
    // module's metatable and could call a global function of the same name.
    lua_rawget(m_L, -2);
    if (!lua_isfunction(m_L, -1)) {
        lua_pop(m_L, 2);
        return false;
    }
    // The stack goes from table, function to table, function, handler; the replace then moves the
    // handler into the table's slot, leaving handler, function as CallFunction expects.
    LuaState::PushTraceback(m_L);
    lua_replace(m_L, -3);
    return true;
}

bool LuaToAddonMgr::CallCheck(const AddonStruct& module, std::string_view function, bool logMissing) {
    if (!module.m_Ref_Module)
        return false;
    Put(module.m_Ref_Module, function);
    if (CallCheck())
        return true;
    if (logMissing)
        FWDebugUtil::LogError("Call check : bad function {0} in module {1}", function, module.m_Name);
    return false;
}

bool LuaToAddonMgr::CallCheck(std::string_view module, std::string_view function) {
    if (!IsInit())
        return false;
    // This can run the module's files, if nothing has asked for it before.
    const Module record = GetModule(module);
    if (!record) {
        FWDebugUtil::LogError("Call check : failed get module {0}", module);
        return false;
    }
    return CallCheck(*record, function, true);
}

bool LuaToAddonMgr::CallCheckGlobal(std::string_view function) {
    if (!IsInit())
        return false;
    lua_pushvalue(m_L, LUA_GLOBALSINDEX);
    Put(function);
    return CallCheck();
}

int LuaToAddonMgr::ReadyCall(std::span<const HostValue> args) {
    const int count = static_cast<int>(args.size());
    // The extra slots leave room for the work of converting a value: three arguments ask for 3 +
    // LUA_MINSTACK.
    if (!lua_checkstack(m_L, count + LUA_MINSTACK))
        throw std::length_error("too many arguments for the script stack");
    for (const HostValue& arg : args)
        PutVarObject(arg);
    return count;
}

bool LuaToAddonMgr::CallFunction(int argCount, int resultCount) {
    // An absolute index, because the call changes the height of the stack. With two arguments and
    // a top of 7, the arguments are at 6 and 7, the function at 5 and the handler at 4. Removing
    // slot 4 moves the results down into its place; on failure the top goes back to 3, which drops
    // the handler and the error message.
    const int handler = lua_gettop(m_L) - argCount - 1;
    if (lua_pcall(m_L, argCount, resultCount, handler) == 0) {
        lua_remove(m_L, handler);
        return true;
    }
    const std::string error = ErrorText(m_L);
    lua_settop(m_L, handler - 1);
    FWDebugUtil::LogError("failed call lua function : {0}", error);
    return false;
}

bool LuaToAddonMgr::CallFunction(std::span<const HostValue> args, int resultCount) {
    // The height below the handler and the function. If converting an argument throws, some values
    // may already be pushed; going back to this height leaves the stack just as a failed call
    // does.
    const int top = lua_gettop(m_L) - 2;
    try {
        return CallFunction(ReadyCall(args), resultCount);
    } catch (const std::exception& e) {
        const std::string traceback = GetTraceback();
        lua_settop(m_L, top);
        FWDebugUtil::LogError("failed call lua function with exception : {0}\ntraceback :\n{1}", e.what(), traceback);
        return false;
    }
}

void LuaToAddonMgr::Call(std::string_view module, std::string_view function, const HostValues& args) {
    if (CallCheck(module, function))
        CallFunction(args);
}

void LuaToAddonMgr::CallModuleFunction(const AddonStruct& module, const LuaRef& self, std::string_view function,
                                       std::span<const HostValue> args) {
    if (!IsInit())
        return;
    KeepingStack(m_L, [&] {
        if (!CallCheck(module, function))
            return;
        Put(self);
        // The self table is the first argument, so two further values make a count of three.
        CallFunction(1 + ReadyCall(args));
    });
}

std::int64_t LuaToAddonMgr::HeapSize() {
    // Lua gives the size as whole kilobytes and the remaining bytes: 3 and 100 make 3172. Widening
    // before the multiplication keeps a large heap from overflowing an int. These queries run no
    // finalizers and so need no protected call.
    return m_L ? std::int64_t{lua_gc(m_L, LUA_GCCOUNT, 0)} * 1024 + lua_gc(m_L, LUA_GCCOUNTB, 0) : 0;
}

void LuaToAddonMgr::CollectGarbage() {
    if (m_L)
        RunCollector(m_L, LUA_GCCOLLECT, 0);
}

bool LuaToAddonMgr::CollectGarbageStep(int size) {
    // A step that fails leaves the result at 0 and so reads as an unfinished cycle.
    return m_L && RunCollector(m_L, LUA_GCSTEP, size) != 0;
}

StackGuard LuaToAddonMgr::MakeGuard() {
    return StackGuard(m_L);
}

std::string LuaToAddonMgr::GetTraceback() {
    std::string text;
    MakeTraceback(text);
    return text;
}

std::optional<std::string> LuaToAddonMgr::MakeTraceback(std::string& text) {
    constexpr int kMostLines = 9;
    std::optional<std::string> firstSource;
    lua_Debug frame{};
    // Level 0 is the innermost frame. The limit applies to printed lines, not to levels, so
    // skipped host frames use up none of the nine.
    for (int level = 0, lines = 0; m_L && lines < kMostLines && lua_getstack(m_L, level, &frame); ++level) {
        lua_getinfo(m_L, "nSlu", &frame);
        // Functions written in C have no current line and report -1.
        if (frame.currentline < 0)
            continue;
        // Line breaks go between frames only; a caller that passes text of its own must end it as
        // it wants.
        if (lines++ == 0)
            firstSource = frame.source;
        else
            text += '\n';
        text += Format("    {0}({1}) : {2} {3} {4}", frame.source, frame.currentline, frame.name, frame.namewhat,
                       frame.what);
    }
    return firstSource;
}

} // namespace peldram
