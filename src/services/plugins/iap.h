// The bridge to the phone's activity. Commands go out as pairs of texts; results come back as messages of the form
// "KIND REST", which the bridge hands to whom they concern.
#pragma once

#include "core/Service.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

// Apart from the bridge, because it may be asked for before there is one.
struct DeviceIdentity : Service<DeviceIdentity> {
    std::string device_id = "PCUUID FOR TST";
};

// The base class has no platform behind it, and only logs what it is asked.
class iap : public Component {
public:
    PELDRAM_TYPE

    static constexpr const char* method_name = "CallbackFromPlugin";

    static constinit inline Handle<iap> instance;

    // Makes the bridge, once.
    static void Init();
    static const std::string& GetDevToken() { return DeviceIdentity::Current().device_id; }
    // For work without an activity: takes the device id from a cache file, which it makes when there is none.
    static void GenTstUUID();

    void DoInit();
    // A message that lacks a part it needs is dropped.
    void CallbackFromPlugin(std::string_view message);

    virtual int do_init(const std::string& object, const std::string& method);
    virtual int do_setcallback(const std::string& object, const std::string& method);
    virtual int do_cmd(const std::string& command, const std::string& parameter);

    void getDebug() { do_cmd("getDebug", ""); }
    void StartLogin() { do_cmd("login", ""); }
    void clearAllNotification() { do_cmd("cancelalert", ""); }
    void SwitchAccount() { do_cmd("switch", ""); }
    void AlertMsg(int seconds, const std::string& message);

    // Set once the activity has had its say on the device id.
    bool tokenisok = false;

private:
    bool OnMessage(std::string_view name, const std::optional<std::string>& data) override;
    void OnDeviceId(std::string_view id);
};

// The bridge on Android, whatever its name says.
class iap_apple final : public iap {
public:
    PELDRAM_TYPE

    int do_init(const std::string& object, const std::string& method) override;
    int do_setcallback(const std::string&, const std::string&) override { return 0; }
    int do_cmd(const std::string& command, const std::string& parameter) override;
};

} // namespace peldram
