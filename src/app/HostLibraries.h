// What the host publishes to the game's scripts.
#pragma once

#include "script/LuaToAddonMgr.h"

namespace peldram {

// In the order of registration: a later library may extend a table of an earlier one.
std::vector<LuaToAddonMgr::HostLibrary> HostLibraries();

} // namespace peldram
