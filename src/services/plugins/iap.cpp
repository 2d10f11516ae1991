/*
 * Carries commands to the activity and sorts the messages that come back. Init makes the iap_apple
 * component, and DoInit tells the activity which object and method to address. Answers then enter
 * through OnMessage, and CallbackFromPlugin picks a receiver by their first word. The device id
 * lives in DeviceIdentity, where DoInit stores a first value that a later "uuid" message may
 * replace.
 */
#include "services/plugins/iap.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/settings/GameGlobal.h"
#include "platform/activity/Activity.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/Fields.h"
#include "services/ScriptEvents.h"
#include "services/device/qz_gameware.h"
#include "services/plugins/AdEvents.h"

namespace peldram {
namespace {

// Only "1" changes the setting; any other answer leaves IsEEA at its earlier value.
void OnConsentRegion(std::string_view answer) {
    if (answer == "1") {
        GameGlobal::Current().IsEEA = 1;
        ScriptEvents::Send("PELDRAM_FLUSH_EEA");
    }
    FWDebugUtil::Log("eea {0}", GameGlobal::Current().IsEEA);
}

void OnHead(std::string_view answer) {
    if (answer == "fail")
        FWDebugUtil::Log("head fail!!!");
    else
        FWDebugUtil::Log("head ok: {0}", answer);
}

} // namespace

const Type& iap::StaticType() {
    static const Type type = Describe<iap, Component>("iap").Build();
    return type;
}

void iap::Init() {
    if (instance)
        return;
    // Set before DoInit, so code reached from there already finds the bridge.
    instance = Application::CreateManager<iap_apple>("iap_apple");
    instance->DoInit();
}

void iap::GenTstUUID() {
    const std::string path = qz_gameware::GetCachePath() + "dev_id.txt";
    // A reference, so each assignment below changes the shared device id directly.
    std::string& id = DeviceIdentity::Current().device_id;
    try {
        id = ReadFile(path);
    } catch (const std::exception& e) {
        FWDebugUtil::Exception(e);
        // Writing the new id to the file lets the next run read the same one. At a time of 500 it
        // is "PC500".
        id = Format("PC{0}", qz_gameware::GetCurTime());
        ReplaceFile(path, id);
    }
    FWDebugUtil::Log("GenTstUUID:{0}", id);
}

void iap::DoInit() {
    do_init(Name(), method_name);
    DeviceIdentity::Current().device_id = qz_gameware::DeviceIdForAdmob();
    FWDebugUtil::Log("do_init in device: {0}", GetDevToken());
}

bool iap::OnMessage(std::string_view name, const std::optional<std::string>& data) {
    if (name != method_name)
        return false;
    CallbackFromPlugin(data.value_or(""));
    return true;
}

// "admob_reward onRewarded coins 10" splits into the kind "admob_reward" and the rest "onRewarded
// coins 10", which DispatchAdEvent splits further.
void iap::CallbackFromPlugin(std::string_view message) {
    const std::vector<std::string_view> parts = Split(message, ' ', 2);
    // Relies on Split giving one part even for an empty text, which OnMessage passes when there is
    // no data.
    const std::string_view kind = parts[0];
    const auto withRest = [&](auto handle) {
        if (parts.size() == 2)
            handle(parts[1]);
    };

    if (kind == "uuid")
        withRest([this](std::string_view id) { OnDeviceId(id); });
    else if (kind == "head")
        withRest(OnHead);
    else if (kind == "eea")
        withRest(OnConsentRegion);
    else if (IsAdEventKind(kind))
        withRest([kind](std::string_view event) { DispatchAdEvent(kind, event); });
    else if (kind != "prompt" && kind != "lang" && kind != "debug")
        FWDebugUtil::Log("unknown rst:{0}", message);
}

void iap::OnDeviceId(std::string_view id) {
    FWDebugUtil::Log("uuid rst:{0}", id);
    // The text "null" means no id came, so the one from DoInit stays; tokenisok is set in both
    // cases.
    if (id != "null")
        DeviceIdentity::Current().device_id = id;
    FWDebugUtil::Log("**** final device_id:[{0}]", GetDevToken());
    tokenisok = true;
}

// Delay and text travel as one parameter, such as "5 Hello"; a delay of zero or less sends
// nothing.
void iap::AlertMsg(int seconds, const std::string& message) {
    if (seconds > 0)
        do_cmd("alert", Format("{0} {1}", seconds, message));
}

int iap::do_init(const std::string&, const std::string&) {
    FWDebugUtil::Log("null func: do_init");
    return 0;
}

int iap::do_setcallback(const std::string&, const std::string&) {
    FWDebugUtil::Log("null func: do_setcallback");
    return 0;
}

// Returning 0 makes a query such as "npa" read as no.
int iap::do_cmd(const std::string& command, const std::string&) {
    FWDebugUtil::Log("null func: do_cmd:" + command);
    return 0;
}

const Type& iap_apple::StaticType() {
    static const Type type = Describe<iap_apple, iap>("iap_apple").Build();
    return type;
}

int iap_apple::do_init(const std::string& object, const std::string& method) {
    Activity::Call("init_google", {object, method});
    return 0;
}

int iap_apple::do_cmd(const std::string& command, const std::string& parameter) {
    return Activity::Call("cmd_google", {command, parameter});
}

} // namespace peldram
