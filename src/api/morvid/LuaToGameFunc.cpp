/*
 * Fills the script table Morvid by running the topics' Add functions in turn.
 */
#include "api/morvid/LuaToGameFunc.h"

#include "script/LuaRgsHelper.h"

namespace peldram {

void LuaToGameFunc::Register() {
    // A named local, so that the table stays open through the calls below.
    const auto scope = LuaRgsHelper::RgsM("Morvid");
    AddModuleFunctions();
    AddTimerFunctions();
    AddFileFunctions();
    AddDeviceFunctions();
    AddSceneFunctions();
    AddAssetFunctions();
    AddLogFunctions();
    AddSoundFunctions();
    AddConsoleFunctions();
    AddAdFunctions();
    AddAnalyticsFunctions();
}

} // namespace peldram
