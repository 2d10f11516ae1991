// Host functions that are in no script table. Each Add function puts its own into the table that is open, for a build
// that wants its scripts to have them.
#pragma once

namespace peldram {

// Draws from qz_rand, whose one state the host shares.
struct LuaToRandomFunc {
    static void AddFunctions();
};

// The catalogue's request and load counts, and the engine's time in milliseconds.
struct LuaToCounters {
    static void AddFunctions();
};

} // namespace peldram
