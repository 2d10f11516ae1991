#include "platform/activity/Activity.h"

#include "core/BuildSettings.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Md5.h"
#include "platform/activity/Analytics.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/scene/GameObject.h"

#include <random>

namespace peldram {
namespace {

constexpr std::size_t kDeviceIdBytes = 16;

// Not from the game's generator, which gives every installation with the same seed the same numbers.
std::string NewDeviceId() {
    std::random_device random;
    std::string bytes(kDeviceIdBytes, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return ToHex(bytes);
}

} // namespace

Activity::Activity(std::string folder)
    : inConsentRegion(BuildSettings::Flag("consent_region")),
      ads([this](const std::string& message) { Deliver(message); }),
      mFolder(std::move(folder)) {}

int Activity::Call(std::string_view method, const Arguments& arguments) {
    Activity& self = Current();
    const std::optional<int> result = self.intercept ? self.intercept(method, arguments) : std::nullopt;
    return result ? *result : self.Dispatch(method, arguments);
}

int Activity::Dispatch(std::string_view method, const Arguments& arguments) {
    using enum AdNetwork::Kind;
    const auto is = [&](std::string_view name, std::size_t count) {
        return method == name && arguments.size() == count;
    };

    if (is("cmd_google", 2))
        return Command(arguments[0]);
    if (is("init_google", 2))
        Connect(arguments[0], arguments[1]);
    else if (is("AdmobInit", 1))
        ads.Init(arguments[0]);
    else if (is("AdmobRequestBanner", 2))
        ads.Request(Banner, arguments[0]);
    else if (is("AdmobRequestInters", 2))
        ads.Request(Interstitial, arguments[0]);
    else if (is("AdmobRequestReward", 2))
        ads.Request(Rewarded, arguments[0]);
    else if (is("AdmobShowBanner", 0))
        ads.Show(Banner);
    else if (is("AdmobShowInters", 0))
        ads.Show(Interstitial);
    else if (is("AdmobShowReward", 0))
        ads.Show(Rewarded);
    else if (is("AdmobCloseBanner", 0))
        ads.CloseBanner();
    else if (is("CheckForConsent", 0) || is("ShowGDPR", 0))
        ReportConsentRegion();
    else if (is("FB_logAdImpressionEvent", 1))
        Analytics::LogEvent("activity_ad_impression", {{"event", arguments[0]}});
    else if (is("FB_logAchieveLevelEvent", 1))
        Analytics::LogEvent("activity_level_achieved", {{"level", arguments[0]}});
    else if (is("save_into_gallery", 1))
        SaveIntoGallery(arguments[0]);
    else
        throw std::invalid_argument(
            Format("the activity has no method {0} with {1} arguments", method, arguments.size()));
    return 0;
}

void Activity::Post(std::string message) {
    Activity& self = Current();
    self.mAnswers.After(1, [&self, text = std::move(message)] { self.Deliver(text); });
}

void Activity::Deliver(const std::string& message) const {
    if (mReceiverObject.empty())
        return;
    if (const Handle<GameObject> receiver = GameObject::Find(mReceiverObject))
        receiver->SendMessage(mReceiverMethod, message);
}

void Activity::Connect(const std::string& object, const std::string& method) {
    mReceiverObject = object;
    mReceiverMethod = method;
    Post("uuid " + DeviceId());
}

// There are no accounts to sign in to, and no notifications: those commands are accepted and come to nothing.
int Activity::Command(std::string_view command) {
    if (command == "isCN")
        return SystemInfo::IsChinese() && SystemInfo::Language() != SystemLanguage::ChineseTraditional;
    // No consent form is ever shown, so within the region consent is never given.
    if (command == "npa")
        return inConsentRegion;
    if (command == "getDebug")
        Post("debug 0");
    else if (command == "login" || command == "switch")
        Post("head fail");
    return 0;
}

void Activity::ReportConsentRegion() {
    Post(inConsentRegion ? "eea 1" : "eea 0");
}

std::string Activity::DeviceId() const {
    const std::string path = mFolder + "/device_id";
    try {
        std::string id = FileExists(path) ? ReadFile(path) : "";
        if (id.size() != 2 * kDeviceIdBytes) {
            id = NewDeviceId();
            CreateDirectories(mFolder);
            ReplaceFile(path, id);
        }
        return id;
    } catch (const std::exception& e) {
        EngineLog::LogWarning("The device id cannot be kept: {0}", e.what());
        return "null";
    }
}

void Activity::SaveIntoGallery(const std::string& picture) const {
    const std::string gallery = mFolder + "/gallery/";
    const std::string name = picture.substr(picture.rfind('/') + 1);
    try {
        std::string target = gallery + name;
        for (int copy = 2; FileExists(target); ++copy)
            target = Format("{0}{1}-{2}", gallery, copy, name);
        CreateDirectories(gallery);
        ReplaceFile(target, ReadFile(picture));
    } catch (const std::exception& e) {
        EngineLog::LogWarning("The picture was not added to the gallery: {0}", e.what());
    }
}

} // namespace peldram
