// Typed events of the shop, offers, the in-run merchant and stamina, and the purchase-reward grant of the
// store purchases they report.
#include "game/database/records/RuleRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TkGameLogEvents.h"
#include "game/services/TrackingCalls.h"

using tkgamelog::Present;
using tkgamelog::Send;
using tkgamelog::Text;

namespace {

// Builds the named events for shop, offer, merchant and stamina actions, and starts the reward
// grant for paid purchases. The four offer events share one payload shape through logOffer and
// differ only in event name; most events leave through Send, while BuyStamina uses BaseLog because
// it passes two extra flags. A pointer is checked with Present before it is read, and a failed
// check ends the call with no event. LogPurchaseEvent and BuyStamina also reach the
// PurchaseRewarded slot, so calling them affects the game and not just the log.
void logOffer(const char* eventName, const std::string& offerNameCode) {
    Send(eventName, AnalyticsValues{{"offer_id", offerNameCode}});
}

void logBuyItem(const DBShopItem& item, float price, const std::string& priceUnit) {
    Send(TkGameLogCode::shop_buy_item, AnalyticsValues{{"item_id", Text(item.name_code)},
                                                       {"item_price", price},
                                                       {"price_unit", priceUnit},
                                                       {"box", Text(item.box)}});
}

}  // namespace

void TkGameLog::ClickOffer(const std::string& offerNameCode) {
    logOffer(TkGameLogCode::click_offer, offerNameCode);
}

void TkGameLog::ClickBtnShop() {
    Send(TkGameLogCode::click_shop, AnalyticsValues{});
}

void TkGameLog::LogOfferShow(const std::string& offerNameCode) {
    logOffer(TkGameLogCode::show_offer, offerNameCode);
}

void TkGameLog::LogOfferPurchase(const std::string& offerNameCode) {
    logOffer(TkGameLogCode::purchase_offer, offerNameCode);
}

void TkGameLog::LogShowShop() {
    Send(TkGameLogCode::scene_shop, nullptr);
}

void TkGameLog::LogShopItemClick(const DBShopItem* item) {
    if (!Present(item, "LogShopItemClick", "shop item")) return;
    // The item's data may be unset, so it is turned into a plain pointer, null when unset, that
    // Present can check like the item itself. Without this the price read below would dereference
    // nothing.
    if (!Present(item->data ? &*item->data : nullptr, "LogShopItemClick", "shop item data")) return;
    Send(TkGameLogCode::shop_item_click,
         AnalyticsValues{{"item_id", Text(item->name_code)}, {"item_price", item->data->price}});
}

// Price and unit come from the caller and not from item->data, so an item without data can still
// be logged here, unlike in LogShopItemClick.
void TkGameLog::LogShopBuyItem(const DBShopItem* item, float price, const std::string& priceUnit) {
    if (!Present(item, "LogShopBuyItem", "shop item")) return;
    logBuyItem(*item, price, priceUnit);
}

void TkGameLog::LogShopPurchase(const std::string& offerNameCode) {
    logOffer(TkGameLogCode::shop_purchase_item, offerNameCode);
}

void TkGameLog::LogPurchaseEvent(const std::string&, const AnalyticsValues*,
                                 const PurchaseItemData* purchase) {
    if (!Present(purchase, "LogPurchaseEvent", "purchase")) return;
    // No event is sent from here: the first two parameters are ignored and the call only passes
    // the product id on. Each call triggers the slot once more, so call it once per purchase.
    TrackingCalls::PurchaseRewarded.callIfAny(purchase->iap_id);
}

void TkGameLog::LogMerchantBuy(const std::string& itemType, const std::string& itemId,
                               const std::string& priceUnit, int32_t rarity, int32_t count, int32_t price) {
    Send(TkGameLogCode::merchant_buy, AnalyticsValues{{"merchant_type", itemType},
                                                      {"merchant_id", itemId},
                                                      {"price_unit", priceUnit},
                                                      {"rarity", rarity},
                                                      {"amount", count},
                                                      {"price", price}});
}

void TkGameLog::ShowStaminaPopup(const std::string& location) {
    Send(TkGameLogCode::stamina_show, AnalyticsValues{{"location", location}});
}

void TkGameLog::BuyStamina(const std::string& type, const PurchaseItemData* purchase) {
    const bool paid = type == "usd";
    // A purchase is required only for "usd"; for other types it is never read and may be null. A
    // paid call without one stops here, before both the event and the grant.
    if (paid && !Present(purchase, "BuyStamina", "purchase")) return;
    const AnalyticsValues data{{"type", type}};
    // Both flags follow the type: "usd" passes false and false, any other text passes true and
    // true.
    BaseLog(TkGameLogCode::stamina_buy, &data, !paid, !paid);
    // The grant belongs to the purchase, not to the event: it runs here whatever became of the send.
    if (paid) TrackingCalls::PurchaseRewarded.callIfAny(purchase->iap_id);
}
