// How the services announce a named event to the script frames. The handlers run before Send returns.
#pragma once

#include "core/Service.h"

#include <functional>
#include <string_view>

namespace peldram {

struct ScriptEvents : Service<ScriptEvents> {
    static void Send(std::string_view name) {
        if (const auto& receiver = Current().receiver)
            receiver(name);
    }

    // The application connects this to the frame layer.
    std::function<void(std::string_view name)> receiver;
};

} // namespace peldram
