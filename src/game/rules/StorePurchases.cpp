// The one commit of every store purchase.
#include "game/rules/StorePurchases.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/ads/TkAdUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/Guid.h"
#include "game/database/JsonForm.h"
#include "game/database/StoreLedger.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"
#include "game/services/MyAdjust.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"

using DataServices::API::Response::BaseRewardResponse;

namespace rulereplies {

// Turns a paid store purchase into a stored grant. commitStorePurchase first looks for an earlier
// grant, by transaction id in the ledger or, for a purchase without an id, by purchaseKey among
// the purchase rows. It then changes the cached game data and writes the rows, the ledger entry
// and the upload tasks inside one transaction. A failure in there puts the game data back from a
// snapshot taken beforehand. The record cache and the outgoing tracking are touched only after the
// transaction has gone through.
std::string purchaseKey(const PurchaseItemData& data) {
    return data.receipt.empty() ? data.transactionId : data.receipt;
}

namespace {

// Whether a purchase row of this product holds the purchase's key.
bool hasPurchaseRow(const PurchaseItemData& data) {
    const std::string key = purchaseKey(data);
    // A missing receipt reads as "" in the comparison below, so an empty key would match a row of
    // this product stored without one and the purchase would pass for granted.
    if (key.empty()) return false;
    for (const auto& row : DBHelper::GetList<DBPlayerShopItem>())
        if (row && row->iap_id.value_or("") == data.iap_id && row->receipt.value_or("") == key) return true;
    return false;
}

}  // namespace

// A row priced 4.99 in "usd" gives 4.99 even when the store charged euros. With another price
// unit, a store charge of 5.99 under "USD" gives 5.99 and one under "EUR" gives 0.
float usdSpending(const DBShopItem* row, const PurchaseItemData& data) {
    const ShopItemData settings = row ? row->data.value_or(ShopItemData{}) : ShopItemData{};
    if (settings.price_unit.value_or("") == "usd") return settings.price;
    if (data.isoCode == "USD") return static_cast<float>(data.price);
    return 0;
}

bool wasGranted(const PurchaseItemData& data) {
    if (!data.transactionId.empty()) return StoreLedger::IsGranted(data.transactionId);
    return hasPurchaseRow(data);
}

namespace {

// Builds the row in memory only; commitStorePurchase stores it. The uid is new on each call, so a
// repeated delivery is recognised by the product and the receipt column, which holds the same
// purchaseKey that hasPurchaseRow compares.
std::shared_ptr<DBPlayerShopItem> purchaseRecord(const PurchaseItemData& data, const StoreGrant& grant) {
    auto row = std::make_shared<DBPlayerShopItem>();
    row->uid = Guid::NewGuidText();
    row->playerUid = DBHelper::GetPlayerId();
    row->iap_id = data.iap_id;
    row->item_code = grant.itemCode;
    row->receipt = purchaseKey(data);
    row->status = "complete";
    row->msg = "success";
    row->type = grant.type;
    return row;
}

}  // namespace

std::shared_ptr<BaseRewardResponse> commitStorePurchase(const std::shared_ptr<DBGameData>& gameData,
                                                        const PurchaseItemData& data,
                                                        const StoreGrant& grant) {
    const char* rule = grant.rule;
    if (DBHelper::IsGameDataUnreadable()) return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    // A transaction id the ledger holds for another product is not this purchase: it stays pending.
    const std::optional<std::string> ledgerProduct = StoreLedger::GrantedProduct(data.transactionId);
    if (ledgerProduct && *ledgerProduct != data.iap_id) {
        engine::log::error(
            "{}: the transaction {} of {} was granted for {}; it is not finished and stays "
            "pending at the store",
            rule, data.transactionId, data.iap_id, *ledgerProduct);
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    if (!ledgerProduct && !data.transactionId.empty() && hasPurchaseRow(data))
        engine::log::warn(
            "{}: the receipt of {} ({}) was seen with another transaction; it is granted as a "
            "purchase of its own",
            rule, data.iap_id, data.transactionId);
    // Has to follow the product check above: wasGranted looks at the transaction id alone, so an
    // id held for another product would be answered here as a success.
    if (wasGranted(data)) {
        engine::log::info("{}: {} ({}) was granted already; nothing more is given", rule, data.iap_id,
                          data.transactionId);
        return succeeded<BaseRewardResponse>();
    }
    // Taken before grant.apply runs, because the grant edits the cached object in place and
    // rolling back the database does not undo changes in memory.
    const OrderedJson before = JsonForm::ToJson(*gameData);
    const auto record = purchaseRecord(data, grant);
    std::shared_ptr<BaseRewardData> granted;
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            if (grant.apply) granted = grant.apply();
            GameTracking::CountPurchase(gameData.get(), 1, grant.usdPrice);
            if (grant.removesAds) TkAdUtils::SetRemoveAds();
            const AnalyticsValues noEventData;
            // Stays inside the transaction, unlike the tracking further down, because this event
            // applies the product's reward schedule and so belongs to the grant.
            TkGameLog::LogPurchaseEvent(grant.purchaseEvent, &noEventData, &data);
            engine::log::info("IAP: record purchase quest, log to Adjust!");
            GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::PurchaseShop, 1);
            // A purchase without a transaction id leaves no ledger row; the purchase row stored
            // below is then what wasGranted finds on a second delivery.
            if (!data.transactionId.empty())
                StoreLedger::RecordGranted(data.transactionId, data.iap_id, DBHelper::GetPlayerId());
            StoreLedger::RemoveIntent(data.iap_id);
            const BaseRewardData nothing;
            const bool stored = saveGrant(rule, gameData, granted ? *granted : nothing, [&] {
                db.AddNewItem(record);
                TaskCreator::AddTaskAddShopItem(*record);
                TaskCreator::AddTaskUpdateGameData();
                db.AddNewItem(gameData);
            });
            // saveGrant reports failure by its result, so it is turned into an exception here:
            // returning normally would let the ledger row commit without the grant.
            if (!stored) throw std::runtime_error("the grant was not stored");
        });
    } catch (const std::exception& e) {
        engine::log::error("{}: {} was not granted and stays pending at the store: {}", rule, data.iap_id,
                           e.what());
        // Read into a fresh object, so nothing of the failed grant lingers, then assigned through
        // the pointer, so that other holders of the same game data see the old values too.
        DBGameData restored;
        JsonForm::ReadInto(before, restored);
        *gameData = restored;
        if (granted) recacheGrantRows(*granted);
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    // The row is in the database by now, so a list still due for loading picks it up from there;
    // only a list already loaded needs it added.
    if (!DBHelper::memoryCache.NeedReloadCache<DBPlayerShopItem>())
        DBHelper::memoryCache.AddItems<DBPlayerShopItem>({record});
    GameTracking::ReportPurchase(gameData.get(), grant.location, data, grant.usdPrice);
    AnalyticsValues eventData;
    eventData.set("world_level_chapter", TrackingCalls::ChapterTracking.callOr(std::string()));
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase_validated, &eventData, &data);
    auto reply = succeeded<BaseRewardResponse>();
    // Null when grant.apply is unset or returned nothing, so a success can come without data on
    // this path as well.
    reply->data = std::move(granted);
    return reply;
}

}  // namespace rulereplies
