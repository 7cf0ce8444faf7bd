// The ad service of the game: rewarded ads with their retries, the remove-ads state and the stamps of the
// last ads shown. Everything runs on the main thread and persists in the stored preferences.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/services/TkGameLog.h"

class TkAdUtils {
public:
    // Shows the busy overlay and a rewarded ad for the placement `buttonName`, and reports to
    // `callbackAction` with whether the reward was earned:
    // - remove-ads active: true, once, at once (no event, no counter);
    // - an ad shown at the first attempt: once, when it closes (a reward first counts one watched ad for
    //   the daily quests, the beginner challenge and the battle pass);
    // - no ad, offline: false, then the no-internet message and false again;
    // - no ad, online: false, then per retry ("retry_ad_time", default 1, each after "retry_ad_delay"
    //   seconds of real time, default 2) the retried ad's outcome, or false and, after the last, false once
    //   more.
    // `customLogData`, when given, is the caller's own and gains "mediation" and "remove_ad" (and
    // "internet" when every retry failed); it must outlive the request.
    static void ShowAds(const std::string& buttonName, std::function<void(bool)> callbackAction,
                        AnalyticsValues* customLogData = nullptr);
    // The same request; completes with its first report.
    static engine::Task<bool> ShowAdsAsync(const std::string& buttonName,
                                           AnalyticsValues* customLogData = nullptr);

    // Shows an interstitial for `place` when ads are not removed and at least the user segment's
    // "time_inter_close" seconds have passed since the last ad closed; `onFinish(true)` once it closes.
    // Otherwise (also when no interstitial can be shown) `onFinish(false)` at once. `onFinish` may be empty.
    static void ShowInterstitial(const std::string& place, std::function<void(bool)> onFinish);
    // Counts one more won run in the preference "endGameWinCount"; true every Nth count, N being the user
    // segment's end-game interstitial value (never when N < 1).
    static bool CheckShowAdEndGameWin();

    // True only when the user data "remove_ad" is above 0 and the shop counts a "RemoveAds" purchase.
    static bool CheckRemoveAds();
    // Sets the user data "remove_ad" to 1 (after a successful "RemoveAds" purchase).
    static void SetRemoveAds();

    // Stores the current time in seconds as the preference of the last rewarded ad and saves it.
    static void LogWatchRewardTime();
    // Stores the current time in seconds as the last time an ad closed.
    static void LogIntersCloseTime();
    // Stores "check_inters_finish": 0 while an ad is on screen, 1 once it reported back.
    static void LogIntersFinish(int32_t value);
};
