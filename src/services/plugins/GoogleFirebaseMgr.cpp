/*
 * Prepares analytics when the component starts and forwards events to it. OnStarted asks for a
 * dependency check, whose result reaches SetUpAnalytics; collection and user properties are set up
 * only if that reports Available. LogEvent turns JSON text into parameters through ReadParameters,
 * and some events also go to the activity.
 */
#include "services/plugins/GoogleFirebaseMgr.h"

#include "assets/AssetBundleUri.h"
#include "core/Log.h"
#include "platform/activity/Activity.h"
#include "platform/activity/Analytics.h"
#include "platform/engine/objects/Fields.h"
#include "services/TextRecord.h"
#include "services/device/qz_gameware.h"

namespace peldram {
namespace {

void SetUpAnalytics(DependencyStatus status) {
    if (status != DependencyStatus::Available)
        return FWDebugUtil::LogError("Could not resolve all Firebase dependencies: {0}", ToString(status));
    Analytics::EnableCollection();
    FWDebugUtil::Log("Set user properties.");
    Analytics::SetUserProperty(Analytics::kUserPropertySignUpMethod, std::string(AssetBundleUri::m_app_platform));
    Analytics::SetUserId(qz_gameware::GetDeviceID());
    Analytics::SetSessionTimeout(std::chrono::minutes(30));
}

// Gives nothing both for plain text, silently, and for text that fails to parse, with an error in
// the log: "abc" is silent, while a broken "{abc" is logged.
std::optional<TextRecord> ReadParameters(std::string_view json) {
    // A text that does not even try to be an object or an array is no mistake worth logging.
    if (json.find_first_of("{[") == std::string_view::npos)
        return std::nullopt;
    try {
        return TextRecord::Parse(json);
    } catch (const std::invalid_argument& e) {
        FWDebugUtil::LogError("Bad json str: {0}", e.what());
        return std::nullopt;
    }
}

} // namespace

const Type& GoogleFirebaseMgr::StaticType() {
    static const Type type = Describe<GoogleFirebaseMgr, Component>("GoogleFirebaseMgr").Build();
    return type;
}

void GoogleFirebaseMgr::OnStarted() {
    Analytics::CheckAndFixDependencies(SetUpAnalytics);
}

void GoogleFirebaseMgr::LogEvent(const std::string& e, std::string_view jsonDataString) {
    if (!mInstance)
        return FWDebugUtil::LogWarning("GoogleFirebaseMgr not init .");
    const std::optional<TextRecord> record = ReadParameters(jsonDataString);
    // An empty object still passes and sends the event without parameters, whereas an empty text
    // stops here.
    if (!record)
        return;
    std::vector<Analytics::Parameter> parameters;
    for (const auto& [name, value] : record->Fields())
        parameters.push_back({name, value});
    Analytics::LogEvent(e, std::move(parameters));
    // The match is case-sensitive and may lie anywhere in the name; the activity gets the name
    // without the parameters.
    if (e.find("Adward") != std::string::npos)
        Activity::Call("FB_logAdImpressionEvent", {e});
}

// Level 7 goes to analytics as a number and to the activity as the text "7".
void GoogleFirebaseMgr::EventLevelUp(std::int64_t lvl, const std::string& str) {
    Analytics::LogEvent(Analytics::kEventLevelUp,
                        {{Analytics::kParameterLevel, lvl}, {Analytics::kParameterCharacter, str}});
    Activity::Call("FB_logAchieveLevelEvent", {std::to_string(lvl)});
}

} // namespace peldram
