#include "platform/activity/Analytics.h"

#include "core/Files.h"
#include "core/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace peldram {
namespace {

// Longer than the activity takes to report the device id, which the game makes the user id when the check is over.
constexpr int kCheckFrames = 2;
constexpr std::size_t kMaxWaitingEvents = 1000;
// A file that has grown past this takes the place of the one before, so there are never more than two.
constexpr std::int64_t kMaxFileSize = 1 << 20;

} // namespace

std::string_view ToString(DependencyStatus status) {
    constexpr std::string_view kNames[] = {"Available", "UnavailableDisabled", "UnavailableOther"};
    return kNames[static_cast<int>(status)];
}

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Analytics& self = Current();
    self.mAnswers.After(kCheckFrames, [&self, answer = std::move(done)] { answer(self.dependencies); });
}

void Analytics::EnableCollection() {
    Analytics& self = Current();
    self.mCollecting = true;
    // Not at once: the caller has yet to say who the user is.
    self.mAnswers.After(1, [&self] { self.RecordWaitingEvents(); });
}

void Analytics::SetUserProperty(const std::string& name, std::string value) {
    Current().mUserProperties[name] = std::move(value);
}

void Analytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    Analytics& self = Current();
    if (self.mCollecting || self.mWaiting.size() < kMaxWaitingEvents)
        self.mWaiting.push_back({std::move(name), std::move(parameters), Time::WallClock()});
    self.RecordWaitingEvents();
}

void Analytics::RecordWaitingEvents() {
    if (!mCollecting || mWaiting.empty())
        return;
    std::string lines;
    for (const Event& event : std::exchange(mWaiting, {}))
        lines += Describe(event) + '\n';
    try {
        Append(lines);
    } catch (const std::exception& e) {
        EngineLog::LogWarning("Analytics events were not recorded: {0}", e.what());
    }
}

std::string Analytics::Describe(const Event& event) {
    using Json = nlohmann::ordered_json;
    const std::int64_t time = std::chrono::system_clock::to_time_t(event.time);
    if (!mLastEventTime || event.time - *mLastEventTime > mSessionTimeout)
        mSessionStart = time;
    mLastEventTime = event.time;

    Json parameters = Json::object();
    for (const Parameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    const Json line = {{"event", event.name},           {"parameters", parameters}, {"user", mUserId},
                       {"properties", mUserProperties}, {"session", mSessionStart}, {"time", time}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Analytics::Append(std::string_view lines) const {
    CreateDirectories(ParentDirectory(mFile));
    if (AppendToFile(mFile, lines) > kMaxFileSize)
        std::rename(mFile.c_str(), (mFile + ".old").c_str());
}

} // namespace peldram
