// The fixture for anything that scripts can see: a started game with every host library, but none of the sample
// game's scripts.
//
//     SetGlobal("door", door);
//     Run("door:Open()");
//     ExpectValues({{"door:GetSize()", "2, 3"}, {"door.name", "'front'"}, {"door.point", "{x=1, y=2}"}});
//     ExpectErrors({{"door:Lock()", "Usage: Lock(key)"}});
#pragma once

#include "script/LuaRgsHelper.h"
#include "support/HostTest.h"
#include "support/Scripts.h"

namespace peldram {

class ScriptTest : public HostTest {
protected:
    struct Case {
        std::string lua;
        std::string expected;
    };

    ScriptTest() { StartBareScripts(*this); }
    // Also checks that nothing was left on the script stack.
    void TearDown() override;

    // The results of a chunk or an expression, described as by RunLua. A script error fails the test.
    static std::string Run(std::string_view chunk);
    static std::string Eval(std::string_view expression);
    // The error that a chunk raises; empty when it raises none.
    static std::string ErrorOf(std::string_view chunk);

    // Expressions and their described results.
    static void ExpectValues(const std::vector<Case>& cases);
    // Chunks and their whole error texts. A "..." at the start or the end of a text stands for anything.
    static void ExpectErrors(const std::vector<Case>& cases);

    template <class T>
    static void SetGlobal(const char* name, const T& value) {
        LuaRgsHelper::Put(value);
        lua_setglobal(LuaToAddonMgr::m_L, name);
    }

    // As LuaRgsHelper::Get reads it.
    template <class T>
    static auto GetGlobal(const char* name) {
        const StackGuard guard = LuaToAddonMgr::MakeGuard();
        lua_getglobal(LuaToAddonMgr::m_L, name);
        return LuaRgsHelper::Get<T>(-1);
    }

    // Puts a file where it overrides the catalogue's text of that name, as in "lua/skiff/tools.bytes".
    void AddFile(std::string_view path, std::string_view content) const;
    // Lists a module whose one file is "lua/src/" and its name. It loads when it is first asked for.
    void AddModule(const std::string& name, std::string_view source) const;
};

} // namespace peldram
