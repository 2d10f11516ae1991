#include "support/Scripts.h"

#include "script/LuaRgsHelper.h"

namespace peldram {
namespace {

// Takes the test's function as its argument and calls it. Counting with select keeps nils, so nil,
// 1 gives both. Fields are sorted because next has no fixed order, and tables below the fourth
// level become {...}, which also ends a table that contains itself.
constexpr std::string_view kDescribeResults = R"(
    local function describe(value, depth)
        if type(value) == "string" then return "'" .. value .. "'" end
        if type(value) ~= "table" then return type(value) == "function" and "function" or tostring(value) end
        if depth > 4 then return "{...}" end
        local items, fields = {}, {}
        for i, item in ipairs(value) do items[i] = describe(item, depth + 1) end
        for key, item in next, value do
            if not items[key] then fields[#fields + 1] = tostring(key) .. "=" .. describe(item, depth + 1) end
        end
        table.sort(fields)
        for _, field in ipairs(fields) do items[#items + 1] = field end
        return "{" .. table.concat(items, ", ") .. "}"
    end
    local function describeAll(...)
        local texts = {}
        for i = 1, select("#", ...) do texts[i] = describe((select(i, ...)), 1) end
        return table.concat(texts, ", ")
    end
    return describeAll((...)())
)";

} // namespace

void WriteBareScripts(const TestHost& host) {
    host.data.Write("res/lua/src/module.json", R"({"lua_core": {}, "appload": {"files": ["lua/src/appload"]}})");
    host.data.Write("res/lua/src/appload.bytes", "function Load() Morvid.AppLoad_SetTicker(Morvid.MB.LoadCheck) end");
}

void StartBareScripts(TestHost& host) {
    WriteBareScripts(host);
    host.StartGame();
}

std::string RunLua(std::string_view chunk) {
    lua_State* L = LuaToAddonMgr::m_L;
    if (!L)
        throw std::logic_error("scripting has not started");
    return KeepingStack(L, [&] {
        // The describer lies under the chunk, which becomes its one argument, so a single
        // protected call catches errors from both.
        if (!LoadChunk(L, kDescribeResults, "=describe") || !LoadChunk(L, chunk, "=test") || lua_pcall(L, 1, 1, 0) != 0)
            throw LuaScriptException(ErrorText(L));
        return LuaRgsHelper::Get<std::string>(-1);
    });
}

} // namespace peldram
