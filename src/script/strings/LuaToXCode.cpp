#include "script/strings/LuaToXCode.h"

#include "assets/AssetBundleManager.h"
#include "script/LuaRgsHelper.h"
#include "script/strings/LuaRgsXCode.h"

namespace peldram {

using namespace LuaRgsHelper;

int LuaToXCode::LoadXCode(lua_State*) {
    const auto table = Get<LuaRgsTableX>(1);
    const auto file = Get<std::optional<std::string>>(2);
    const auto text = table && file ? AssetBundleManager::ABLoadText(*file, ".txt") : std::nullopt;
    if (!text)
        return Put(false);
    for (const auto& [name, value] : LuaRgsXCode::Parse(*text))
        table.Add(name, value);
    return Put(true);
}

} // namespace peldram
