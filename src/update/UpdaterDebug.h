// The update runner's debug channel. Its lines are in neither log and never count as errors, because a server that is
// down is no fault of the game's. Main thread only.
#pragma once

#include "core/Format.h"
#include "core/Service.h"

#include <functional>

namespace peldram {

struct UpdaterDebug : Service<UpdaterDebug> {
    // A finished text: braces mean nothing.
    static void DbgNote(std::string_view text) {
        if (Current().listener)
            Current().listener(text);
    }

    static void DbgError(std::string_view text) { DbgNote(text); }

    template <class... Args>
    static void DbgLog(std::string_view format, const Args&... args) {
        DbgNote(Format(format, args...));
    }

    template <class... Args>
    static void DbgLogErr(std::string_view format, const Args&... args) {
        DbgError(Format(format, args...));
    }

    // Without one the lines go nowhere.
    std::function<void(std::string_view line)> listener;
};

} // namespace peldram
