// The host's additions to the scripts' `string` table. The functions with lower-case names work on bytes; those with a
// capital count UTF-16 units, from 0.
#pragma once

namespace peldram {

struct LuaToCString {
    static void Register();
};

} // namespace peldram
