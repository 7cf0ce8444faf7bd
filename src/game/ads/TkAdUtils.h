// The ad service of the game: rewarded ads with their retries, the paced interstitials with their retries
// and the ruby gift that may follow, the remove-ads state, and the stamps of the last ads. Everything runs on
// the main thread and persists in the stored preferences; the one object "AdUtils" (kept across scene
// loads) owns the rewarded retries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/core/UpCall.h"
#include "game/services/TkGameLog.h"
#include "game/services/UserSegmentFilter.h"

class TkAdUtils : public SingletonObject<TkAdUtils> {
public:
    static constexpr const char* kObjectName = "AdUtils";
    static constexpr const char* kEndGameWinCount = "endGameWinCount";
    // Compared with "inter_min_room" by the pacing rule; nothing counts into it.
    static constexpr const char* PREF_INTER_MIN_ROOM = "pref_inter_min_room";

    // The interstitial's ruby gift, installed by its popup: whether it shows now, and showing it for a place
    // with the completion it answers true once it closes.
    static inline constinit UpCall<bool()> InterRewardCanShow;
    static inline constinit UpCall<void(const std::string& place, std::function<void(bool)> next)>
        InterRewardShow;

    static constexpr double kUnansweredSeconds = 120.0;
    static constexpr double kForegroundGraceSeconds = 3.0;

    static TkAdUtils* getInstance();

    // Back in the foreground: a shown rewarded ad still unanswered after the grace ends as not rewarded.
    void onApplicationPause(bool paused) override;

    // Shows the busy overlay and a rewarded ad for the placement `buttonName`, and answers `callbackAction`
    // exactly once, with whether the reward was earned:
    // - remove-ads active: true at once (no event, no counter);
    // - an ad shown, at the first attempt or at a retry ("retry_ad_time", default 1, each after
    //   "retry_ad_delay" seconds of real time, default 2, while online): when it closes; an earned reward
    //   first counts one watched ad for the daily quests, the beginner challenge and the battle pass;
    // - no ad at any attempt: false after the last; offline: the no-internet message and false;
    // - another rewarded request still pending: false at once, and nothing is shown;
    // - an ad shown that never reports back: false after kUnansweredSeconds of real time, or
    //   kForegroundGraceSeconds after the game returns to the foreground, whichever comes first; a report
    //   that arrives later is ignored.
    // `customLogData`, when given, is the caller's own and gains "mediation" and "remove_ad" (and
    // "internet" when every retry failed); it must outlive the request.
    static void ShowAds(const std::string& buttonName, std::function<void(bool)> callbackAction,
                        AnalyticsValues* customLogData = nullptr);
    // The same request; completes with its answer.
    static engine::Task<bool> ShowAdsAsync(const std::string& buttonName,
                                           AnalyticsValues* customLogData = nullptr);

    // A paced interstitial for `place`: `onFinish` (may be empty) gets false at once when the pacing rule or
    // the Android 26/27 switch refuses, else whether one was shown, once its attempts end (after the ruby
    // gift, when that shows). Ads bought away do not matter here: callers leave out paying players.
    static void ShowInterstitial(const std::string& place, std::function<void(bool)> onFinish);
    // The same without the pacing check of the first step; the gift's place is "open_game".
    static void ShowInterstitialOpenGame(const std::string& place, std::function<void(bool)> onFinish);
    // Up to "retry_ad_time" + 1 attempts, each paced, "retry_ad_delay" seconds of real time apart while
    // online, under a busy overlay; then "inter_success" or "inter_fail" and `onFinish(shown)`.
    static void TryShowInterstitial(const std::string& place, std::function<void(bool)> onFinish);

    // The pacing rule of interstitials: "pref_inter_min_room" against "inter_min_room", the quiet time after
    // a tracked rewarded ad, "inter_pace" seconds since the last close, and the start and first-open delays.
    static bool CheckInterPace();
    // Remote "disable_inter_sdk27" is 1 or more on Android API level 26 or 27.
    static bool ShouldDisableAds();
    // The API level the operating-system text gives after "API-"; 0 when it gives none.
    static int32_t GetAndroidSDKVersion();
    // Counts one more story win in "endGameWinCount"; true every Nth count, N being the user segment's
    // end-game value (never when N < 1).
    static bool CheckShowAdEndGameWin();
    // The same counting under `key` for any moment; never at the first count.
    static bool CheckShowAdInterstitial(UserSegmentInterType type, const std::string& key);

    // The resume interstitial: the pause stamp, and the check made when the game resumes.
    static void LogPauseTime();
    static void CheckApplicationResume();

    // True only when the user data "remove_ad" is above 0 and the shop counts a "RemoveAds" purchase.
    static bool CheckRemoveAds();
    // Sets the user data "remove_ad" to 1 (after a successful "RemoveAds" purchase).
    static void SetRemoveAds();

    // Stores now, in seconds, as the last rewarded ad a feature tracked.
    static void LogWatchRewardTime();
    // Stores now, in seconds, as the last time an ad closed.
    static void LogIntersCloseTime();
    // Stores "check_inters_finish": 0 while an ad is requested or on screen, 1 once it reported back.
    static void LogIntersFinish(int32_t value);
    // An ad is on screen or still owes its report ("check_inters_finish" is 0).
    static bool CheckIntersAd();
};
