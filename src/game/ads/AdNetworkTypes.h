// The descriptions of a weighted multi-network ad set-up. The game shows its ads through one mediation, so
// nothing reads these: they describe ad units by network and weight for a set-up that picks among several.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MyAdType {
    static constexpr int32_t ADMOB = 0;
    static constexpr int32_t UNITY = 1;
    static constexpr int32_t IRONSOURCE = 2;
    static constexpr int32_t APPLOVIN = 3;
    static constexpr int32_t FACEBOOK = 4;

    int32_t adType = 0;
    float weight = 0.0f;
    std::string adID;
    std::string name;

    // The short text of a known network; "null" for any other value.
    std::string GetNetWorkName() const;
};

struct AdConfig {
    std::vector<MyAdType> reward_video;
    std::vector<MyAdType> banner;
    std::vector<MyAdType> interstitial;
};

// Orders by descending weight: Compare(x, y) is the whole part of (y.weight - x.weight) x 1000, so weights
// closer than 0.001 compare equal.
struct CompareAdType {
    static int32_t Compare(const MyAdType& x, const MyAdType& y);
    // For std::sort and friends: x goes first.
    bool operator()(const MyAdType& x, const MyAdType& y) const { return Compare(x, y) < 0; }
};

// One network's rewarded and interstitial ads.
class IAdController {
public:
    virtual ~IAdController() = default;
    virtual void InitRewardAds(const MyAdType& adType) = 0;
    virtual bool CanShowRewardedVideo(const MyAdType& adType) = 0;
    virtual void ShowRewardedVideo(const MyAdType& adType, std::function<void(bool)> onFinish) = 0;
    virtual void ReloadRewardedVideo(const MyAdType& adType) = 0;
    virtual void InitInterstitial(const MyAdType& adType) = 0;
    virtual bool CanShowInterstitial(const MyAdType& adType) = 0;
    virtual void ReloadInterstitial(const MyAdType& adType) = 0;
    virtual void ShowInterstitial(const MyAdType& adType, std::function<void(bool)> onFinish) = 0;
};

class AdNetworkMgr {
public:
    // No network has a controller of its own: always null.
    static IAdController* GetAdController(const MyAdType& adType);
};
