// Interstitials: the pacing rule, the Android 26/27 switch, the paced, open-game and resume interstitials
// with their attempts, and the counting rules of the end-game and other moments.
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/ads/AdMediationMgr.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameTime.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/GameTracking.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/UserSegmentUtils.h"
#include "game/ui/PopupLoading.h"
#include "platform/device/DeviceInfo.h"

namespace {

// Decides whether an interstitial may run now, runs its attempts as coroutines and reports the
// outcome to the caller's callback. ShowInterstitial and ShowInterstitialOpenGame go through
// startInterstitial to TryShowInterstitial, whose loop awaits ShowInterstitialAsync; the resume
// path awaits that same step once, without a callback. The paths share state in GamePlayerPrefs:
// the last-close stamp, written by an attempt that gets past its checks and read by
// CheckInterPace, and the finish flag, which the loop sets to 0 and later to 1 and
// CheckApplicationResume reads.
constexpr const char* kOpenGamePlace = "open_game";
constexpr const char* kResumePlace = "resume_game";

void logInterstitial(const char* eventName, const std::string& place, bool withInternet) {
    AnalyticsValues data;
    if (withInternet) data.set("internet", MyUtils::CheckInternet() ? 1 : 0);
    data.set("mediation", AdMediationMgr::GetMediationType());
    TkGameLog::LogAdEvent(eventName, place, &data);
}

// One paced attempt: whether an interstitial was shown and closed.
engine::Task<bool> ShowInterstitialAsync(std::string place) {
    // Checked in every attempt, so a caller that skipped the pacing rule, such as the open-game or
    // resume path, still meets it here.
    if (!TkAdUtils::CheckInterPace() || TkAdUtils::ShouldDisableAds()) co_return false;
    TkAdUtils::LogIntersCloseTime();
    engine::CompletionSource<bool> outcome;
    // The task must be taken before the source moves into the completion below; afterwards the
    // local source is empty.
    engine::Task<bool> closed = outcome.task();
    // Only the completion holds the source: dropped unanswered, the attempt ends instead of waiting.
    AdMediationMgr::ShowMdInterstitial(place, [outcome = std::move(outcome)](bool shown) mutable {
        TkAdUtils::LogIntersCloseTime();
        outcome.setResult(shown);
    });
    bool shown = false;
    try {
        shown = co_await std::move(closed);
    } catch (const engine::AbandonedError&) {
        // The mediation dropped the completion: nothing was shown.
        shown = false;
    }
    co_return shown;
}

// Takes its arguments by value because the coroutine outlives the call that spawned it; a
// reference to the caller's string could dangle after the first suspension.
engine::Task<void> tryShowInterstitial(std::string place, std::function<void(bool)> onFinish) {
    const int32_t retries = MyFirebase::GetRemoteConfigInt(MyFirebase::RETRY_AD_TIME, 1);
    const double delay = MyFirebase::GetRemoteConfigInt(MyFirebase::RETRY_AD_DELAY, 2);
    PopupLoading::ShowWithDelay("Loading", 2.0f);
    TkAdUtils::LogIntersFinish(0);
    bool shown = false;
    // The setting counts retries, not attempts: 1 gives two passes (i = 0 and 1), 0 gives one, and
    // a negative value gives none and ends as a failure.
    for (int32_t i = 0; i < retries + 1; ++i) {
        if (i > 0) TkGameLog::LogAdRetry(i);
        engine::Task<bool> attempt = ShowInterstitialAsync(place);
        const bool showed = co_await std::move(attempt);
        PopupLoading::Hide();
        if (showed) {
            shown = true;
            break;
        }
        // Offline, the loop ends at once instead of waiting out the delay.
        if (!MyUtils::CheckInternet()) break;
        co_await engine::delay(delay, engine::TimeKind::Real);
    }
    // Covers the case where the loop made no pass and so never hid the overlay.
    PopupLoading::Hide();
    if (shown) {
        logInterstitial(TkGameLogCode::ad_interstitial_success, place, false);
        GameTracking::TrackInterAds(DBHelper::GetGameData().get(), place);
    } else {
        logInterstitial(TkGameLogCode::ad_interstitial_fail, place, true);
    }
    // The callback runs while the finish flag is still 0; the flag and the close stamp are written
    // after it returns.
    if (onFinish) onFinish(shown);
    TkAdUtils::LogIntersFinish(1);
    TkAdUtils::LogIntersCloseTime();
}

// After a shown interstitial the ruby gift may take over the answer.
std::function<void(bool)> thenGift(std::string giftPlace, std::function<void(bool)> onFinish) {
    // Wraps the caller's callback so that it is answered from one place: by the gift when an ad
    // was shown and the gift is ready, otherwise directly with the outcome. After a failed attempt
    // the gift is not even asked.
    return [giftPlace = std::move(giftPlace), onFinish = std::move(onFinish)](bool shown) {
        if (shown && TkAdUtils::InterRewardCanShow.callOr(false)) {
            TkAdUtils::InterRewardShow.callIfAny(giftPlace, onFinish);
            return;
        }
        if (onFinish) onFinish(shown);
    };
}

// The two places differ only for the open-game path, where the gift gets its own fixed place while
// the ad keeps the caller's.
void startInterstitial(const std::string& place, const std::string& giftPlace,
                       std::function<void(bool)> onFinish) {
    TkGameLog::LogAdEvent(TkGameLogCode::ad_interstitial_show, place, nullptr);
    TkAdUtils::TryShowInterstitial(place, thenGift(giftPlace, std::move(onFinish)));
}

engine::Task<void> showInterstitialResume() {
    // Asked before the show event is logged, so a device with interstitials switched off leaves no
    // event; the attempt itself would refuse as well.
    if (TkAdUtils::ShouldDisableAds()) co_return;
    TkGameLog::LogAdEvent(TkGameLogCode::ad_interstitial_show, kResumePlace, nullptr);
    engine::Task<bool> attempt = ShowInterstitialAsync(kResumePlace);
    const bool shown = co_await std::move(attempt);
    if (shown)
        logInterstitial(TkGameLogCode::ad_interstitial_success, kResumePlace, false);
    else
        logInterstitial(TkGameLogCode::ad_interstitial_fail, kResumePlace, true);
}

double minutesSince(const engine::DateTime& then) {
    return (engine::Clock::UtcNow() - then).TotalMinutes();
}

}  // namespace

