// The status checks of the home buttons down the right edge, the mail dot, the home offer, and the
// favour marks the favour manager asks for.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ads/DBHelperAdRewards.h"
#include "game/ads/FavourManager.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/core/UpCall.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ShopTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeUtils.h"
#include "game/home/SceneHome.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/liveops/DBHelperPiggyBank.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/liveops/MailUtils.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/modes/BossRaidUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/shop/PopupOffer.h"
#include "game/services/MyFirebase.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

using F = GameFeature;

// An empty handle is skipped, so a button that is absent or already destroyed needs no check at
// the call.
void showButton(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) live->setActive(shown);
}

void dotButton(const engine::Handle<engine::GameObject>& button, bool show) {
    MyUtils::ShowNoticeOnObject(button.get(), show, NoticeType::Notice);
}

bool unlocked(F feature) {
    return GameFeaturesUtils::IsUnlockedFeature(feature);
}

// Lets the favour manager refresh its marks without knowing the home scene; without the scene or
// its notices the request does nothing.
const UpCallInstall favourMarks(FavourManager::HomeChecksFavour, [] {
    SceneHome* home = SceneHome::Instance();
    if (HomeNotices* notices = home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr)
        notices->CheckFavour();
});

}  // namespace

// ---- the right-edge buttons ----

void HomeNotices::checkLiveButtons() {
    // This check sets the button's visibility itself. The unlock-gated buttons after it are first
    // shown or hidden, then their check, where there is one, sets the dot; those checks return at
    // once while the feature is locked.
    CheckStatusFeature_PiggyBank();
    showButton(btnGrowthFund, unlocked(F::GrowthFund));
    CheckStatusFeature_GrowthFund();
    showButton(btnDailyReward, unlocked(F::DailyReward));
    CheckStatusFeature_DailyReward();
    showButton(btnDailyEvent, unlocked(F::DailyEvent));
    CheckStatusFeature_DailyEvent();
    showButton(btnAdRewads, unlocked(F::AdRewards));
    CheckStatusFeature_AdRewards();
    showButton(btnRemoveAds, unlocked(F::RemoveAds));
    // The season buttons while a configured season event has not ended.
    const bool season = DBHelper::GetSeasonEventInfo() != nullptr &&
                        SeasonEventManager::CheckSeasonEvent() != SeasonEventStatus::End;
    // Both season buttons follow one flag. The event's status is asked only when season
    // information exists, and without it both are hidden.
    showButton(_BtnSeasonEvent, season);
    showButton(btnSeasonEventOffer, season);
    CheckStatusFeature_SeasonEvent();
    CheckStatusFeature_Login7Day();
    // The default is 0, so the button stays hidden unless the remote configuration holds a number
    // above 0.
    showButton(btnGiftCode, MyFirebase::GetRemoteConfigInt(MyFirebase::SHOW_BUTTON_GIFTCODE, 0) > 0);
    showButton(btnAdsRuby, HomeUtils::CanShowBtnRuby());
    showButton(btnMail, unlocked(F::Mail));
    // Uses the mail state already held, so refreshing the buttons doesn't start a mail load;
    // CheckMail does that.
    CheckStoredMail();
    CheckShowHomeOffer();
}

bool HomeNotices::CanShowBtnPiggyBank() const {
    if (!unlocked(F::PiggyBank)) return false;
    const auto gameData = DBHelper::GetGameData();
    // Missing game data counts as level 0, the first piggy bank level.
    const int32_t level = gameData && gameData->data ? gameData->data->piggy_bank_level : 0;
    const size_t levels = PiggyBankConfig::GetPiggyPointGoal().size();
    SimpleLog::Log("PiggyBank: level " + std::to_string(level) + " - list config: " + std::to_string(levels));
    // The level is an index into the goals: with five goals, levels 0 to 4 can show the button and
    // 5 hides it. The shop must also list at least one piggy bank item.
    return level >= 0 && static_cast<size_t>(level) < levels &&
           !DBHelper::GetListShopItemsByCategory("PiggyBank").empty();
}

void HomeNotices::CheckStatusFeature_PiggyBank() {
    if (!unlocked(F::PiggyBank)) return;
    if (!CanShowBtnPiggyBank()) {
        showButton(btnPiggyBank, false);
        return;
    }
    // Runs before CanGetPiggyBank is asked, so the dot reflects the state that the purchase check
    // leaves.
    DBHelper::CheckPiggyBankPurchase();
    showButton(btnPiggyBank, true);
    dotButton(btnPiggyBank, DBHelper::CanGetPiggyBank());
}

void HomeNotices::CheckStatusFeature_GrowthFund() {
    if (!unlocked(F::GrowthFund)) return;
    dotButton(btnGrowthFund, GrowthFundUtils::ShouldShowGrowthNoti());
}

