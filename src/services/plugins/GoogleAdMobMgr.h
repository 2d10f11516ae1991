// The scene object that carries the ad component, once the scripts have asked for one.
#pragma once

#include "services/plugins/PluginManager.h"

namespace peldram {

class GoogleAdMobMgr final : public PluginManager<GoogleAdMobMgr> {
public:
    PELDRAM_TYPE
};

} // namespace peldram
