// The game's door to ad mediation: one mediation (MAX), started once at start-up, whose show completions
// run on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/services/TkGameLog.h"

class AdMediationMgr {
public:
    static constexpr int32_t IRS_MEDIATION = 1;
    static constexpr int32_t MAX_LOVIN = 2;

    // Starts the main-thread executor and initialises the mediation SDK; ads left unfinished by the last
    // run no longer count as on screen.
    static void InitAds();
    // The user id the mediation reports ads against (the player's uid after a login).
    static void SetUserId(const std::string& userId);
    // The mediation network the analytics report (always MAX_LOVIN).
    static int32_t GetMediationType();
    // Nothing to load: the weighted network set-up is not used.
    static void LoadConfigs() {}

    // Shows the ready rewarded ad under `place`: true when it is on screen, and `completion` runs once on
    // the main thread when it ends, with whether the reward was earned. Without a ready ad `completion`
    // gets false before this returns, and the answer is false. `customLogData` is not used.
    static bool ShowMdRewardVideo(const std::string& place, std::function<void(bool earned)> completion,
                                  const AnalyticsValues* customLogData = nullptr);
    // The same for an interstitial: `completion` gets true once it closed, false when none was ready or it
    // failed to display.
    static bool ShowMdInterstitial(const std::string& place, std::function<void(bool shown)> completion);

    // Ask for an interstitial / a rewarded ad when none is ready.
    static void CheckReloadInterstitial();
    static void CheckReloadRewardVideo();
};
