// An ad mediation whose answers a test sets: each rewarded attempt shows an ad that closes at once, earned
// or not, and each interstitial attempt shows one that closes at once; none left means no ad is ready.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdMediation.h"

namespace adtest {

class ScriptedAdMediation final : public platform::AdMediation {
public:
    std::deque<bool> rewarded;
    int32_t interstitials = 0;
    std::vector<std::string> shownRewarded;
    std::vector<std::string> shownInterstitials;

    void initialize() override {}
    bool initialized() const override { return true; }
    void setUserId(const std::string&) override {}
    std::string userId() const override { return {}; }
    bool interstitialReady() const override { return interstitials > 0; }
    bool rewardedReady() const override { return !rewarded.empty(); }
    bool showRewarded(const std::string& placement, std::function<void(bool)> closed) override {
        const bool earned = rewarded.front();
        rewarded.pop_front();
        shownRewarded.push_back(placement);
        closed(earned);
        return true;
    }
    bool showInterstitial(const std::string& placement, std::function<void()> closed) override {
        --interstitials;
        shownInterstitials.push_back(placement);
        closed();
        return true;
    }
};

}  // namespace adtest
