#include "services/ServicesTypes.h"

#include "platform/engine/objects/StaticObjects.h"
#include "platform/engine/objects/Type.h"
#include "services/console/LowMemoryManager.h"
#include "services/console/TcpClient.h"
#include "services/device/qz_gameware.h"
#include "services/plugins/GoogleAdMobMgr.h"
#include "services/plugins/GoogleFirebaseMgr.h"
#include "services/plugins/GoogleGDPRMgr.h"
#include "services/plugins/GoogleMobileAdsComponent.h"
#include "services/plugins/iap.h"
#include "services/qz_rand.h"

namespace peldram {

void RegisterServicesTypes() {
    TypeRegistry::Add<LowMemoryManager, TcpClient>();
    TypeRegistry::Add<GoogleAdMobMgr, GoogleFirebaseMgr, GoogleGDPRMgr, GoogleMobileAdsComponent, iap, iap_apple>();

    StaticProperties::Add("GM_TOOL.TcpClient", {HandleProperty("instance", TcpClient::instance)});
    StaticProperties::Add("LowMemoryManager", {HandleProperty("instance", LowMemoryManager::instance)});
    StaticProperties::Add("GoogleAdMobMgr", {HandleProperty("mInstance", GoogleAdMobMgr::mInstance)});
    StaticProperties::Add("GoogleFirebaseMgr", {HandleProperty("mInstance", GoogleFirebaseMgr::mInstance)});
    StaticProperties::Add("GoogleGDPRMgr", {HandleProperty("mInstance", GoogleGDPRMgr::mInstance)});
    StaticProperties::Add("iap", {HandleProperty("instance", iap::instance)});
    // Its keys are no property of it: nothing secret goes to the console.
    StaticProperties::Add("qz_gameware",
                          {{"DeviceIdForAdmob", [] { return StaticText(qz_gameware::DeviceIdForAdmob()); }}});
    StaticProperties::Add("qz_rand", {{"g_seed", [] { return StaticText(qz_rand::g_seed()); }}});
}

} // namespace peldram
