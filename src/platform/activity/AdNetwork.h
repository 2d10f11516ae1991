// The activity's ad network. Nothing is fetched or drawn: an ad loads, opens, rewards and closes over a few frames, and
// reports each step as a real one would.
#pragma once

#include "platform/activity/AnswerQueue.h"

#include <string>

namespace peldram {

class AdNetwork {
public:
    enum class Kind { Banner, Interstitial, Rewarded };

    explicit AdNetwork(std::function<void(const std::string& message)> report) : mReport(std::move(report)) {}

    void Init(const std::string& appId) { mHasAppId = !appId.empty(); }
    void Request(Kind kind, const std::string& unitId);
    // Does nothing unless that kind is loaded. A banner can be shown again; the others are used up.
    void Show(Kind kind);
    void CloseBanner();

    // While not empty, every load fails with this text.
    std::string loadFailure;
    // 0 is a player who leaves before the video ends.
    int rewardAmount = 1;

private:
    std::string WhyNoAd(const std::string& unitId) const;
    void ReportAfter(int frames, Kind kind, const std::string& event);

    std::function<void(const std::string&)> mReport;
    AnswerQueue mAnswers;
    bool mHasAppId = false;
    bool mLoaded[3] = {};
    bool mBannerIsShown = false;
};

} // namespace peldram
