// The shop's purchase flows: ordinary items and offers, daily deals, and chests opened once or ten times.
#include "game/screens/shop/ShopHelper.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/liveops/DBHelperPiggyBank.h"
#include "game/liveops/SeasonEventUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/server/ErrorMgr.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

using DataServices::API::Response::BaseRewardResponse;
using GameConstants::GameEvent;

namespace UI::Shop {

namespace {

using Self = engine::Handle<ShopHelper>;
using Reply = std::shared_ptr<BaseRewardResponse>;

// Runs the shop's purchases as coroutines. A click method spawns a flow, which logs the click,
// reads the item's status and, depending on the price unit, plays an ad, asks the store or asks
// for a ruby confirmation. Most flows end in a step that buys through OfflineLogic, while store
// purchases go through buyInStore and are granted by Purchaser. Flows carry their own copies of
// the item and status, so one reading of the price serves from confirmation to purchase. After a
// grant the money and item notifications are posted before the reward is shown.
std::string codeOf(const DBShopItem& item) {
    return item.name_code.value_or("");
}

std::string categoryOf(const DBShopItem& item) {
    return item.category.value_or("");
}

// Single openings of these three categories count for the chest quests. The ten-opening test below
// leaves out "Chest", so the two are not interchangeable.
bool isChestCategory(const std::string& category) {
    return category == "Chest" || category == "SpecialChest" || category == "HeroShard";
}

bool isTenOpeningCategory(const std::string& category) {
    return category == "SpecialChest" || category == "HeroShard";
}

std::string iapIdOf(const DBShopItem& item) {
    return item.data ? item.data->iap_id.value_or("") : std::string();
}

std::string iconOf(const DBShopItem& item) {
    return item.data ? item.data->icon.value_or("") : std::string();
}

// A missing reply counts as a refusal, so code that runs after this returned true can use the
// reply without a null check.
bool granted(const Reply& reply) {
    return reply && reply->success == 1;
}

// A price in rubies as the confirmation shows it: cut to a whole number; 0 for one that is none.
int32_t wholeRubies(float price) {
    // Casting a float outside the int32 range is undefined, so NaN, infinity, negatives and
    // anything from 2^31 up give 0 first. Otherwise the fraction is dropped: 4.99 becomes 4.
    if (!std::isfinite(price) || price < 0 || price >= 2147483648.0f) return 0;
    return static_cast<int32_t>(price);
}

// The sender is looked up from the handle at the moment of posting, since the flow may have been
// suspended for a long time since the click.
void postMoney(const Self& self) {
    engine::notifications().PostNotification(GameEvent::UPDATE_MONEY, self.get());
}

void postItem(const Self& self, const std::string& nameCode) {
    engine::notifications().PostNotification(GameEvent::EVENT_SHOP_UPDATE_ITEM, self.get(),
                                             engine::NotificationData{{"name_code", nameCode}});
}

void showMessage(const std::string& message) {
    PopupMessage::Show(message, "", "OK", nullptr, false);
}

void showBoughtDaily() {
    if (Toast* toast = Toast::getInstance())
        toast->showToast(LanguageUtils::GetLocalizeString(ShopHelper::kBoughtDailyCode,
                                                          ShopHelper::kBoughtDaily, LanguageCategory::Shop),
                         2, ToastType::Info);
}

// A store answer that is not a grant. A charge the store has not confirmed, or one whose grant did not
// commit, stays pending and is granted on its own later: the player is not asked to pay again.
void showStoreFailure(bool pending) {
    if (pending) {
        showMessage(LanguageUtils::GetLocalizeString(ShopHelper::kPurchasePendingCode,
                                                     ShopHelper::kPurchasePending, LanguageCategory::Shop));
    } else {
        showMessage(ShopHelper::kPurchaseFailed);
    }
}

void logPurchaseResult(const PurchaseResult& result) {
    SimpleLog::Log(fmt::format("PurchaseResult: success {}, message \"{}\", product {}, transaction {}",
                               result.success, result.message, result.productId, result.transactionId));
}

void trackRewardAds(const char* action, const std::string& nameCode) {
    // The parameters stay in a named local because the tracking call takes their address.
    const OrderedMap<std::string, std::string> extra{{"shop_item", nameCode}};
    const auto gameData = DBHelper::GetGameData();
    GameTracking::TrackRewardAds(gameData.get(), action, &extra);
}

// Coroutines take their arguments by value: a referenced temporary is gone before they run.
engine::Task<bool> watchAd(std::string nameCode) {
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync("shop_item_" + nameCode);
    const bool watched = co_await std::move(ad);
    co_return watched;
}

// The gold a pack's confirmation shows: the first row's `min` of its box; 0 for other categories.
int32_t confirmQuantity(const DBShopItem& item) {
    if (categoryOf(item) != "Gold") return 0;
    const auto rows = DBHelper::GetListGachaBox(item.box);
    // Both an empty box and a null first row give 0, so the confirmation still opens.
    return !rows.empty() && rows.front() ? rows.front()->min : 0;
}

engine::Task<bool> confirmRuby(DBShopItem item, ShopHelper::BuyItem buyItem, float price) {
    UI::Common::ConfirmItemData data;
    data.quantity = confirmQuantity(item);
    data.ruby = wholeRubies(price);
    data.bgColor = item.data ? item.data->bg_color : std::nullopt;
    engine::Task<bool> asked = PopupConfirmRuby::ShowAsync(std::move(buyItem), data);
    const bool confirmed = co_await std::move(asked);
    co_return confirmed;
}

// The event name of a granted purchase by its price unit; empty for units without one.
std::string priceUnitEvent(const std::string& prefix, const std::string& unit) {
    // The prefix is the item id given by the caller. A ten-pull of an item coded "X" paid in
    // rubies gives "10_X" followed by the chest_shop_ruby text, which keeps it apart from the
    // single opening's event.
    if (unit == "ad") return prefix + TkGameLogCode::chest_shop_ads;
    if (unit == "ruby") return prefix + TkGameLogCode::chest_shop_ruby;
    if (unit == "key_silver" || unit == "key_gold") return prefix + TkGameLogCode::chest_shop_key;
    return {};
}

// "chest_collect" (when `collect`), the price unit's event and "S2".
void logChestAnalytics(const DBShopItem& item, const std::string& itemId, bool collect,
                       const std::string& unit, float price, const std::string& priceUnit) {
    const AnalyticsParams customData{{"item_id", itemId}};
    if (collect) TkGameLog::LogEvent(TkGameLogCode::chest_collect, customData);
    // The unit picks the event's name, while price and priceUnit go only to LogShopBuyItem; the
    // two units are separate parameters because a ten-pull passes its alternative unit for the
    // first.
    const std::string event = priceUnitEvent(itemId, unit);
    if (!event.empty()) TkGameLog::LogEvent(event, customData);
    TkGameLog::LogShopBuyItem(&item, price, priceUnit);
}

// After a granted store purchase the grant has counted the purchase, reported the first one and applied the
// product's reward schedule; what remains is the flow's analytics.
void completeStorePurchase(const DBShopItem& item, bool isOffer, const ShopSaleStatus& status) {
    TkGameLog::LogShopBuyItem(&item, status.price, status.price_unit);
    if (isOffer)
        TkGameLog::LogOfferPurchase(codeOf(item));
    else
        TkGameLog::LogShopPurchase(codeOf(item));
}

engine::Task<OpenNextAction> showReward(Reply reply, bool showAllItem, std::string animChest) {
    // The reply must be a granted one, as its data is read without a check. Callers reach this
    // only after granted() or a non-null result from buyInStore.
    RewardShower shower(reply->data, true);
    shower.animChest = animChest;
    engine::Task<OpenNextAction> shown = shower.ShowReward(showAllItem, nullptr);
    const OpenNextAction action = co_await std::move(shown);
    co_return action;
}

// Returns the granted reply, or null when the store refused, the charge is pending or the grant
// failed. In those cases the player has already been told, so callers just stop on null. The flag
// decides whether the loading overlay is up while the store is asked or only from its answer on.
engine::Task<Reply> buyInStore(DBShopItem item, bool overlayWhileAsking) {
    const std::string iapId = iapIdOf(item);
    if (overlayWhileAsking) PopupLoading::Show("Loading");
    // Kept before the store is asked, so a replay of the charge grants what was offered. A card without a
    // product is refused by the store at once.
    if (!iapId.empty()) Purchaser::RecordIntent(iapId, item);
    engine::Task<PurchaseResult> asking = Purchaser::getInstance()->BuyProductAsync(iapId);
    const PurchaseResult result = co_await std::move(asking);
    logPurchaseResult(result);
    // From here the overlay is up in both modes, so each path below has to hide it once before it
    // returns or shows a message.
    if (!overlayWhileAsking) PopupLoading::Show("Loading");
    if (!result.success) {
        PopupLoading::Hide();
        showStoreFailure(result.message == Purchaser::kPending);
        co_return nullptr;
    }
    // The store's success is only the charge; the purchase counts as done for the callers once
    // this grant has committed.
    engine::Task<Reply> granting = Purchaser::CompleteShopPurchase(result, item);
    Reply reply = co_await std::move(granting);
    PopupLoading::Hide();
    if (!granted(reply)) {
        engine::log::warn("Shop: the store charged {} but its grant did not commit; it stays pending", iapId);
        // The charge has gone through at this point, so the player gets the pending message and
        // not the failed one.
        showStoreFailure(true);
        co_return nullptr;
    }
    co_return reply;
}

// A single card bought: the header and the card refresh, chest quests count, the reward shows, analytics log.
engine::Task<void> showBoughtCard(Self self, DBShopItem item, Reply reply, std::string priceUnit,
                                  float price) {
    const std::string code = codeOf(item);
    const std::string category = categoryOf(item);
    // Money and card refresh before the reward is awaited, so the header and the card are already
    // told of the purchase while the reward is on screen.
    postMoney(self);
    postItem(self, code);
    if (isChestCategory(category)) ShopHelper::RecordChestQuests(1);
    // Only "Chest" gets the chest animation and the collect event. A single "SpecialChest" opening
    // adds 1 to the quests above, but its reward is shown with showAllItem true, without a chest
    // icon, and logs no chest_collect.
    const bool chest = category == "Chest";
    engine::Task<OpenNextAction> shown = showReward(reply, !chest, chest ? iconOf(item) : std::string());
    co_await std::move(shown);
    logChestAnalytics(item, code, chest, priceUnit, price, priceUnit);
}

// Makes the purchase and sees it through to the closed reward; the result is true only if it was
// granted. It neither plays an ad nor asks for confirmation, so the caller must have done that,
// and watchAds tells OfflineLogic that an ad paid for it.
engine::Task<bool> buyShopItemStep(Self self, DBShopItem item, ShopSaleStatus status, bool watchAds) {
    const Reply reply = OfflineLogic::BuyShopItem(item, status, watchAds);
    // Hidden before the outcome is looked at, so a loading overlay covers neither the error nor
    // the reward.
    PopupLoading::Hide();
    if (!granted(reply)) {
        ErrorMgr::ShowError(reply);
        co_return false;
    }
    engine::Task<void> shown = showBoughtCard(self, item, reply, status.price_unit, status.price);
    co_await std::move(shown);
    co_return true;
}

engine::Task<bool> buyDailyStep(Self self, DBShopItem item, ShopDailyStatus status) {
    // Checked here as well as in buyDailyFlow because the public BuyShopItem overload for daily
    // deals comes straight to this step with a status of its caller's.
    if (!status.can_buy) {
        showBoughtDaily();
        co_return false;
    }
    const Reply reply = OfflineLogic::BuyShopDailyItem(item, status);
    PopupLoading::Hide();
    if (!granted(reply)) {
        ErrorMgr::ShowError(reply);
        co_return false;
    }
    engine::Task<void> shown = showBoughtCard(self, item, reply, status.price_unit, status.price);
    co_await std::move(shown);
    co_return true;
}

// Expects a status whose alternative price and unit are filled in, as openTenChestsFlow does
// before calling. The single-opening steps work from price and price_unit instead.
engine::Task<bool> buyTenStep(Self self, DBShopItem item, ShopSaleStatus status) {
    const Reply reply = OfflineLogic::Buy10ShopItem(item, status, false);
    PopupLoading::Hide();
    if (!granted(reply)) {
        ErrorMgr::ShowError(reply);
        co_return false;
    }
    const std::string code = codeOf(item);
    postMoney(self);
    postItem(self, code);
    // "Chest" cards are not opened ten at a time: no chest, quests or collect event for them.
    const bool chest = isTenOpeningCategory(categoryOf(item));
    if (chest) ShopHelper::RecordChestQuests(10);
    // The events go out before the reward is awaited here, while a single card logs them after its
    // reward has closed.
    logChestAnalytics(item, "10_" + code, chest, status.alt_price_unit, status.price, status.price_unit);
    // Ten-pulls pass showAllItem as false for every category; the category only decides whether
    // the chest icon is handed over for the animation.
    engine::Task<OpenNextAction> shown = showReward(reply, false, chest ? iconOf(item) : std::string());
    co_await std::move(shown);
    co_return true;
}

// The flow for ordinary items and offers. The price unit picks one of four ways to pay: an ad, the
// store, confirmed rubies, or a direct purchase for any other unit.
engine::Task<void> buyFlow(Self self, DBShopItem item, bool isOffer, ShopHelper::BuyItem buyItem) {
    const std::string code = codeOf(item);
    TkGameLog::LogShopItemClick(&item);
    const ShopSaleStatus status = ShopUtils::GetChestStatus(item);
    bool refreshAtEnd = true;
    // An available ad wins over the price: an item priced in rubies with ads_available set plays
    // the ad and never reaches the ruby confirmation.
    if (status.ads_available || status.price_unit == "ad") {
        engine::Task<bool> ad = watchAd(code);
        // An ad not watched to the end buys nothing, but the flow still goes on to the refresh at
        // its end.
        if (co_await std::move(ad)) {
            trackRewardAds("shop_ads", code);
            engine::Task<bool> buying = buyShopItemStep(self, item, status, true);
            co_await std::move(buying);
        }
    } else if (status.price_unit == "usd") {
        engine::Task<Reply> buying = buyInStore(item, true);
        const Reply reply = co_await std::move(buying);
        if (reply) {
            // A store purchase doesn't pass through showBoughtCard, so it posts both notifications
            // itself before the reward is shown.
            postItem(self, code);
            postMoney(self);
            if (categoryOf(item) == "PiggyBank") {
                ShopHelper::LogPiggyBankPurchase();
                // The card was refreshed right after the grant; clearing the flag leaves out the
                // second refresh after the reward for the piggy bank, and likewise for the
                // remove-ads item below.
                refreshAtEnd = false;
            }
            if (code == ShopHelper::kRemoveAds) {
                // The grant has switched the ads off with the purchase.
                TkGameLog::FirebaseLogEvent(TkGameLogCode::remove_ads_purchase_success, nullptr);
                showMessage(ShopHelper::kPurchaseSuccess);
                refreshAtEnd = false;
            }
            engine::Task<OpenNextAction> shown = showReward(reply, true, std::string());
            co_await std::move(shown);
            completeStorePurchase(item, isOffer, status);
            // Posted a second time now that the reward has closed; the first post came before it
            // was shown.
            postMoney(self);
            ScreenCalls::HomeChecksNotices.callIfAny();
        }
    } else if (status.price_unit == "ruby") {
        // The confirmation shows the price cut to a whole number, while the purchase below gets
        // the status with the price as it was read.
        engine::Task<bool> asked = confirmRuby(item, std::move(buyItem), status.price);
        if (co_await std::move(asked)) {
            SimpleLog::Log("Normal buy", code);
            engine::Task<bool> buying = buyShopItemStep(self, item, status, false);
            co_await std::move(buying);
        }
    } else {
        PopupLoading::Hide();
        SimpleLog::Log("Normal buy", code);
        engine::Task<bool> buying = buyShopItemStep(self, item, status, false);
        co_await std::move(buying);
    }
    // Reached also after a declined confirmation, an unwatched ad or a failed purchase, so the
    // card is redrawn from its current state whatever the outcome.
    if (refreshAtEnd) postItem(self, code);
}

engine::Task<void> buyDailyFlow(Self self, DBShopItem item) {
    const std::string code = codeOf(item);
    TkGameLog::LogShopItemClick(&item);
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(item);
    // Tested before the ad, so a player isn't made to watch one for a deal that was already
    // bought.
    if (!status.can_buy) {
        showBoughtDaily();
        co_return;
    }
    if (status.price_unit == "ad") {
        engine::Task<bool> ad = watchAd(code);
        if (co_await std::move(ad)) {
            trackRewardAds("shop_ads", code);
            engine::Task<bool> buying = buyDailyStep(self, item, status);
            co_await std::move(buying);
        }
    } else {
        // A deal is not confirmed, whatever it costs.
        if (status.price_unit != "free" && status.price_unit != "gold" && status.price_unit != "ruby")
            PopupLoading::Hide();
        SimpleLog::Log("Normal buy", code);
        engine::Task<bool> buying = buyDailyStep(self, item, status);
        co_await std::move(buying);
    }
    // The card refreshes after a refused purchase or an unwatched ad too; only the already-bought
    // exit above skips it.
    postItem(self, code);
}

// The flow for one chest. Unlike buyFlow it takes the ad only when the ad button was pressed, so a
// chest with an ad ready can still be bought at its price. It posts no final refresh either: the
// card is redrawn only after a grant.
engine::Task<void> openChestFlow(Self self, DBShopItem item, ShopHelper::BuyItem buyItem, bool clickAds) {
    const std::string code = codeOf(item);
    const ShopSaleStatus status = ShopUtils::GetChestStatus(item);
    TkGameLog::LogShopItemClick(&item);
    if (clickAds) {
        // The status is read afresh at the click, so an ad button still showing after its ad
        // became unavailable ends here without a message.
        if (!status.ads_available) co_return;
        engine::Task<bool> ad = watchAd(code);
        if (co_await std::move(ad)) {
            trackRewardAds("shop_chest", code);
            engine::Task<bool> buying = buyShopItemStep(self, item, status, true);
            co_await std::move(buying);
        }
        co_return;
    }
    if (status.price_unit == "usd") {
        // The store shows its own dialog; the overlay covers the grant only.
        engine::Task<Reply> buying = buyInStore(item, false);
        const Reply reply = co_await std::move(buying);
        if (!reply) co_return;
        postItem(self, code);
        postMoney(self);
        // Store purchases skip showBoughtCard, which counts the quests for other payments, so the
        // opening is counted here.
        if (isChestCategory(categoryOf(item))) ShopHelper::RecordChestQuests(1);
        engine::Task<OpenNextAction> shown = showReward(reply, true, std::string());
        co_await std::move(shown);
        completeStorePurchase(item, false, status);
        co_return;
    }
    if (status.price_unit == "ruby") {
        engine::Task<bool> asked = confirmRuby(item, std::move(buyItem), status.price);
        // Declining ends the flow before anything is bought or posted.
        if (!co_await std::move(asked)) co_return;
    } else {
        PopupLoading::Hide();
    }
    SimpleLog::Log("Normal buy", code);
    engine::Task<bool> buying = buyShopItemStep(self, item, status, false);
    co_await std::move(buying);
}

// The ten-opening counterpart of openChestFlow: the same ad and ruby handling, but priced by the
// alternative unit and finished by buyTenStep.
engine::Task<void> openTenChestsFlow(Self self, DBShopItem item, ShopHelper::BuyItem buyItem, bool clickAds) {
    const std::string code = codeOf(item);
    ShopSaleStatus status = ShopUtils::GetChestStatus(item);
    // Ten openings cost the row's alternate price, which the status of a plain or timed chest leaves out.
    const ShopItemData settings = item.data.value_or(ShopItemData{});
    // Both fields are overwritten from the row's settings before any use, since the branches
    // below, the confirmation and the purchase rely on them. A row without settings ends up with
    // an empty unit, which matches neither "usd" nor "ruby".
    status.alt_price_unit = settings.alt_price_unit.value_or("");
    status.alt_price = settings.alt_price;
    TkGameLog::LogShopItemClick(&item);
    if (clickAds) {
        if (!status.ads_available) co_return;
        engine::Task<bool> ad = watchAd(code);
        if (co_await std::move(ad)) {
            trackRewardAds("shop_chest", code);
            engine::Task<bool> buying = buyTenStep(self, item, status);
            co_await std::move(buying);
        }
        co_return;
    }
    if (status.alt_price_unit == "usd") {
        // No store product stands for ten openings: buying the single one would charge one opening and
        // count ten.
        engine::log::warn("Shop: {} has no store product for ten openings; nothing is bought", code);
        co_return;
    }
    if (status.alt_price_unit == "ruby") {
        // The confirmation shows the alternative price. With a price of 300 rubies and an
        // alternative of 2700, the player is asked for 2700.
        engine::Task<bool> asked = confirmRuby(item, std::move(buyItem), status.alt_price);
        if (!co_await std::move(asked)) co_return;
    } else {
        PopupLoading::Hide();
    }
    SimpleLog::Log("Normal buy", code);
    engine::Task<bool> buying = buyTenStep(self, item, status);
    co_await std::move(buying);
}

}  // namespace

// Item and buyItem are copied or moved into the flow's own frame, so the caller's row may go away
// while an ad, dialog or reward is open. The call doesn't wait for the purchase.
void ShopHelper::ClickBuy(const DBShopItem& item, bool isOffer, BuyItem buyItem) {
    engine::spawn(buyFlow(Self(this), item, isOffer, std::move(buyItem)));
}

// The offer flag and the buyItem are ignored: deals have no ruby confirmation to show the item in.
void ShopHelper::ClickBuyShopDaily(const DBShopItem& item, bool, BuyItem) {
    engine::spawn(buyDailyFlow(Self(this), item));
}

void ShopHelper::ClickOpenChest(const DBShopItem& item, BuyItem buyItem, bool clickAds) {
    engine::spawn(openChestFlow(Self(this), item, std::move(buyItem), clickAds));
}

void ShopHelper::ClickOpen10Chest(const DBShopItem& item, BuyItem buyItem, bool clickAds) {
    engine::spawn(openTenChestsFlow(Self(this), item, std::move(buyItem), clickAds));
}

// Starts at the purchase step, without the click log, ad or confirmation of the click methods. The
// references are copied into the coroutine as it is created, so they needn't outlive this call.
engine::Task<bool> ShopHelper::BuyShopItem(const DBShopItem& item, const ShopSaleStatus& status,
                                           bool watchAds) {
    return buyShopItemStep(Self(this), item, status, watchAds);
}

// The flag is ignored here; the daily step goes by the status alone and refuses when can_buy is
// false.
engine::Task<bool> ShopHelper::BuyShopItem(const DBShopItem& item, const ShopDailyStatus& status, bool) {
    return buyDailyStep(Self(this), item, status);
}

// The status must already carry the alternative price and unit, since this path doesn't fill them
// from the row as ClickOpen10Chest does.
engine::Task<bool> ShopHelper::Buy10ShopItem(const DBShopItem& item, const ShopSaleStatus& status) {
    return buyTenStep(Self(this), item, status);
}

void ShopHelper::UpdateMoney() {
    postMoney(Self(this));
}

void ShopHelper::UpdateItem(const std::string& nameCode) {
    postItem(Self(this), nameCode);
}

// Adds the same count to the four trackers: daily quests, weekly quests, achievements and the
// season event. The flows pass 1 for a single opening and 10 for a ten-pull, once per grant, so
// calling it again for the same purchase would count it twice.
void ShopHelper::RecordChestQuests(int32_t count) {
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, count);
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::OpenChest, count);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::OpenChest, count);
    SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType::OpenChest, count);
}

