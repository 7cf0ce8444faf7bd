// The game's door to ad mediation. This platform's mediation never fills an ad: a reload request loads no
// ad, says so in the log, and is counted, so callers and tests can see that it was asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class AdMediationMgr {
public:
    // Initialises the ad mediation (once; later calls do nothing).
    static void InitAds();
    // The user id the mediation reports ads against (the player's uid after a login).
    static void SetUserId(const std::string& userId);
    // The mediation network the analytics report (always 2).
    static int32_t GetMediationType();

    // Shows the ready rewarded ad under `placement`: true when it is on screen, and `onClosed` runs on the
    // main thread when it closes, with whether the reward was earned. Without a ready ad (or when showing
    // fails) asks for a reload, runs `onClosed(false)` at once and answers false.
    static bool ShowMdRewardVideo(const std::string& placement, std::function<void(bool earned)> onClosed);
    // Shows the ready interstitial under `placement`: true when it is on screen, and `onClosed` runs on the
    // main thread when it closes. Without a ready ad (or when showing fails) asks for a reload and answers
    // false; `onClosed` never runs then.
    static bool ShowMdInterstitial(const std::string& placement, std::function<void()> onClosed);

    // Start loading an interstitial / a rewarded ad when none is ready.
    static void CheckReloadInterstitial();
    static void CheckReloadRewardVideo();

    // How often each reload was asked for since the last reset.
    static int32_t InterstitialReloadRequests();
    static int32_t RewardVideoReloadRequests();
};
