/*
 * Gives scripts the ad functions, which work on an Ads component of the manager's game object.
 * Install and Reset obtain it through CheckArg, while the other operations look it up and do
 * nothing if there is none. A missing manager raises a script error, except in AdMobGetInstance,
 * which passes the handle on as it is.
 */
#include "api/morvid/LuaToGameFunc.h"
#include "script/LuaRgsHelper.h"
#include "services/plugins/GoogleAdMobMgr.h"
#include "services/plugins/GoogleMobileAdsComponent.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;
using Ads = GoogleMobileAdsComponent;

GameObject& Manager() {
    const Handle<GameObject> manager = GoogleAdMobMgr::GetGameObject();
    if (!manager)
        Raise("bad google admob mgr instance");
    return *manager;
}

// A script function that does nothing until AdMobInstall or AdMobReset has made the component.
auto IfInstalled(void (Ads::*operation)()) {
    // The component is looked up at call time, not at registration, so a function bound before the
    // install works after it.
    return [operation] {
        if (const Handle<Ads> ads = Manager().GetComponent<Ads>())
            (*ads.*operation)();
    };
}

void GO_AdMobInstall(std::optional<LuaFunction> callback) {
    // Without a callback an empty LuaFunction is wrapped, so the call is valid with no argument.
    Ads::CheckArg(Manager())->SetScriptFunc(MakeDelegateV<int, int, int>(callback.value_or(LuaFunction())));
}

void GO_AdMobReset(std::string appId, std::string bannerId, std::string intersId, std::string rewardId, int testMode) {
    Ads& ads = *Ads::CheckArg(Manager());
    ads.appId = std::move(appId);
    ads.bannerId = std::move(bannerId);
    ads.intersId = std::move(intersId);
    ads.rewardId = std::move(rewardId);
    // Reset comes last, when the four ids are already in place.
    ads.Reset(testMode);
}

void GO_AdMobSetStatus(int type, int status) {
    if (const Handle<Ads> ads = Manager().GetComponent<Ads>())
        ads->SetStatus(type, status);
}

int GO_AdMobStatic() {
    // Called only for its check: the value below is static and needs no component, but a missing
    // manager must still raise.
    Manager();
    return Ads::admob_static;
}

} // namespace

void LuaToGameFunc::AddAdFunctions() {
    FunctionX("AdMobInstall", GO_AdMobInstall);
    FunctionX("AdMobReset", GO_AdMobReset);
    FunctionX("AdMobRequestRewardBasedVideo", IfInstalled(&Ads::RequestRewardBasedVideo));
    FunctionX("AdMobRequestInterstitial", IfInstalled(&Ads::RequestInterstitial));
    FunctionX("AdMobRequestBanner", IfInstalled(&Ads::RequestBanner));
    FunctionX("AdMobCloseBanner", IfInstalled(&Ads::CloseBanner));
    FunctionX("AdMobShowRewardBasedVideo", IfInstalled(&Ads::ShowRewardBasedVideo));
    FunctionX("AdMobShowInterstitial", IfInstalled(&Ads::ShowInterstitial));
    FunctionX("AdMobShowBanner", IfInstalled(&Ads::ShowBanner));
    FunctionX("AdMobSetStatus", GO_AdMobSetStatus);
    FunctionX("AdMobClearReward", IfInstalled(&Ads::ClearReward));
    FunctionX("AdMobGetInstance", GoogleAdMobMgr::GetGameObject);
    FunctionX("AdMobStatic", GO_AdMobStatic);
}

} // namespace peldram
