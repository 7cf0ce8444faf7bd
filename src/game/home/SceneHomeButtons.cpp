// The home screen's buttons of the live features: each guard, popup and click event.
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/MyUtilsDevice.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/SceneHome.h"
#include "game/home/mail/PopupMailbox.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/liveops/DBHelperPiggyBank.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestNotices.h"
#include "game/screens/account/PopupGiftCode.h"
#include "game/screens/ads/PopupAdRewards.h"
#include "game/screens/ads/PopupFavour.h"
#include "game/screens/ads/PopupHomeAdsRuby.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/screens/modes/PopupDailyEvent.h"
#include "game/screens/modes/minievents/PopupSpecialEvent.h"
#include "game/screens/quests/PopupChallenge7Days.h"
#include "game/screens/quests/PopupDailyQuest.h"
#include "game/screens/shop/PopupPurchaseRemoveAd.h"
#include "game/server/InternetHelper.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/startup/ApplicationManager.h"
#include "game/ui/OnlineOnlyCaption.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"

namespace {

using F = GameFeature;

// This caption goes to PopupLoading::Show while a server-time request runs. Each request callback
// calls PopupLoading::Hide as its first step, before any early return, so the busy popup goes away
// on success, on failure and when home is gone.
constexpr const char* kLoading = "Loading";
// Gold paid for one held token once the season is over: 7 tokens become 7 * 1000 = 7000 gold.
constexpr int32_t kGoldPerSeasonToken = 1000;
// With no season event configured, the coming-soon message names this event.
constexpr const char* kUnnamedEvent = "New event";

// Why a feature on the server's clock does not open without it: the text's code and its English.
struct ClockReason {
    // The code is the first argument of OnlineOnlyCaption::ShowWhy and the English text the
    // second. Both point at string literals, which live for the whole program, so a callback that
    // arrives much later can still read them.
    const char* code;
    const char* english;
};
constexpr ClockReason kBeginnerChallengeClock{
    "server_clock_beginner_challenge",
    "The 7-day challenge counts its days on the game server's clock. Connect to the internet to open it."};
constexpr ClockReason kSpecialEventClock{
    "server_clock_special_event",
    "Events run on the game server's clock. Connect to the internet to open them."};
constexpr ClockReason kSeasonEventClock{
    "server_clock_season_event",
    "The season event runs on the game server's clock. Connect to the internet to open it."};
constexpr ClockReason kSeasonOfferClock{
    "server_clock_season_offer",
    "Season offers run on the game server's clock. Connect to the internet to open them."};

// Without a Toast instance the text is dropped and the caller goes on as usual.
void infoToast(const std::string& text, float seconds) {
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, seconds, ToastType::Info);
}

// Opens any popup class that has a static getInstance() and a Show() that can be called without
// arguments. A null instance means nothing opens. The piggy bank popup is called directly instead,
// because its Show is given two flags.
template <class P>
void show() {
    if (P* popup = P::getInstance()) popup->Show();
}

// The null second argument means the event carries no parameters; clicks that need some call
// TkGameLog themselves.
void logClick(const char* event) {
    TkGameLog::FirebaseLogEvent(event, nullptr);
}

// The lookup is done anew on each call and may give null, so callers test the result before they
// use it.
HomeNotices* noticesOf(SceneHome& home) {
    return home.gameObject().getComponent<HomeNotices>();
}

const char* statusName(SeasonEventStatus status) {
    switch (status) {
        case SeasonEventStatus::ComingSoon:
            return "ComingSoon";
        case SeasonEventStatus::Available:
            return "Available";
        case SeasonEventStatus::End:
            return "End";
    }
    // Reached only by a value outside the three named states; it keeps a return on every path.
    return "ComingSoon";
}

// The piggy bank's open count: a full bank moves to its next level once it has been opened from home
// more than default_piggy_delay times, and its button is refreshed then.
void piggyDelayStep(SceneHome& home) {
    // A bank that cannot be collected neither counts the opening nor moves on, so only openings of
    // a full bank add to the stored count.
    if (!DBHelper::CanGetPiggyBank()) return;
    const int32_t openings = GamePlayerPrefs::GetInt(PiggyBankConfig::PIGGY_DELAY, 0);
    // The stored count is compared before it is raised. With a limit of 3, for example, openings
    // one to four read 0 to 3 and store 1 to 4, and the fifth reads 4, which is above 3, and
    // upgrades the bank.
    if (openings > PiggyBankConfig::default_piggy_delay) {
        DBHelper::UpgradePiggyBank();
        if (HomeNotices* notices = noticesOf(home)) notices->CheckStatusFeature_PiggyBank();
    } else {
        GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, openings + 1);
    }
}

