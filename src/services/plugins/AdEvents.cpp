/*
 * Routes a message about an ad to one handler of the ad component, found in kRoutes by the
 * message's kind and event name. The table keeps each handler as a member pointer in a variant,
 * and the pointer's signature picks the Call overload that cuts the arguments out of the message.
 * The bridge asks IsAdEventKind first, then passes the rest of its message to DispatchAdEvent.
 * Handlers get views into that message, so they must copy what they want to keep.
 */
#include "services/plugins/AdEvents.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/plugins/GoogleAdMobMgr.h"
#include "services/plugins/GoogleMobileAdsComponent.h"

#include <variant>

namespace peldram {
namespace {

using Ads = GoogleMobileAdsComponent;

constexpr std::string_view kBanner = "admob_banner";
constexpr std::string_view kInters = "admob_inters";
constexpr std::string_view kReward = "admob_reward";

struct Route {
    std::string_view kind;
    std::string_view event;
    // The signature held here decides how many arguments a message must carry, so a change to a
    // handler's parameters also changes how its message is split.
    std::variant<void (Ads::*)(), void (Ads::*)(std::string_view), void (Ads::*)(std::string_view, std::string_view)>
        handler;
};

// Kind and event together make the key, since banners and interstitials share names such as
// onAdLoaded.
constexpr Route kRoutes[] = {
    {kBanner, "onAdLoaded", &Ads::HandleAdLoaded},
    {kBanner, "onAdFailedToLoad", &Ads::HandleAdFailedToLoad},
    {kBanner, "onAdOpened", &Ads::HandleAdOpened},
    {kBanner, "onAdLeftApplication", &Ads::HandleAdLeftApplication},
    {kBanner, "onAdClosed", &Ads::HandleAdClosed},
    {kInters, "onAdLoaded", &Ads::HandleInterstitialLoaded},
    {kInters, "onAdFailedToLoad", &Ads::HandleInterstitialFailedToLoad},
    {kInters, "onAdOpened", &Ads::HandleInterstitialOpened},
    {kInters, "onAdLeftApplication", &Ads::HandleInterstitialLeftApplication},
    {kInters, "onAdClosed", &Ads::HandleInterstitialClosed},
    {kReward, "onRewardedVideoAdLoaded", &Ads::HandleRewardBasedVideoLoaded},
    {kReward, "onRewardedVideoAdFailedToLoad", &Ads::HandleRewardBasedVideoFailedToLoad},
    {kReward, "onRewardedVideoAdOpened", &Ads::HandleRewardBasedVideoOpened},
    {kReward, "onRewardedVideoAdLeftApplication", &Ads::HandleRewardBasedVideoLeftApplication},
    {kReward, "onRewardedVideoAdClosed", &Ads::HandleRewardBasedVideoClosed},
    {kReward, "onRewardedVideoStarted", &Ads::HandleRewardBasedVideoStarted},
    {kReward, "onRewardedVideoCompleted", &Ads::HandleRewardBasedVideoCompleted},
    {kReward, "onRewarded", &Ads::HandleRewardBasedVideoRewarded},
};

// A handler's last argument takes all that is left, blanks included. With too few it is not called.
void Call(Ads& ads, void (Ads::*handler)(), std::string_view) {
    (ads.*handler)();
}

// With "onAdFailedToLoad no fill" the split stops at two parts, and the handler gets "no fill".
void Call(Ads& ads, void (Ads::*handler)(std::string_view), std::string_view event) {
    if (const auto parts = Split(event, ' ', 2); parts.size() == 2)
        (ads.*handler)(parts[1]);
}

// With "onRewarded coins 10" the handler gets "coins" and "10".
void Call(Ads& ads, void (Ads::*handler)(std::string_view, std::string_view), std::string_view event) {
    if (const auto parts = Split(event, ' ', 3); parts.size() == 3)
        (ads.*handler)(parts[1], parts[2]);
}

} // namespace

bool IsAdEventKind(std::string_view kind) {
    return kind == kBanner || kind == kInters || kind == kReward;
}

void DispatchAdEvent(std::string_view kind, std::string_view event) {
    // Without a blank, find gives npos and substr takes the whole event as the name.
    const std::string_view name = event.substr(0, event.find(' '));
    if (name.empty())
        return;
    const Handle<GameObject> manager = GoogleAdMobMgr::GetGameObject();
    const Handle<Ads> ads = manager ? manager->GetComponent<Ads>() : nullptr;
    // Null either because the manager was never made or because its object has no ad component
    // yet.
    if (!ads)
        return FWDebugUtil::Log("{0} notfoundobj", kind);
    for (const Route& route : kRoutes) {
        if (route.kind == kind && route.event == name)
            return std::visit([&](auto handler) { Call(*ads, handler, event); }, route.handler);
    }
    FWDebugUtil::Log("{0} unknown {1}", kind, name);
}

} // namespace peldram
