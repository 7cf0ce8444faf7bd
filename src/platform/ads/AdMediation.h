// The ad mediation service: initialisation and the user id it reports ads against. The desktop build has no
// such service: its stand-in initialises at once, keeps the user id, and never fills an ad.
#pragma once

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
};

class AdMediationStandIn final : public AdMediation {
public:
    void initialize() override { initialized_ = true; }
    bool initialized() const override { return initialized_; }
    void setUserId(const std::string& userId) override { userId_ = userId; }
    std::string userId() const override { return userId_; }
    bool interstitialReady() const override { return false; }
    bool rewardedReady() const override { return false; }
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