// The held season tokens become gold once the season is over; a second pass finds none.
void refundSeasonTokens() {
    const auto gameData = DBHelper::GetGameData();
    // Each level of the record can be null, so the whole chain is tested before the tokens are
    // read; with any part absent there is nothing to refund.
    if (!gameData || !gameData->data || !gameData->data->season_event_data) return;
    const int32_t tokens = gameData->data->season_event_data->season_event_token;
    // The tokens are copied out, set to 0 and saved before the gold is added. A repeated call
    // therefore reads 0 and pays nothing, which is what makes the refund happen once. Keep this
    // order.
    gameData->data->season_event_data->season_event_token = 0;
    DBHelper::SaveGameData(gameData, false);
    // The cast comes before the multiplication so the product is a double: 3,000,000 tokens give
    // 3,000,000,000 gold, which would not fit in an int32_t.
    if (tokens > 0)
        DBHelper::IncreaseGold(gameData, static_cast<double>(tokens) * kGoldPerSeasonToken,
                               "refund_season_event_end");
}

}  // namespace

// `open` is a pointer to a member function, so one routine serves several features. The two text
// pointers are captured as they are, not copied, and must stay valid until the server replies;
// string literals meet that.
void SceneHome::openOnServerClock(void (SceneHome::*open)(), const char* reasonCode, const char* reason) {
    // With a synced clock the feature opens within this call, with no busy popup and no request.
    if (MyTimeManager::getInstance()->m_IsSyncTimeWithServer) {
        (this->*open)();
        return;
    }
    // An offline device gets the reason at once, without a request that could not succeed.
    if (!MyUtils::CheckInternet()) {
        OnlineOnlyCaption::ShowWhy(reasonCode, reason);
        return;
    }
    PopupLoading::Show(kLoading);
    // The reply may come after the player has left home. The handle then gives null and the
    // callback stops, where a captured `this` would point at a destroyed object.
    const engine::Handle<SceneHome> self(this);
    MyTimeManager::getInstance()->LoadServerTime([self, open, reasonCode, reason](bool ok, engine::DateTime) {
        // Hidden before the check for home, so the busy popup does not stay up when the scene has
        // gone.
        PopupLoading::Hide();
        SceneHome* home = self.get();
        if (home == nullptr) return;
        // Opened only once the clock reads synced, so a sync that reports success without it cannot loop.
        if (ok && MyTimeManager::getInstance()->m_IsSyncTimeWithServer)
            (home->*open)();
        else
            OnlineOnlyCaption::ShowWhy(reasonCode, reason);
    });
}

void SceneHome::ClickBattlePass() {
    if (!InternetHelper::CanPlayWithNoInternet("bp_require_internet")) {
        PopupMessage::ShowNoInternet();
        return;
    }
    const int32_t season = BattlePassUtils::GetRunningSeason().second;
    // Stays empty when no season row matches or the matching row has no name code; the click is
    // logged either way.
    std::string nameCode;
    for (const auto& row : DBHelper::GetList<DBBattlePassSeason>())
        if (row && row->season == season) {
            nameCode = row->name_code.value_or("");
            break;
        }
    // The pass is checked and reset before its popup shows, so the popup opens on the state that
    // step leaves behind.
    if (BattlePassUtils::IsSeasonRunning(season)) {
        BattlePassUtils::CheckAndResetBattlePass();
        show<PopupBattlePass>();
    } else {
        infoToast("Battle Pass Ended", 1.0f);
    }
    // Logged for a running season and for an ended one, but not when the connection rule refused
    // the tap. The level is read here, after any reset above.
    TkGameLog::FirebaseLogEvent(
        "battle_pass_click_home",
        AnalyticsParams{{"name_code", nameCode},
                        {"level", std::to_string(BattlePassUtils::GetCurrentBPLevel())},
                        {"season_id", std::to_string(season)}});
}

// The delay step comes first, so when this tap moves the bank to its next level the popup opens
// after the change.
void SceneHome::OnClickPiggyBank() {
    if (!GameFeaturesUtils::IsUnlockedFeature(F::PiggyBank)) return;
    piggyDelayStep(*this);
    if (PopupPiggyBank* popup = PopupPiggyBank::getInstance()) popup->Show(true, false);
}