void HomeNotices::CheckStatusFeature_DailyReward() {
    if (!unlocked(F::DailyReward)) return;
    // The result isn't used here. The new-day check must run before the next line asks for
    // unclaimed rewards.
    DBHelper::IsNewDailyReward();
    dotButton(btnDailyReward, DBHelper::HasDailyRewardUnclaimed());
}

void HomeNotices::CheckStatusFeature_DailyEvent() {
    if (!unlocked(F::DailyEvent)) return;
    // Both time checks run before either mode is asked whether it can be played. Inside the
    // condition below, the raid's check would be skipped whenever the gold mine is playable,
    // because || stops at the first true.
    GoldMineUtils::CheckGoldMineTime();
    BossRaidUtils::CheckBossRaidTime();
    dotButton(btnDailyEvent, GoldMineUtils::CanPlayGoldMine() || BossRaidUtils::CanPlayBossRaid());
}

void HomeNotices::CheckStatusFeature_AdRewards() {
    if (!unlocked(F::AdRewards)) return;
    // As with the daily reward, the new-day check comes first and its result isn't used.
    DBHelper::IsNewDailyAdRewards();
    dotButton(btnAdRewads, DBHelper::CanShowAdRewardsNoti());
}

void HomeNotices::CheckStatusFeature_SeasonEvent() {
    // The gate here is the season information, not a feature unlock as in the neighbouring checks.
    if (DBHelper::GetSeasonEventInfo() == nullptr) return;
    DBHelper::CheckDailyLoginSeasonEvent();
    dotButton(_BtnSeasonEvent,
              DBHelper::HasSeasonEventSpinToken() || DBHelper::HasUnclaimedSeasonEventQuest());
}

void HomeNotices::CheckStatusFeature_Login7Day() {
    if (!unlocked(F::Login7Day)) return;
    const SceneHome* scene = home.get();
    // Nothing is read while a counted popup is open or the scene is gone.
    if (scene == nullptr || scene->GetPopupCount() > 0) return;
    // Read only: the day is counted and its popup opened by the forced-popup check.
    static_cast<void>(DBHelper::GetCurrentLogin7DaysRewardDay());
}

// ---- the mail dot ----

void HomeNotices::CheckMail() {
    // The dot is cleared before loading and set again only when the load's callback runs, so a
    // failed load that never calls back leaves it off.
    dotButton(btnMail, false);
    // The callback may run after this component is gone, so it captures a copy of the handle
    // instead of this. If the button has been destroyed by then, the handle gives null and nothing
    // is touched.
    const engine::Handle<engine::GameObject> button = btnMail;
    MailUtils::LoadMail([button] {
        if (engine::GameObject* live = button.get())
            MyUtils::ShowNoticeOnObject(live, MailUtils::ShouldNoticeMail(), NoticeType::Notice);
    });
}

void HomeNotices::CheckStoredMail() {
    dotButton(btnMail, MailUtils::ShouldNoticeMail());
}

// ---- the home offer ----

void HomeNotices::CheckShowHomeOffer() {
    // Hidden first, so the early return below leaves the button off.
    showButton(btnHomeOffer, false);
    const auto gameData = DBHelper::GetGameData();
    const int32_t level = gameData ? gameData->level : 0;
    // Both tests must pass. With the default of 4, level 3 keeps the offer hidden and level 4
    // allows it, as long as it can still be bought; missing game data counts as level 0.
    if (level < DBHelper::GetConfigInt("unlock_home_offer_level", 4) || !IsShowHomeOfferItem(kHomeOfferName))
        return;
    showButton(btnHomeOffer, true);
    // The counter rises only when the popup really opened, so a failed attempt is tried again at
    // the next check. After one success the popup no longer opens from here, while the button
    // stays.
    if (autoShowHomeOffer < 1 && ShowHomeOffer(std::string(kHomeOfferName))) ++autoShowHomeOffer;
}

bool HomeNotices::IsShowHomeOfferItem(const std::string& namecode) {
    const std::shared_ptr<DBShopItem> row = DBHelper::GetShopByNameCode(namecode);
    // With max_buy 1, a count of 0 keeps the offer and a count of 1 ends it. An unknown name or a
    // row without data gives false.
    return row != nullptr && row->data && DBHelper::GetShopBuy(namecode) < row->data->max_buy;
}

bool HomeNotices::ShowHomeOffer(const std::string& name) {
    const std::shared_ptr<DBShopItem> row = DBHelper::GetShopByNameCode(name);
    return row != nullptr && ShowHomeOffer(row);
}

bool HomeNotices::ShowHomeOffer(const std::shared_ptr<DBShopItem>& dbShop) {
    // Only rows of the home offer category may open this popup; another shop item is refused even
    // when it exists. False also reports that no popup was available, which the automatic opening
    // relies on to try again.
    if (!dbShop || dbShop->category != kHomeOfferCategory) return false;
    PopupOffer* popup = PopupOffer::getInstance();
    if (popup == nullptr) return false;
    popup->Show(dbShop);
    return true;
}
