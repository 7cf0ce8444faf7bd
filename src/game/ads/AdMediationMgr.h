// The game's door to ad mediation. This platform has no ad mediation service: a reload request loads no
// ad, says so in the log, and is counted, so callers and tests can see that it was asked for.
#pragma once

#include <cstdint>

class AdMediationMgr {
public:
    // Start loading an interstitial / a rewarded ad when none is ready.
    static void CheckReloadInterstitial();
    static void CheckReloadRewardVideo();

    // How often each reload was asked for since the last reset.
    static int32_t InterstitialReloadRequests();
    static int32_t RewardVideoReloadRequests();
};