// Differs from OnClickPiggyBank in its guard, which asks whether the bank can be collected rather
// than whether the feature is unlocked, and in the first flag given to Show. Both share the same
// opening count.
void SceneHome::HomeOpenPiggyBank() {
    if (!DBHelper::CanGetPiggyBank()) return;
    piggyDelayStep(*this);
    if (PopupPiggyBank* popup = PopupPiggyBank::getInstance()) popup->Show(false, false);
}

// A tap on the locked feature does nothing and logs nothing, so the event counts only taps that
// got past the guard.
void SceneHome::OnClickGrowthFund() {
    if (!GameFeaturesUtils::IsUnlockedFeature(F::GrowthFund)) return;
    PopupGrowthFund::ShowPopupGrowth();
    logClick("growth_fund_click_home");
}

void SceneHome::OnClickDailyReward() {
    if (!GameFeaturesUtils::IsUnlockedFeature(F::DailyReward)) return;
    show<PopupDailyReward>();
    TkGameLog::FirebaseLogEvent(
        "daily_reward_click_home",
        AnalyticsParams{{"day", std::to_string(DBHelper::GetCurrentDailyRewardDay())}});
}

// Unlike the features that ignore a locked tap, this one tells the player what unlocks it.
void SceneHome::OnClickPatrol() {
    if (PatrolUtils::IsUnlockPatrol())
        show<PopupPatrol>();
    else
        infoToast("Unlock at Normal 1 - 10", 2.0f);
}

void SceneHome::OnClickDailyEvent() {
    if (!GameFeaturesUtils::IsUnlockedFeature(F::DailyEvent)) return;
    show<PopupDailyEvent>();
    logClick("daily_event_click_home");
}

// Every online tap asks for the server time, even when the clock was synced before, and the event
// state is read only after the reply. _AllowShowPopup is set to true only when the spin popup is
// the answer; the offline, coming-soon and over answers set it to false.
void SceneHome::OnclickSeasonEventBtn() {
    if (!MyUtils::CheckInternet()) {
        OnlineOnlyCaption::ShowWhy(kSeasonEventClock.code, kSeasonEventClock.english);
        TkGameLog::LogEvent("click_btn_season_event", AnalyticsParams{{"status", "NoInternet"}});
        _AllowShowPopup = false;
        return;
    }
    PopupLoading::Show(kLoading);
    const engine::Handle<SceneHome> self(this);
    ApplicationManager::LoadServerTime([self](bool ok, engine::DateTime /*now*/) {
        PopupLoading::Hide();
        SceneHome* home = self.get();
        if (home == nullptr) return;
        if (!ok) {
            // Without the server time the event state cannot be judged, so a spin popup that is
            // already there is hidden before the reason shows.
            if (PopupSeasonEventSpin* spin = PopupSeasonEventSpin::Instance()) spin->Hide();
            OnlineOnlyCaption::ShowWhy(kSeasonEventClock.code, kSeasonEventClock.english);
            return;
        }
        const auto info = DBHelper::GetSeasonEventInfo();
        // The name goes into the messages and falls back to a general one; the code goes only into
        // the log and falls back to empty text.
        const std::string name = info && info->_EventName ? *info->_EventName : std::string(kUnnamedEvent);
        const std::string code = info && info->_EventCode ? *info->_EventCode : std::string();
        // CheckSeasonEvent is asked only when an event is configured; with none the state counts
        // as coming soon.
        const SeasonEventStatus status =
            info ? SeasonEventManager::CheckSeasonEvent() : SeasonEventStatus::ComingSoon;
        switch (status) {
            case SeasonEventStatus::ComingSoon: {
                const std::string start =
                    info && info->_StartDate ? info->_StartDate->ToSqlText() : std::string();
                PopupMessage::Show("The " + name + " Event will start at " + start + ".",
                                   name + " is coming soon", "OK", nullptr, false);
                TkGameLog::FirebaseLogEvent("season_event_click_home",
                                            AnalyticsParams{{"event_code", code}, {"status", "ComingSoon"}});
                home->_AllowShowPopup = false;
                return;
            }
            case SeasonEventStatus::Available:
                show<PopupSeasonEventSpin>();
                home->_AllowShowPopup = true;
                return;
            case SeasonEventStatus::End:
                PopupMessage::Show("More events are coming in the future!", name + " event is over", "OK",
                                   nullptr, false);
                // The refund runs on every tap in this state, but after the first one the token
                // count is 0 and no gold is added.
                refundSeasonTokens();
                TkGameLog::FirebaseLogEvent("season_event_click_home",
                                            AnalyticsParams{{"event_code", code}, {"status", "End"}});
                home->_AllowShowPopup = false;
                return;
        }
    });
}

