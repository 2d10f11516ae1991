#include "api/morvid/LuaToGameFunc.h"

#include "script/LuaRgsHelper.h"

namespace peldram {

void LuaToGameFunc::Register() {
    const auto scope = LuaRgsHelper::RgsM("Morvid");
    AddModuleFunctions();
    AddTimerFunctions();
    AddConsoleFunctions();
    AddAdFunctions();
    AddAnalyticsFunctions();
}

} // namespace peldram
