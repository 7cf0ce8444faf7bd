// The ad mediation service: initialisation, the user id it reports ads against, and showing a rewarded ad.
// The desktop build has no such service: its stand-in initialises at once, keeps the user id, and never
// fills an ad.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class AdMediation {
public:
    virtual ~AdMediation() = default;
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual std::string userId() const = 0;
    // Whether an ad of either kind is ready to show.
    virtual bool interstitialReady() const = 0;
    virtual bool rewardedReady() const = 0;
    // Shows the ready rewarded ad under `placement`. True when it is on screen: `closed` then runs once,
    // on any thread, when it closes, with whether the reward was earned. False (and `closed` never runs)
    // when it could not be shown.
    virtual bool showRewarded(const std::string& placement, std::function<void(bool earned)> closed) = 0;
    // Shows the ready interstitial under `placement`. True when it is on screen: `closed` then runs once, on
    // any thread, when it closes. False (and `closed` never runs) when it could not be shown; a service
    // without interstitials never shows one.
    virtual bool showInterstitial(const std::string& placement, std::function<void()> closed) {
        (void)placement;
        (void)closed;
        return false;
    }
};

class AdMediationStandIn final : public AdMediation {
public:
    void initialize() override { initialized_ = true; }
    bool initialized() const override { return initialized_; }
    void setUserId(const std::string& userId) override { userId_ = userId; }
    std::string userId() const override { return userId_; }
    bool interstitialReady() const override { return false; }
    bool rewardedReady() const override { return false; }
    bool showRewarded(const std::string&, std::function<void(bool)>) override { return false; }
    void clear();

private:
    bool initialized_ = false;
    std::string userId_;
};

// The service the game asks: the stand-in unless installAdMediation replaced it (nullptr goes back).
AdMediation& adMediation();
AdMediationStandIn& adMediationStandIn();
void installAdMediation(std::shared_ptr<AdMediation> service);

}  // namespace platform
