// Morvid's small questions about the device and the player.
#include "api/morvid/LuaToGameFunc.h"
#include "core/Log.h"
#include "platform/engine/Application.h"
#include "script/LuaRgsHelper.h"
#include "services/device/qz_gameware.h"
#include "tables/TidyAutoNamed.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// A missing address is logged, not raised, so the calling script carries on.
void OpenUrl(const std::optional<std::string>& url) {
    if (url)
        Application::OpenUrl(*url);
    else
        FWDebugUtil::LogError("openUrl parameters error");
}

std::string GetPwdMD5(std::optional<std::string_view> text) {
    // Only a missing text is refused; an empty one is still hashed.
    if (!text)
        throw std::invalid_argument("GetPwdMD5 needs a text");
    return qz_gameware::Md5Sum(*text);
}

} // namespace

void LuaToGameFunc::AddDeviceFunctions() {
    FunctionX("OpenUrl", OpenUrl);
    FunctionX("GetPwdMD5", GetPwdMD5);
    FunctionX("GetDeviceID", qz_gameware::GetDeviceID);
    FunctionX("IsCN", SystemInfo::IsChinese);
    // The script receives the number 0, which Lua itself treats as true, so it has to be compared
    // with 0.
    FunctionX("IsIOS", [] { return 0; });
    FunctionX("GetLang", qz_gameware::GetCurLang);
    // The flag is turned round: girl = true calls Get1(false).
    FunctionX("GetRandomName", [](bool girl) { return TidyAutoNamed::Get1(!girl); });
}

} // namespace peldram