// Reports how far the piggy bank had filled, expressed as a reward amount between this level's and
// the next one's. It only reads the game data and sends one event; without game data it sends
// nothing.
void ShopHelper::LogPiggyBankPurchase() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const int32_t level = gameData->data->piggy_bank_level;
    const int32_t points = gameData->data->piggy_bank_point;
    const std::vector<int32_t> goals = PiggyBankConfig::GetPiggyPointGoal();
    // The level indexes the goals directly, so it has to lie from 0 to size - 1; with five goals,
    // level 5 is logged and left out.
    if (level < 0 || level >= static_cast<int32_t>(goals.size())) {
        engine::log::warn(
            "Shop: the piggy bank level {} has no goal in the level table; no piggy_buy_success", level);
        return;
    }
    const int32_t goal = goals[static_cast<size_t>(level)];
    // Level 0 has no reward of its own to start from, so its range begins at 0 and runs to the
    // reward of level 1.
    const int32_t min = level > 0 ? DBHelper::GetPiggyBankReward(level) : 0;
    const int32_t max = DBHelper::GetPiggyBankReward(level + 1);
    // A goal of no points is full at once.
    const float filled = goal > 0 ? static_cast<float>(points) / static_cast<float>(goal) : 1.0f;
    // Moves from min towards max by the filled share. With 50 of 200 points and rewards of 100 and
    // 300, filled is 0.25 and progress is 100 + 0.25 * 200 = 150. The share isn't capped, so
    // points beyond the goal give a progress above max.
    const float progress = static_cast<float>(min) + filled * static_cast<float>(max - min);
    // A value that can't be held in an int32 falls back to min, as casting it would be undefined.
    const int32_t whole =
        std::isfinite(progress) && std::fabs(progress) < 2147483648.0f ? static_cast<int32_t>(progress) : min;
    const AnalyticsParams data{{"level", std::to_string(level)},
                               {"progress", std::to_string(whole)},
                               {"min", std::to_string(min)},
                               {"max", std::to_string(max)}};
    TkGameLog::FirebaseLogEvent(TkGameLogCode::piggy_buy_success, data);
}

}  // namespace UI::Shop

namespace {

// These two namespace-scope objects register the shop's handlers with ScreenOpens during static
// initialisation, so other screens can sell items without including ShopHelper. The first adds a
// helper to the seller's object and returns it as a plain Component handle.
const UpCallInstall shopHelper(ScreenOpens::ShopHelper, [](engine::GameObject* seller) {
    return engine::Handle<engine::Component>(seller->addComponent<UI::Shop::ShopHelper>());
});
// Takes back the handle made by the installer above and buys through it as an ordinary item, not
// an offer, with no buyItem for the ruby confirmation.
const UpCallInstall shopHelperBuys(ScreenOpens::ShopHelperBuys,
                                   [](const engine::Handle<engine::Component>& helper,
                                      const DBShopItem& item) {
                                       // The cast gives null both when the component is gone and
                                       // when the handle holds some other type; in either case the
                                       // call buys nothing.
                                       if (auto* live = dynamic_cast<UI::Shop::ShopHelper*>(helper.get()))
                                           live->ClickBuy(item, false, std::nullopt);
                                   });

}  // namespace
