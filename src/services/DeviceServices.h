// The state of all the device services, as one thing for the application to make and end.
#pragma once

#include "services/ScriptEvents.h"
#include "services/codecs/qz_csm.h"
#include "services/console/ConsoleConfig.h"
#include "services/console/ConsoleLink.h"
#include "services/device/qz_gameware.h"
#include "services/messages/msger.h"
#include "services/plugins/iap.h"
#include "services/qz_rand.h"

namespace peldram {

struct DeviceServices {
    ScriptEvents scriptEvents;
    qz_rand random;
    qz_csm cacheCipher;
    msger messages;
    qz_gameware gameware;
    DeviceIdentity identity;
    ConsoleConfig consoleConfig;
    ConsoleLink consoleLink;
};

} // namespace peldram
