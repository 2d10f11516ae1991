#include "platform/activity/AdNetwork.h"

namespace peldram {
namespace {

constexpr int kLoadFrames = 3;
constexpr int kPlayFrames = 6;

std::string Message(AdNetwork::Kind kind, const std::string& event) {
    constexpr const char* kPrefixes[] = {"admob_banner ", "admob_inters ", "admob_reward "};
    return kPrefixes[static_cast<int>(kind)] + event;
}

// The events that all kinds have go by a longer name for videos.
std::string CommonEvent(AdNetwork::Kind kind, const std::string& step) {
    return (kind == AdNetwork::Kind::Rewarded ? "onRewardedVideoAd" : "onAd") + step;
}

} // namespace

void AdNetwork::Request(Kind kind, const std::string& unitId) {
    mAnswers.After(kLoadFrames, [this, kind, failure = WhyNoAd(unitId)] {
        mLoaded[static_cast<int>(kind)] = failure.empty();
        mReport(Message(kind, CommonEvent(kind, failure.empty() ? "Loaded" : "FailedToLoad " + failure)));
    });
}

void AdNetwork::Show(Kind kind) {
    bool& loaded = mLoaded[static_cast<int>(kind)];
    if (!loaded)
        return;
    ReportAfter(1, kind, CommonEvent(kind, "Opened"));
    if (kind == Kind::Banner) {
        mBannerIsShown = true;
        return;
    }
    loaded = false;
    if (kind == Kind::Rewarded) {
        ReportAfter(2, kind, "onRewardedVideoStarted");
        if (rewardAmount > 0) {
            ReportAfter(kPlayFrames - 1, kind, "onRewardedVideoCompleted");
            ReportAfter(kPlayFrames - 1, kind, "onRewarded coins " + std::to_string(rewardAmount));
        }
    }
    ReportAfter(kPlayFrames, kind, CommonEvent(kind, "Closed"));
}

void AdNetwork::CloseBanner() {
    if (std::exchange(mBannerIsShown, false))
        ReportAfter(1, Kind::Banner, "onAdClosed");
}

std::string AdNetwork::WhyNoAd(const std::string& unitId) const {
    if (!mHasAppId)
        return "no app id";
    return unitId.empty() ? "no ad unit id" : loadFailure;
}

void AdNetwork::ReportAfter(int frames, Kind kind, const std::string& event) {
    mAnswers.After(frames, [this, message = Message(kind, event)] { mReport(message); });
}

} // namespace peldram
