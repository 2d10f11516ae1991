// The functions of Morvid through which the scripts take part in the load routine.
#pragma once

namespace peldram {

struct LuaToAppLoad {
    static void Register();
};

} // namespace peldram
