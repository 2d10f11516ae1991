// The script table Morvid.CONST: facts about the application and the device, as they are when the scripts start, and
// the settings that scripts may change.
#pragma once

namespace peldram {

struct LuaToMorvid {
    static void Register();
};

} // namespace peldram
