#include "services/messages/qz_callback2.h"

#include "script/LuaRgsHelper.h"
#include "services/ScriptEvents.h"
#include "services/messages/Vocabulary.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;

constexpr std::pair<STATUS, std::string_view> kAnnounced[] = {
    {STATUS::STATUS_GATE_CON_ING, "STATUS_GATE_CON_ING"},       {STATUS::STATUS_GATE_CON_OK, "STATUS_GATE_CON_OK"},
    {STATUS::STATUS_GATE_CON_FAILED, "STATUS_GATE_CON_FAILED"}, {STATUS::STATUS_GATE_DROPPED, "STATUS_GATE_DROPPED"},
    {STATUS::STATUS_HOME_CON_ING, "STATUS_HOME_CON_ING"},       {STATUS::STATUS_HOME_CON_OK, "STATUS_HOME_CON_OK"},
    {STATUS::STATUS_HOME_CON_FAILED, "STATUS_HOME_CON_FAILED"}, {STATUS::STATUS_HOME_DROPPED, "STATUS_HOME_DROPPED"},
    {STATUS::STATUS_ROOM_WORKING, "STATUS_ROOM_WORKING"},       {STATUS::STATUS_ROOM_FAILED, "STATUS_ROOM_FAILED"},
    {STATUS::STATUS_ROOM_DROPPED, "STATUS_ROOM_DROPPED"},
};

} // namespace

void qz_callback2::SetOnCallBack(std::int32_t cmdType, std::int32_t cmd, int index, std::string_view name) {
    if (!IsType<LuaFunction>(index))
        Raise("qz_callback : bad callback function type");
    if (name.empty())
        Raise("qz_callback : bad callback function name");
    LuaFunc& entry = callBackMapLua[MakeEventName(cmdType, cmd)];
    if (entry.m_name.empty() || entry.m_name == name)
        entry = {Get<LuaFunction>(index), std::string(name)};
}

void qz_callback2::RemoveCallBack(std::int32_t cmdType, std::int32_t cmd, std::string_view name) {
    const auto entry = callBackMapLua.find(MakeEventName(cmdType, cmd));
    if (entry != callBackMapLua.end() && entry->second.m_name == name)
        callBackMapLua.erase(entry);
}

void qz_callback2::InvokeCallBack(std::int32_t cmdType, std::int32_t cmd, std::int32_t param, std::string_view data) {
    const auto entry = callBackMapLua.find(MakeEventName(cmdType, cmd));
    if (entry == callBackMapLua.end() || !entry->second.m_ref)
        return;
    LuaState::PushTraceback(State());
    const int count = Put(entry->second.m_ref, cmdType, cmd, param, data.empty() ? std::nullopt : std::optional(data));
    LuaToAddonMgr::CallFunction(count - 1);
}

void qz_callback2::InvokeSignalS(std::int32_t msg) {
    for (const auto& [status, name] : kAnnounced) {
        if (status == static_cast<STATUS>(msg))
            ScriptEvents::Send(name);
    }
}

} // namespace peldram
