// Turns the activity's messages about ads into calls of the ad component's handlers.
#pragma once

#include <string_view>

namespace peldram {

bool IsAdEventKind(std::string_view kind);

// `event` is an event's name, and its arguments after a blank.
void DispatchAdEvent(std::string_view kind, std::string_view event);

} // namespace peldram
