// All the process-wide state of the tables, as one member for the host to own.
#pragma once

#include "tables/GameDefine.h"
#include "tables/loading/MBVersionAssets.h"
#include "tables/mb_autoname_sp.h"
#include "tables/packed/LuaToMB.h"

namespace peldram {

struct TableServices {
    MBInfoMgr hostTables;
    GameDefine constants;
    MBLoader loader;
    MBVersionAssets versionAssets;
    LuaToMB scriptTables;
    mb_autoname_sp playerNames;
};

} // namespace peldram
