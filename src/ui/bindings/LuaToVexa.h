// The global table Pebla: the scripts' UI functions, and their directory of frames by name.
#pragma once

#include "platform/binding/LuaRef.h"

#include <string>

namespace peldram {

struct LuaToVexa {
    static constexpr const char* libName = "Pebla";

    static void Register();

    // Takes a frame's entry out of the directory, unless a newer frame of that name has taken its place.
    static void Unref(const std::string& frameName, const LuaRef& self);

    // Scene objects offer this function too.
    static int SetSortedBehavior(lua_State* L);
};

// The script class LuaCSFrame.
struct LuaToFrame {
    static void Register();
};

} // namespace peldram
