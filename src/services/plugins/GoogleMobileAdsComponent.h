// Asks the activity for ads and tracks the status of each type. The scripts decide when to show one and what it pays;
// they hear of every change of status once a frame.
#pragma once

#include "platform/engine/scene/GameObject.h"

#include <array>

namespace peldram {

class GoogleMobileAdsComponent final : public Component {
public:
    PELDRAM_TYPE

    enum AdsType { banner, inters, reward, max };
    // The host only ever sets free and waitplay; the scripts set the others, or any number they like.
    enum StatusInt { free, load, waitplay, play };

    using StatusIntDelegate = std::function<void(std::int32_t id, std::int32_t nStatus, std::int32_t nDone)>;

    static constexpr int admob_static = 1;

    static Handle<GoogleMobileAdsComponent> CheckArg(GameObject& object);

    // The function that hears of changes of status. It may replace or clear itself while it runs.
    void SetScriptFunc(StatusIntDelegate function) { onStatusChanged = std::move(function); }
    void ClearScriptFunc() { onStatusChanged = nullptr; }

    // Starts the ad network with appId, or in test mode with the test id of the build settings.
    void Reset(int testMode);

    // These use the test units while GameGlobal's TestADS is set, whatever Reset was told.
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();

    void ShowBanner();
    void CloseBanner();
    void ShowInterstitial();
    void ShowRewardBasedVideo();

    // Throws for an unknown type.
    void SetStatus(std::int32_t type, std::int32_t status);
    void ClearReward() { nDone = 0; }

    void HandleAdLoaded();
    void HandleAdFailedToLoad(std::string_view msg);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(std::string_view msg);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(std::string_view msg);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(std::string_view type, std::string_view amount);
    void HandleRewardBasedVideoLeftApplication();
    void HandleRewardBasedVideoCompleted();

    std::string appId;
    std::string bannerId;
    std::string intersId;
    std::string rewardId;

private:
    void OnFrame() override;
    void OnDestroyed() override { ClearScriptFunc(); }

    StatusIntDelegate onStatusChanged;
    std::array<std::int32_t, max> nStatus{};
    // What was last reported.
    std::array<std::int32_t, max> nSprite{};
    // The amount of the last reward, until the scripts clear it.
    std::int32_t nDone = 0;
    bool mShowingBanner = false;
};

} // namespace peldram
