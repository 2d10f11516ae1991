// The analytics service. It records each event as a line of JSON in a local file, and sends nothing anywhere.
#pragma once

#include "core/Service.h"
#include "platform/activity/AnswerQueue.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace peldram {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

std::string_view ToString(DependencyStatus status);

class Analytics : public Service<Analytics> {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t> value;
    };

    // The service's predefined names.
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterCharacter = "character";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    explicit Analytics(std::string file) : mFile(std::move(file)) {}

    // Answers on a later frame, on the main thread.
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);

    // Events wait, up to a limit, until collection is on.
    static void EnableCollection();
    static void SetUserId(std::string id) { Current().mUserId = std::move(id); }
    static void SetUserProperty(const std::string& name, std::string value);
    // A longer pause between two events begins a new session.
    static void SetSessionTimeout(std::chrono::seconds timeout) { Current().mSessionTimeout = timeout; }

    // A failure to record is logged as a warning and never reaches the caller.
    static void LogEvent(std::string name, std::vector<Parameter> parameters);

    // Ends collection: what is logged from here on is not recorded.
    static void Dispose() { Current().mCollecting = false; }

    // What the check of the dependencies will find.
    DependencyStatus dependencies = DependencyStatus::Available;

private:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        std::chrono::system_clock::time_point time;
    };

    void RecordWaitingEvents();
    std::string Describe(const Event& event);
    void Append(std::string_view lines) const;

    std::string mFile;
    AnswerQueue mAnswers;
    bool mCollecting = false;
    std::vector<Event> mWaiting;
    std::string mUserId;
    std::map<std::string, std::string> mUserProperties;
    std::chrono::seconds mSessionTimeout{};
    std::optional<std::chrono::system_clock::time_point> mLastEventTime;
    std::int64_t mSessionStart = 0;
};

} // namespace peldram
