#include "app/HostLibraries.h"

#include "api/morvid/LuaToGameFunc.h"

namespace peldram {

std::vector<LuaToAddonMgr::HostLibrary> HostLibraries() {
    return {
        LuaToGameFunc::Register,
    };
}

} // namespace peldram
