// Rewarded ads with their retries, the remove-ads state and the ad stamps.
#include "game/ads/TkAdUtils.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/NumberFormat.h"
#include "game/ads/AdMediationMgr.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/models/ChallengeQuestType.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"

namespace {

constexpr const char* kRemoveAdKey = "remove_ad";
constexpr const char* kRemoveAdsItem = "RemoveAds";

// One rewarded request, kept alive by the completions and the retries that still report to it.
struct RewardedRequest {
    std::string placement;
    std::function<void(bool)> callback;
    AnalyticsValues ownLogData;
    AnalyticsValues* logData = &ownLogData;

    void report(bool earned) const {
        if (callback) callback(earned);
    }
    void logEvent(const char* eventName) const { TkGameLog::LogAdEvent(eventName, placement, logData); }
};

void recordWatchedAd() {
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 1);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::WATCH_ADS, 1);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::WatchAds, 1);
}

// Attempt `attempt` (from 0) of `attempts`, after `delay` seconds of real time; after the last failed one
// the request ends with "Ad3" and false.
void retryRewarded(std::shared_ptr<RewardedRequest> request, int32_t attempt, int32_t attempts,
                   double delay) {
    if (attempt >= attempts) {
        PopupLoading::Hide();
        request->logData->set("internet", MyUtils::CheckInternet() ? 1 : 0);
        request->logEvent(TkGameLogCode::ad_fail);
        request->report(false);
        TkAdUtils::LogIntersFinish(1);
        return;
    }
    TkGameLog::LogAdRetry(attempt + 1);
    engine::Scheduler::current().callDelayed(
        delay, engine::TimeKind::Real, [request, attempt, attempts, delay] {
            const bool shown = AdMediationMgr::ShowMdRewardVideo(request->placement, [request](bool earned) {
                PopupLoading::Hide();
                request->logEvent(earned ? TkGameLogCode::ad_got_reward : TkGameLogCode::ad_skip);
                request->report(earned);
                TkAdUtils::LogIntersFinish(1);
                TkAdUtils::LogIntersCloseTime();
            });
            if (shown) {
                PopupLoading::Hide();
                return;
            }
            retryRewarded(request, attempt + 1, attempts, delay);
        });
}

}  // namespace

void TkAdUtils::ShowAds(const std::string& buttonName, std::function<void(bool)> callbackAction,
                        AnalyticsValues* customLogData) {
    PopupLoading::Show("Loading");
    auto request = std::make_shared<RewardedRequest>();
    request->placement = buttonName;
    request->callback = std::move(callbackAction);
    if (customLogData != nullptr) request->logData = customLogData;
    const bool removeAds = CheckRemoveAds();
    request->logData->set("mediation", AdMediationMgr::GetMediationType());
    request->logData->set("remove_ad", removeAds);
    if (removeAds) {
        request->report(true);
        PopupLoading::Hide();
        return;
    }

    request->logEvent(TkGameLogCode::ad_button_click);
    LogIntersCloseTime();
    LogIntersFinish(0);
    const bool shown = AdMediationMgr::ShowMdRewardVideo(buttonName, [request](bool earned) {
        PopupLoading::Hide();
        LogIntersCloseTime();
        LogIntersFinish(1);
        if (earned) {
            request->logEvent(TkGameLogCode::ad_got_reward);
            recordWatchedAd();
        } else {
            request->logEvent(TkGameLogCode::ad_skip);
        }
        request->report(earned);
    });
    if (shown) return;

    if (MyUtils::CheckInternet()) {
        const int32_t attempts = std::max(0, MyFirebase::GetRemoteConfigInt("retry_ad_time", 1));
        const double delay = MyFirebase::GetRemoteConfigFloat("retry_ad_delay", 2.0f);
        retryRewarded(request, 0, attempts, delay);
        return;
    }
    PopupLoading::Hide();
    PopupMessage::ShowNoInternet();
    LogIntersFinish(1);
    request->report(false);
}

engine::Task<bool> TkAdUtils::ShowAdsAsync(const std::string& buttonName, AnalyticsValues* customLogData) {
    engine::CompletionSource<bool> firstReport;
    engine::Task<bool> result = firstReport.task();
    ShowAds(
        buttonName, [firstReport](bool earned) mutable { firstReport.setResult(earned); }, customLogData);
    return result;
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
    engine::log::debug("inters close time: {}", engine::formatGeneral(now));
}

void TkAdUtils::LogIntersFinish(int32_t value) {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, value);
}

namespace {

const UpCallInstall notesRewardTime(TrackingCalls::RewardAdWatched, &TkAdUtils::LogWatchRewardTime);

}  // namespace
