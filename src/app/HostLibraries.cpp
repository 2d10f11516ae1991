#include "app/HostLibraries.h"

#include "api/morvid/LuaToGameFunc.h"
#include "app/LuaToAppLoad.h"
#include "puzzle/words/LuaToWordGlobal.h"
#include "script/strings/LuaToCString.h"
#include "tables/packed/LuaToMB.h"

namespace peldram {

std::vector<LuaToAddonMgr::HostLibrary> HostLibraries() {
    // clang-format off
    return {
        LuaToGameFunc::Register,
        LuaToAppLoad::Register,
        LuaToCString::Register,
        LuaToMB::Register,
        LuaToWordGlobal::Register,
    };
    // clang-format on
}

} // namespace peldram
