/*
 * Binds the console connection, the consent form and the analytics events to script names, mainly
 * by handing on the service function itself; reconnecting is the one call that looks at the
 * connection and the address first.
 */
#include "api/morvid/LuaToGameFunc.h"
#include "script/LuaRgsHelper.h"
#include "services/console/TcpClient.h"
#include "services/plugins/GoogleFirebaseMgr.h"
#include "services/plugins/GoogleGDPRMgr.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;

// Disconnecting looks only at the connection and connecting only at the address: (true, "x") still
// ends a connection, while (false, "x") does nothing and reports nothing.
void GMReconnect(bool disconnect, const std::string& address) {
    if (disconnect && TcpClient::Connected())
        TcpClient::DisconnectServer();
    else if (!disconnect && IpAddress::Parse(address))
        TcpClient::ReconnectServer(address);
}

} // namespace

void LuaToGameFunc::AddConsoleFunctions() {
    FunctionX("GMReconnect", GMReconnect);
    FunctionX("GMLoad", [] { TcpClient::Load(Application::Current().mainComponent->gameObject()); });
    FunctionX("SetGMConfig", TcpClient::SaveConfig);
    FunctionX("GetGMConfig", TcpClient::LoadConfig);
    FunctionX("GetGMConnected", TcpClient::Connected);
    FunctionX("StrIsIP", [](std::string_view text) { return IpAddress::Parse(text).has_value(); });
}

void LuaToGameFunc::AddAnalyticsFunctions() {
    FunctionX("OpenGDPR", GoogleGDPRMgr::ShowConsentForm);
    FunctionX("Firebase_LogEvent", GoogleFirebaseMgr::LogEvent);
    FunctionX("FirebaseEventLevelUp", GoogleFirebaseMgr::EventLevelUp);
}

} // namespace peldram