void TkAdUtils::ShowInterstitial(const std::string& place, std::function<void(bool)> onFinish) {
    // A refusal answers synchronously, before any event is logged or the overlay appears. Passing
    // here does not settle it, since the attempt checks again.
    if (!CheckInterPace() || ShouldDisableAds()) {
        if (onFinish) onFinish(false);
        return;
    }
    startInterstitial(place, place, std::move(onFinish));
}

void TkAdUtils::ShowInterstitialOpenGame(const std::string& place, std::function<void(bool)> onFinish) {
    if (ShouldDisableAds()) {
        if (onFinish) onFinish(false);
        return;
    }
    startInterstitial(place, kOpenGamePlace, std::move(onFinish));
}

void TkAdUtils::TryShowInterstitial(const std::string& place, std::function<void(bool)> onFinish) {
    engine::Scheduler::current().spawn(tryShowInterstitial(place, std::move(onFinish)));
}

// The gates run in order and the first that fails refuses: room count, quiet time after a rewarded
// ad, pace since the last close, then the start and first-open delays. It only reads the stamps,
// so asking does not use up a turn.
bool TkAdUtils::CheckInterPace() {
    DBHelper::GetGameData();
    const double now = MyUtils::GetCurrentTimeInSeconds();
    if (GamePlayerPrefs::GetInt(PREF_INTER_MIN_ROOM, 0) < DBHelper::GetConfigInt("inter_min_room", 3))
        return false;
    const int32_t rewardHide = DBHelper::GetConfigInt("reward_hide_inter", 0);
    // A value below 1 turns the quiet time off. With 90, an ad tracked 40 seconds ago refuses and
    // one tracked 90 seconds ago passes. A missing stamp reads as 0, which makes the elapsed time
    // equal to the current time.
    if (rewardHide >= 1) {
        const double sinceReward =
            now - GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, 0.0);
        SimpleLog::Log("check reward time", sinceReward, rewardHide);
        if (sinceReward < rewardHide) return false;
    }
    const int32_t pace = DBHelper::GetConfigInt("inter_pace", 60);
    // Turning the pace off also skips the start and first-open delays below.
    if (pace < 1) return true;
    if (now - GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, 0.0) < pace)
        return false;
    // These two are in minutes, unlike the seconds used above. With the defaults 2 and 3, 2.5
    // minutes after both moments passes the start delay but not the first-open one.
    const double sinceStart = minutesSince(GameTime::start_game_time());
    const double sinceFirstOpen = minutesSince(GameTime::GetInitTime());
    const int32_t delayStart = DBHelper::GetConfigInt("inter_delay_start", 2);
    const int32_t delayFirstOpen = DBHelper::GetConfigInt("inter_delay_first_open", 3);
    SimpleLog::Log("Check time pace", sinceStart, delayStart, sinceFirstOpen, delayFirstOpen);
    return sinceStart >= delayStart && sinceFirstOpen >= delayFirstOpen;
}

