// The manager of the mediation SDK: the ad unit ids of the build settings, the SDK's event callbacks, the
// loads and shows of both formats, one completion per show and the ad revenue reports. The SDK's events
// may come on any thread: everything they do beyond console logs and the reward flag is queued to the main
// thread (MainThreadExecutor).
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "game/core/SingletonObject.h"

class MaxLovinConfig : public SingletonObject<MaxLovinConfig> {
public:
    static constexpr const char* kObjectName = "MaxLovinConfig";

    static MaxLovinConfig* getInstance();
    // The live manager, or null; never makes one.
    static MaxLovinConfig* getInstanceIfAny() { return instance().get(); }

    std::string adInterId;
    std::string adRewardId;
    bool isInit = false;
    // The rewarded ad on screen has granted its reward; written on the SDK's thread.
    static std::atomic<bool> _isAdsRewarded;
    // The completions of the current shows; only one of each format is held.
    std::function<void(bool)> m_OnVideoFinish;
    std::function<void(bool)> m_OnInterstitialFinish;

    // The first call reads the unit ids and registers the callbacks; every call initialises the SDK.
    void InitMaxSDK();
    void LoadAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    // Asks for an interstitial when none is ready; then whether one is.
    bool IsLoadedInterstitial();
    bool IsReadyVideo();
    // An interstitial load whose error is logged, not raised.
    void RequestInterstitial();

    // Shows the ready ad under `location`: true when it is on screen, and the completion then runs once on
    // the main thread when it ends (an interstitial: true once closed, false when it failed to display; a
    // rewarded ad: whether the reward was granted, "irs_rv_wait" seconds of real time after it closed).
    // Without a ready ad the completion gets false before this returns, and the answer is false. A show
    // while the earlier completion of the format is still held answers that one false at once.
    bool ShowInterstitial(const std::string& location, std::function<void(bool)> callback);
    bool ShowVideo(const std::string& location, std::function<void(bool)> onFinishVideo);

    // Ask for a load when none is ready; always true.
    bool CheckReloadInterstitial();
    bool CheckReloadRewardedVideo();

private:
    // Runs `earlier` (when set) with false, after clearing the slot it came from.
    static void cancelEarlier(std::function<void(bool)>& slot);
};