void SceneHome::OpenSeasonEventStoryMode() {
    _ShowableEventStory = true;
    OnclickSeasonEventBtn();
}

void SceneHome::OnClickSeasonEventOffer() {
    // No season event configured: there is no offer to open.
    const auto info = DBHelper::GetSeasonEventInfo();
    // This test also makes the later reads through `info` valid, so it must stay ahead of the log
    // call.
    if (!info) return;
    if (!MyUtils::CheckInternet()) {
        OnlineOnlyCaption::ShowWhy(kSeasonOfferClock.code, kSeasonOfferClock.english);
        _AllowShowPopup = false;
        return;
    }
    // Logged before the server time is requested, so the status in the event is the one known at
    // the tap. The callback asks again and may get another answer.
    TkGameLog::FirebaseLogEvent(
        "season_event_click_offer",
        AnalyticsParams{{"event_code", info->_EventCode.value_or("")},
                        {"status", statusName(SeasonEventManager::CheckSeasonEvent())}});
    PopupLoading::Show(kLoading);
    // The callback captures nothing and uses only static calls, so it does not depend on home
    // still being there. When the sync fails or the event is not available, the busy popup just
    // closes.
    ApplicationManager::LoadServerTime([](bool ok, engine::DateTime /*now*/) {
        PopupLoading::Hide();
        if (ok && SeasonEventManager::CheckSeasonEvent() == SeasonEventStatus::Available)
            PopupSeasonEventOffer::ShowSeasonEventOffer();
    });
}

void SceneHome::OnClickAdRewards() {
    if (!GameFeaturesUtils::IsUnlockedFeature(F::AdRewards)) return;
    logClick("ad_rewards_click_home");
    show<PopupAdRewards>();
}

// No unlock check here, so each tap is logged.
void SceneHome::OnClickRemoveAds() {
    logClick("remove_ads_click_home");
    show<PopupPurchaseRemoveAd>();
}

void SceneHome::OnClickBeginerChallenge() {
    openOnServerClock(&SceneHome::openBeginnerChallengeNow, kBeginnerChallengeClock.code,
                      kBeginnerChallengeClock.english);
}

// Reached through openOnServerClock once the clock reads synced, because the challenge days are
// counted on server time. Calling it directly would skip that check.
void SceneHome::openBeginnerChallengeNow() {
    if (DBHelper::IsInChallenge7Days()) {
        if (HomeNotices* notices = noticesOf(*this)) notices->CheckStatusFeature_BeginnerChallenge();
        show<PopupChallenge7Days>();
        logClick("challenge7_click_home");
    } else {
        // The level comes from the configuration, so a configured 5 reads "Unlock at level 5".
        infoToast(
            "Unlock at level " + std::to_string(DBHelper::GetConfigInt("level_unlock_beginner_challenge", 1)),
            2.0f);
    }
}

void SceneHome::OnClickSpecialEvent() {
    openOnServerClock(&SceneHome::openSpecialEventNow, kSpecialEventClock.code, kSpecialEventClock.english);
}

// The synced clock is the only condition; the button status is refreshed before the popup shows.
void SceneHome::openSpecialEventNow() {
    if (HomeNotices* notices = noticesOf(*this)) notices->CheckStatusFeature_SpecialEvent();
    show<PopupSpecialEvent>();
}

void SceneHome::OnClickOpenFavour() {
    if (GameFeaturesUtils::IsUnlockedFeature(F::Favour)) show<PopupFavour>();
}

// This button and the gift code, ruby and mail ones below have no guard and log no click of their
// own.
void SceneHome::OnClickDailyQuest() {
    show<PopupDailyQuest>();
}

void SceneHome::ShowPopupGiftCode() {
    show<PopupGiftCode>();
}

void SceneHome::ShowPopupRubyAds() {
    show<PopupHomeAdsRuby>();
}

void SceneHome::ClickMail() {
    show<PopupMailbox>();
}
