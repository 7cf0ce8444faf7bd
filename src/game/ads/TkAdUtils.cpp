// Rewarded ads with their retries, the remove-ads state and the ad stamps.
#include "game/ads/TkAdUtils.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/NumberFormat.h"
#include "game/ads/AdMediationMgr.h"
#include "game/ads/FavourManager.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/models/ChallengeQuestType.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"

namespace {

constexpr const char* kRemoveAdKey = "remove_ad";
constexpr const char* kRemoveAdsItem = "RemoveAds";

// One rewarded request, kept alive by the completion and the retry that may still answer it.
struct RewardedRequest {
    std::string placement;
    std::function<void(bool)> callback;
    AnalyticsValues ownLogData;
    AnalyticsValues* logData = &ownLogData;
    bool answered = false;
    // An ad is on screen for it (its report is awaited).
    bool displayed = false;
    // Set while the facade is asked: a completion that runs inside the call found no ad ready.
    bool asking = false;

    void answer(bool earned) {
        if (answered) return;
        answered = true;
        if (callback) callback(earned);
    }
    void logEvent(const char* eventName) const { TkGameLog::LogAdEvent(eventName, placement, logData); }
};

// The request not yet answered; it expires with the last completion or retry holding it.
std::weak_ptr<RewardedRequest>& pendingRequest() {
    static std::weak_ptr<RewardedRequest> pending;
    static const engine::ResetEntry reset("pending rewarded ad", engine::ResetStage::Instances,
                                          [] { pending.reset(); });
    return pending;
}

bool requestPending() {
    const std::shared_ptr<RewardedRequest> pending = pendingRequest().lock();
    return pending && !pending->answered;
}

void recordWatchedAd() {
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 1);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::WATCH_ADS, 1);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::WatchAds, 1);
}

// Asks the facade; true when an ad is on screen. A "no ad" completion runs inside the call and only logs.
bool askForAd(const std::shared_ptr<RewardedRequest>& request, std::function<void(bool)> completion) {
    request->asking = true;
    const bool shown = AdMediationMgr::ShowMdRewardVideo(request->placement, std::move(completion));
    request->asking = false;
    return shown;
}

// Ends a request the ad never answered, as not rewarded; nothing when it was answered meanwhile.
void endUnanswered(const std::shared_ptr<RewardedRequest>& request, const char* why) {
    if (!request || request->answered) return;
    engine::log::warn("Rewarded ad \"{}\" never reported back ({}): not rewarded", request->placement, why);
    PopupLoading::Hide();
    TkAdUtils::LogIntersFinish(1);
    request->logEvent(TkGameLogCode::ad_skip);
    request->answer(false);
}

// After `seconds` of real time the request, if still unanswered, ends as not rewarded.
void endUnansweredAfter(const std::shared_ptr<RewardedRequest>& request, double seconds, const char* why) {
    const auto alive = engine::Handle<TkAdUtils>::bound(TkAdUtils::getInstance());
    const std::weak_ptr<RewardedRequest> weak = request;
    engine::Scheduler::current().callDelayed(
        seconds, engine::TimeKind::Real, [weak, why] { endUnanswered(weak.lock(), why); },
        engine::DelayedCallOptions().ownedBy([alive] { return alive.get() != nullptr; }));
}

// What an attempt's completion does once the ad closed (or failed to display): the answer. A report after
// the request ended unanswered counts nothing.
void closed(const std::shared_ptr<RewardedRequest>& request, bool earned) {
    if (request->answered) return;
    if (earned) {
        request->logEvent(TkGameLogCode::ad_got_reward);
        recordWatchedAd();
    } else {
        request->logEvent(TkGameLogCode::ad_skip);
    }
    request->answer(earned);
}

// Attempt `attempt` (from 0) of `attempts`, after `delay` seconds of real time; after the last failed one
// the request ends with "Ad3" and false.
void retryRewarded(std::shared_ptr<RewardedRequest> request, int32_t attempt, int32_t attempts,
                   double delay) {
    if (attempt >= attempts) {
        PopupLoading::Hide();
        request->logData->set("internet", MyUtils::CheckInternet() ? 1 : 0);
        request->logEvent(TkGameLogCode::ad_fail);
        request->answer(false);
        TkAdUtils::LogIntersFinish(1);
        return;
    }
    TkGameLog::LogAdRetry(attempt + 1);
    TkAdUtils* owner = TkAdUtils::getInstance();
    const auto alive = engine::Handle<TkAdUtils>::bound(owner);
    engine::Scheduler::current().callDelayed(
        delay, engine::TimeKind::Real,
        [request, attempt, attempts, delay] {
            const bool shown = askForAd(request, [request](bool earned) {
                PopupLoading::Hide();
                if (request->asking) {
                    request->logEvent(TkGameLogCode::ad_skip);
                } else {
                    closed(request, earned);
                }
                TkAdUtils::LogIntersFinish(1);
                TkAdUtils::LogIntersCloseTime();
            });
            if (shown) {
                PopupLoading::Hide();
                request->displayed = true;
                endUnansweredAfter(request, TkAdUtils::kUnansweredSeconds, "timeout");
                return;
            }
            retryRewarded(request, attempt + 1, attempts, delay);
        },
        engine::DelayedCallOptions().ownedBy([alive] { return alive.get() != nullptr; }));
}

}  // namespace

