/*
 * Sends ad commands to the activity and turns its answers into status changes for the scripts. A
 * request goes out through RequestAd; the answer comes back through DispatchAdEvent as a call of a
 * Handle method, which writes nStatus. OnFrame later compares nStatus with nSprite and reports the
 * differences. The public id strings must be filled in before Reset or a request uses them. A
 * loaded banner is shown at once, while the other two types wait for a Show call.
 */
#include "services/plugins/GoogleMobileAdsComponent.h"

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/activity/Activity.h"
#include "platform/engine/objects/Fields.h"
#include "services/ScriptEvents.h"
#include "services/plugins/iap.h"

namespace peldram {
namespace {

// Shared by the three requests. TestADS is read anew each time, so a change applies from the next
// request on.
void RequestAd(std::string_view method, const std::string& unitId, std::string_view testSetting,
               std::string_view line) {
    const std::int32_t testMode = GameGlobal::Current().TestADS;
    // The command goes through iap::instance, so iap::Init must have run before an ad is
    // requested. Any result other than 1 counts as 0, and the activity gets "1" or "0" as text.
    const int nonPersonalised = iap::instance->do_cmd("npa", "") == 1;
    const std::string& id = testMode != 0 ? BuildSettings::Text(testSetting) : unitId;
    FWDebugUtil::Log(line, testMode, id, nonPersonalised);
    Activity::Call(method, {id, std::to_string(nonPersonalised)});
}

} // namespace

const Type& GoogleMobileAdsComponent::StaticType() {
    static const Type type = Describe<GoogleMobileAdsComponent, Component>("GoogleMobileAdsComponent").Build();
    return type;
}

// Repeated calls for one object give the same component, so its ids and status are kept.
Handle<GoogleMobileAdsComponent> GoogleMobileAdsComponent::CheckArg(GameObject& object) {
    return object.GetOrAddComponent<GoogleMobileAdsComponent>();
}

void GoogleMobileAdsComponent::Reset(int testMode) {
    FWDebugUtil::Log("ads appID: {0}, bannerID: {1}, intersID: {2}, rewardID: {3}, testMode: {4}", appId, bannerId,
                     intersId, rewardId, testMode);
    const std::string& id = testMode != 0 ? BuildSettings::Text("ad_test_app_id") : appId;
    FWDebugUtil::Log("admob testmode: {0}, appid: {1}", testMode, id);
    Activity::Call("AdmobInit", {id});
}

void GoogleMobileAdsComponent::RequestBanner() {
    RequestAd("AdmobRequestBanner", bannerId, "ad_test_banner_id", "admob testmode: {0}, bannerid: {1}, npa: {2}");
}

void GoogleMobileAdsComponent::RequestInterstitial() {
    RequestAd("AdmobRequestInters", intersId, "ad_test_inters_id", "admob testmode: {0}, intersid: {1}, npa: {2}");
}

void GoogleMobileAdsComponent::RequestRewardBasedVideo() {
    RequestAd("AdmobRequestReward", rewardId, "ad_test_reward_id", "admob testmode: {0}, rewardid: {1}, npa: {2}");
}

// HandleAdLoaded calls this after every load, so the flag keeps a banner that loads again from
// being shown twice.
void GoogleMobileAdsComponent::ShowBanner() {
    if (mShowingBanner)
        return;
    Activity::Call("AdmobShowBanner");
    mShowingBanner = true;
}

// The command is sent even when no banner is marked as showing; clearing the flag lets the next
// ShowBanner through.
void GoogleMobileAdsComponent::CloseBanner() {
    Activity::Call("AdmobCloseBanner");
    mShowingBanner = false;
}

void GoogleMobileAdsComponent::ShowInterstitial() {
    Activity::Call("AdmobShowInters");
}

void GoogleMobileAdsComponent::ShowRewardBasedVideo() {
    Activity::Call("AdmobShowReward");
}

// Valid types are 0 to 2. The status itself is not checked, and the scripts hear of it from the
// next OnFrame that finds it changed.
void GoogleMobileAdsComponent::SetStatus(std::int32_t type, std::int32_t status) {
    if (type < 0 || type >= max)
        throw std::out_of_range(Format("there is no ad type {0}", type));
    nStatus[type] = status;
}

// Only the difference between two frames counts: a status that goes from waitplay to free and back
// in between is not reported.
void GoogleMobileAdsComponent::OnFrame() {
    for (int type = 0; type < max; ++type) {
        if (nSprite[type] == nStatus[type])
            continue;
        // Recorded before the call, so a status that the function sets for this same type shows up
        // as a new change in the next frame. Without a function the change still counts as
        // reported, and one set later does not hear of it.
        nSprite[type] = nStatus[type];
        // The copy keeps the running function alive if it replaces or clears onStatusChanged.
        if (const StatusIntDelegate report = onStatusChanged)
            report(type, nSprite[type], nDone);
    }
}

void GoogleMobileAdsComponent::HandleAdLoaded() {
    FWDebugUtil::Log("HandleAdLoaded event received");
    nStatus[banner] = waitplay;
    ShowBanner();
}

void GoogleMobileAdsComponent::HandleAdFailedToLoad(std::string_view msg) {
    FWDebugUtil::Log("HandleFailedToReceiveAd event received with message: {0}", msg);
    // Lets the next banner that loads be shown again.
    mShowingBanner = false;
    nStatus[banner] = free;
}

void GoogleMobileAdsComponent::HandleAdOpened() {
    FWDebugUtil::Log("HandleAdOpened event received");
}

void GoogleMobileAdsComponent::HandleAdClosed() {
    FWDebugUtil::Log("HandleAdClosed event received");
    nStatus[banner] = free;
}

void GoogleMobileAdsComponent::HandleAdLeftApplication() {
    FWDebugUtil::Log("HandleAdLeftApplication event received");
}

void GoogleMobileAdsComponent::HandleInterstitialLoaded() {
    FWDebugUtil::Log("HandleInterstitialLoaded event received");
    // Nothing is shown here; the ad waits until ShowInterstitial is called.
    nStatus[inters] = waitplay;
}

void GoogleMobileAdsComponent::HandleInterstitialFailedToLoad(std::string_view msg) {
    FWDebugUtil::Log("HandleInterstitialFailedToLoad event received with message: {0}", msg);
    nStatus[inters] = free;
}

void GoogleMobileAdsComponent::HandleInterstitialOpened() {
    FWDebugUtil::Log("HandleInterstitialOpened event received");
}

void GoogleMobileAdsComponent::HandleInterstitialClosed() {
    FWDebugUtil::Log("HandleInterstitialClosed event received");
    // The events are sent straight from here, ahead of the status change, which the scripts get
    // through OnFrame.
    ScriptEvents::Send("SCENE_VIDEOMUSIC_VERBOSE");
    ScriptEvents::Send("ADMOB_INTERS_CLOSED");
    nStatus[inters] = free;
}

void GoogleMobileAdsComponent::HandleInterstitialLeftApplication() {
    FWDebugUtil::Log("HandleInterstitialLeftApplication event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoLoaded() {
    FWDebugUtil::Log("HandleRewardBasedVideoLoaded event received");
    nStatus[reward] = waitplay;
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoFailedToLoad(std::string_view msg) {
    FWDebugUtil::Log("HandleRewardBasedVideoFailedToLoad event received with message: {0}", msg);
    nStatus[reward] = free;
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoOpened() {
    FWDebugUtil::Log("HandleRewardBasedVideoOpened event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoStarted() {
    FWDebugUtil::Log("HandleRewardBasedVideoStarted event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoClosed() {
    FWDebugUtil::Log("HandleRewardBasedVideoClosed event received");
    ScriptEvents::Send("SCENE_VIDEOMUSIC_VERBOSE");
    nStatus[reward] = free;
}

// Changes no status, so the amount reaches the scripts with the next report of any type. After an
// amount of 10, closing the video sets free, and OnFrame then reports type 2, status 0 and 10.
void GoogleMobileAdsComponent::HandleRewardBasedVideoRewarded(std::string_view type, std::string_view amount) {
    FWDebugUtil::Log("HandleRewardBasedVideoRewarded event received for {0} {1}", type, amount);
    // A new amount replaces the old one instead of adding to it, and text that is not a number
    // leaves nDone as it was.
    nDone = ParseNumber<std::int32_t>(amount).value_or(nDone);
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoLeftApplication() {
    FWDebugUtil::Log("HandleRewardBasedVideoLeftApplication event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoCompleted() {
    FWDebugUtil::Log("HandleRewardBasedVideoCompleted event received");
}

} // namespace peldram
