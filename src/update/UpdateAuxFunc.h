// What the update script can ask of the host: the global table r4aux, and `print`. docs/updates.md lists the
// functions. None of them raises a script error.
#pragma once

#include "platform/engine/SystemInfo.h"

#include <functional>

struct lua_State;

namespace peldram {

class GameUpdater;

struct NetworkProxy {
    NetworkReachability NetworkType() const { return getNetworkType(); }

    std::function<NetworkReachability()> getNetworkType = SystemInfo::InternetReachability;
};

struct UpdateAuxFunc {
    // The runner must outlive the state.
    static void Register(lua_State* L, GameUpdater& runner);
};

} // namespace peldram
