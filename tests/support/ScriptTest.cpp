/*
 * Runs Lua snippets for a test and turns what comes of them into test failures. Values and errors
 * both pass through RunLua: Run reports a script error as a failure, while ErrorOf hands its text
 * back so that it can be compared. Files and modules are added to the data folder of the running
 * host.
 */
#include "support/ScriptTest.h"

#include "script/LuaToAddon.h"

namespace peldram {
namespace {

bool MatchesError(std::string_view error, std::string_view pattern) {
    constexpr std::string_view kAnything = "...";
    const bool anyStart = pattern.starts_with(kAnything);
    // The start mark is cut off before the end is looked at, so a lone "..." is used up once,
    // leaves an empty pattern and matches any error.
    pattern.remove_prefix(anyStart ? kAnything.size() : 0);
    const bool anyEnd = pattern.ends_with(kAnything);
    pattern.remove_suffix(anyEnd ? kAnything.size() : 0);
    if (anyStart)
        return anyEnd ? error.find(pattern) != std::string_view::npos : error.ends_with(pattern);
    return anyEnd ? error.starts_with(pattern) : error == pattern;
}

} // namespace

void ScriptTest::TearDown() {
    if (LuaToAddonMgr::m_L) {
        EXPECT_EQ(lua_gettop(LuaToAddonMgr::m_L), 0) << "values were left on the script stack";
    }
    HostTest::TearDown();
}

std::string ScriptTest::Run(std::string_view chunk) {
    try {
        return RunLua(chunk);
    } catch (const LuaScriptException& e) {
        ADD_FAILURE() << e.what() << "\nin: " << chunk;
        return "(error)";
    }
}

std::string ScriptTest::Eval(std::string_view expression) {
    return Run("return " + std::string(expression));
}

std::string ScriptTest::ErrorOf(std::string_view chunk) {
    try {
        RunLua(chunk);
        return {};
    } catch (const LuaScriptException& e) {
        return e.what();
    }
}

void ScriptTest::ExpectValues(const std::vector<Case>& cases) {
    for (const Case& each : cases)
        EXPECT_EQ(Eval(each.lua), each.expected) << each.lua;
}

void ScriptTest::ExpectErrors(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        const std::string error = ErrorOf(each.lua);
        // An empty text means that the chunk raised nothing, which fails even where "..." is
        // expected.
        if (error.empty() || !MatchesError(error, each.expected))
            ADD_FAILURE() << each.lua << "\n  raised: " << error << "\nexpected: " << each.expected;
    }
}

void ScriptTest::AddFile(std::string_view path, std::string_view content) const {
    data.Write("res/" + std::string(path), content);
}

void ScriptTest::AddModule(const std::string& name, std::string_view source) const {
    // The name "shop" gives "lua/src/shop" for the module's list and res/lua/src/shop.bytes on
    // disk.
    const std::string file = "lua/src/" + name;
    AddFile(file + ".bytes", source);
    LuaToAddonMgr::AddModule({name, {file}});
}

} // namespace peldram
