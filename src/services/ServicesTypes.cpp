#include "services/ServicesTypes.h"

#include "platform/engine/objects/Type.h"
#include "services/console/LowMemoryManager.h"
#include "services/console/TcpClient.h"
#include "services/plugins/GoogleAdMobMgr.h"
#include "services/plugins/GoogleFirebaseMgr.h"
#include "services/plugins/GoogleGDPRMgr.h"
#include "services/plugins/GoogleMobileAdsComponent.h"
#include "services/plugins/iap.h"

namespace peldram {

void RegisterServicesTypes() {
    TypeRegistry::Add<LowMemoryManager, TcpClient>();
    TypeRegistry::Add<GoogleAdMobMgr, GoogleFirebaseMgr, GoogleGDPRMgr, GoogleMobileAdsComponent, iap, iap_apple>();
}

} // namespace peldram
