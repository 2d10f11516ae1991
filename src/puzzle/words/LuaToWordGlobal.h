// The script table "WordGlobal": choosing and loading word packages.
#pragma once

namespace peldram {

struct LuaToWordGlobal {
    static void Register();
};

} // namespace peldram
