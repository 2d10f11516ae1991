#include "api/morvid/LuaToGameFunc.h"

#include "script/LuaRgsHelper.h"
#include "script/strings/LuaToXCode.h"

namespace peldram {

void LuaToGameFunc::Register() {
    const auto scope = LuaRgsHelper::RgsM("Morvid");
    AddModuleFunctions();
    AddTimerFunctions();
    LuaRgsHelper::FunctionX("LoadXCode", LuaToXCode::LoadXCode);
}

} // namespace peldram
