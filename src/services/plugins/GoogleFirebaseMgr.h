// Sets the analytics service up at start, and hands it the scripts' events.
#pragma once

#include "services/plugins/PluginManager.h"

namespace peldram {

class GoogleFirebaseMgr final : public PluginManager<GoogleFirebaseMgr> {
public:
    PELDRAM_TYPE

    // The members of the JSON object become the event's parameters, as texts. Anything but an object sends no event.
    static void LogEvent(const std::string& e, std::string_view jsonDataString);
    static void EventLevelUp(std::int64_t lvl, const std::string& str);

private:
    void OnStarted() override;
};

} // namespace peldram
