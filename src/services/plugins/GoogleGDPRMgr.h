// Asks the activity at start-up whether the player is in the consent region. The answer comes through the bridge.
#pragma once

#include "services/plugins/PluginManager.h"

namespace peldram {

class GoogleGDPRMgr final : public PluginManager<GoogleGDPRMgr> {
public:
    PELDRAM_TYPE

    static void ShowConsentForm();

private:
    void OnStarted() override;
};

} // namespace peldram
