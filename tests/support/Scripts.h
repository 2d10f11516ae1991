// Runs Lua against a TestHost. Tests get this through ScriptTest; benchmarks and fuzzers call it themselves.
#pragma once

#include "support/TestHost.h"

#include <string>
#include <string_view>

namespace peldram {

// Overrides the game's scripts, from the host's next start on, with "lua_core" and "appload" modules that do nothing.
void WriteBareScripts(const TestHost& host);
// The same, and starts the game.
void StartBareScripts(TestHost& host);

// Runs a chunk in the globals of the game's state and describes its results, as in `1.5, 'text', nil, {7, x=true}`.
// A userdata is described by tostring. Throws LuaScriptException with the error, without a traceback.
std::string RunLua(std::string_view chunk);

} // namespace peldram