bool TkAdUtils::ShouldDisableAds() {
    // The remote switch comes first, so the system text is not parsed while it is off. An
    // unreadable level comes back as 0 and therefore disables nothing.
    if (MyFirebase::GetRemoteConfigInt(MyFirebase::DISABLE_INTER_SDK27, 0) < 1) return false;
    const int32_t level = GetAndroidSDKVersion();
    return level == 26 || level == 27;
}

int32_t TkAdUtils::GetAndroidSDKVersion() {
    const std::string& system = platform::deviceInfo().operatingSystem;
    const size_t at = system.find("API-");
    int32_t level = 0;
    bool read = false;
    // Both digits must lie inside the text: after "API-" at position p they sit at p + 4 and p +
    // 5. "API-27" gives 2 * 10 + 7 = 27, while "API-9" is too short and leaves 0.
    if (at != std::string::npos && at + 6 <= system.size()) {
        const char high = system[at + 4];
        const char low = system[at + 5];
        if (high >= '0' && high <= '9' && low >= '0' && low <= '9') {
            level = (high - '0') * 10 + (low - '0');
            read = true;
        }
    }
    if (read)
        engine::log::debug("OS: {} API level {}", system, level);
    else
        engine::log::debug("OS: {} has no API level", system);
    return level;
}

bool TkAdUtils::CheckShowAdEndGameWin() {
    // Each call counts and saves, whatever it returns, so call it once per win. With a segment
    // value of 3 it is true at counts 3, 6 and 9.
    const int32_t count = GamePlayerPrefs::GetInt(kEndGameWinCount, 0) + 1;
    GamePlayerPrefs::SetInt(kEndGameWinCount, count);
    GamePlayerPrefs::Save();
    const int32_t every = UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::end_game);
    // The lower bound is tested first, which keeps a value of 0 from reaching the modulo.
    return every >= 1 && count % every == 0;
}

bool TkAdUtils::CheckShowAdInterstitial(UserSegmentInterType type, const std::string& key) {
    const int32_t count = GamePlayerPrefs::GetInt(key, 0) + 1;
    GamePlayerPrefs::SetInt(key, count);
    GamePlayerPrefs::Save();
    // The count is already stored here, so the first call still moves the series on. With a value
    // of 1 the answers are false, true, true; with 2 they are false, true, false, true.
    if (count <= 1) return false;
    const int32_t every = UserSegmentUtils::GetAdSegmentInterValue(type);
    return every > 0 && count % every == 0;
}

void TkAdUtils::CheckApplicationResume() {
    const double now = MyUtils::GetCurrentTimeInSeconds();
    const double paused = GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_TIME_PAUSE_GAME, 0.0);
    const double closed = GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, 0.0);
    const int32_t finished = GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 1);
    SimpleLog::Log("Check pause game", now, paused, closed, finished);
    // A flag of 0 means an ad still owes its report, and the pause may belong to that ad. A flag
    // never stored reads as 1.
    if (finished == 0) return;
    const std::optional<SegmentConfig> config = UserSegmentUtils::GetUserSegmentCongfig();
    if (!config) return;
    // A value below 1 in any of the segment's three settings keeps the resume ad off; the pause
    // length is tested below.
    if (config->GetValue(UserSegmentInterType::pause_game) < 1 || config->time_inter_close < 1) return;
    const bool pausedLongEnough = config->time_inter_pause >= 1 && now - paused >= config->time_inter_pause;
    // Without this, a missing stamp would read as 0 and look like a very long time ago. With
    // limits of 30 and 60 seconds, now 1000, paused 960 and closed 900 pass: 40 >= 30 and 100 >=
    // 60.
    const bool stamped = closed > 0 && paused > 0;
    if (pausedLongEnough && stamped && now - closed >= config->time_inter_close)
        engine::Scheduler::current().spawn(showInterstitialResume());
}