TkAdUtils* TkAdUtils::getInstance() {
    return SingletonObject<TkAdUtils>::getInstance(kObjectName);
}

void TkAdUtils::ShowAds(const std::string& buttonName, std::function<void(bool)> callbackAction,
                        AnalyticsValues* customLogData) {
    if (requestPending()) {
        // A second tap while an ad is owed must not start a second ad.
        engine::log::warn("Rewarded ad \"{}\" refused: another one is pending", buttonName);
        if (callbackAction) callbackAction(false);
        return;
    }
    PopupLoading::Show("Loading");
    auto request = std::make_shared<RewardedRequest>();
    request->placement = buttonName;
    request->callback = std::move(callbackAction);
    if (customLogData != nullptr) request->logData = customLogData;
    const bool removeAds = CheckRemoveAds();
    request->logData->set("mediation", AdMediationMgr::GetMediationType());
    request->logData->set("remove_ad", removeAds);
    if (removeAds) {
        request->answer(true);
        PopupLoading::Hide();
        return;
    }

    pendingRequest() = request;
    request->logEvent(TkGameLogCode::ad_button_click);
    LogIntersCloseTime();
    LogIntersFinish(0);
    const bool shown = askForAd(request, [request](bool earned) {
        PopupLoading::Hide();
        LogIntersCloseTime();
        LogIntersFinish(1);
        if (request->asking) {
            request->logEvent(TkGameLogCode::ad_skip);
            return;
        }
        closed(request, earned);
    });
    if (shown) {
        request->displayed = true;
        endUnansweredAfter(request, kUnansweredSeconds, "timeout");
        return;
    }

    if (MyUtils::CheckInternet()) {
        const int32_t attempts = std::max(0, MyFirebase::GetRemoteConfigInt(MyFirebase::RETRY_AD_TIME, 1));
        const double delay = MyFirebase::GetRemoteConfigInt(MyFirebase::RETRY_AD_DELAY, 2);
        retryRewarded(request, 0, attempts, delay);
        return;
    }
    PopupLoading::Hide();
    PopupMessage::ShowNoInternet();
    LogIntersFinish(1);
    request->answer(false);
}

engine::Task<bool> TkAdUtils::ShowAdsAsync(const std::string& buttonName, AnalyticsValues* customLogData) {
    engine::CompletionSource<bool> answer;
    engine::Task<bool> result = answer.task();
    ShowAds(
        buttonName, [answer](bool earned) mutable { answer.setResult(earned); }, customLogData);
    return result;
}

void TkAdUtils::onApplicationPause(bool paused) {
    if (paused) return;
    if (const std::shared_ptr<RewardedRequest> pending = pendingRequest().lock();
        pending && !pending->answered && pending->displayed)
        endUnansweredAfter(pending, kForegroundGraceSeconds, "back in the foreground");
}

bool TkAdUtils::CheckRemoveAds() {
    return UserData::GetDataInt(kRemoveAdKey, 0) > 0 && DBHelper::GetShopBuy(kRemoveAdsItem) > 0;
}

void TkAdUtils::SetRemoveAds() {
    UserData::SetDataInt(kRemoveAdKey, 1);
}

void TkAdUtils::LogWatchRewardTime() {
    const double now = MyUtils::GetCurrentTimeInSeconds();
    GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, now);
    GamePlayerPrefs::Save();
    engine::log::debug("watch reward time: {}", engine::formatGeneral(now));
}

void TkAdUtils::LogIntersCloseTime() {
    const double now = MyUtils::GetCurrentTimeInSeconds();
    GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, now);
    GamePlayerPrefs::Save();
    engine::log::debug("inters close time: {}", engine::formatGeneral(now));
}

void TkAdUtils::LogPauseTime() {
    const double now = MyUtils::GetCurrentTimeInSeconds();
    GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_TIME_PAUSE_GAME, now);
    GamePlayerPrefs::Save();
    engine::log::debug("pause_time: {}", engine::formatGeneral(now));
}

void TkAdUtils::LogIntersFinish(int32_t value) {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, value);
    GamePlayerPrefs::Save();
}

bool TkAdUtils::CheckIntersAd() {
    return GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 1) == 0;
}

namespace {

// A tracked rewarded ad stamps its time and may move the VIP level.
const UpCallInstall notesRewardTime(TrackingCalls::RewardAdWatched, [] {
    TkAdUtils::LogWatchRewardTime();
    FavourManager::UpdateFavourStatus();
});

}  // namespace
