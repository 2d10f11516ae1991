// The script's way to the constant-definition loader.
#pragma once

struct lua_State;

namespace peldram {

struct LuaToXCode {
    // Morvid.LoadXCode(table, file) stores the constants of the text asset `file` in the table. False when either is
    // missing; a malformed file is a script error and leaves the table as it was.
    static int LoadXCode(lua_State* L);
};

} // namespace peldram
