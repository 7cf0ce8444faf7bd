// The grant of a purchase made with real money: each store transaction is granted once, whatever the number
// of times the store delivers it, and everything the grant changes commits together with its ledger row.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/database/records/DBGameData.h"
#include "game/database/records/RuleRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/server/RewardResponses.h"

struct BaseRewardData;

namespace rulereplies {

// What tells one store purchase from another in the purchase rows: its receipt, or its transaction id when
// the store gave no receipt. The purchase row keeps it in its receipt column.
std::string purchaseKey(const PurchaseItemData& data);

// Whether the purchase was granted already, decided by its transaction id in the ledger alone (a receipt seen
// before under a new transaction id is a second purchase). Only a purchase without a transaction id is told
// by a purchase row of this product holding its receipt. False with neither receipt nor transaction id.
bool wasGranted(const PurchaseItemData& data);

// The dollars a purchase adds to the player's spending: the row's configured price when that is in dollars,
// else the store's price when the store charged dollars, else nothing (a price in another currency is no
// number of dollars).
float usdSpending(const DBShopItem* row, const PurchaseItemData& data);

// One kind of store purchase.
struct StoreGrant {
    const char* rule = "";      // names the log lines
    const char* type = "";      // the purchase row's type: "shop", "battle_pass", "growth_fund"
    std::string itemCode;       // the purchase row's item code
    std::string location;       // where the purchase is counted ("first_iap"'s location)
    std::string purchaseEvent;  // the purchase event that applies the product's reward schedule
    float usdPrice = 0;         // added to the player's spending
    bool removesAds = false;    // the product switches ads off
    // Changes the cached game data and returns what it granted (or null); may throw to refuse.
    std::function<std::shared_ptr<BaseRewardData>()> apply;
};

// Applies a store purchase in one transaction: the grant, its rows and uploads, the purchase row and its
// upload, the purchase count and spending, "remove_ad", the reward schedule, the purchase achievement
// counter, the ledger row (the intent of the product goes) and the game data. Attribution and analytics go
// out once, after the commit. A purchase granted before answers success without data and changes nothing; a
// transaction the ledger holds for another product is refused (SERVER_ERROR, logged) and stays pending.
// When anything fails the game data is put back as it was and the record cache forgets the grant's rows;
// the answer is then SERVER_ERROR (logged), and the transaction stays pending at the store.
std::shared_ptr<DataServices::API::Response::BaseRewardResponse> commitStorePurchase(
    const std::shared_ptr<DBGameData>& gameData, const PurchaseItemData& data, const StoreGrant& grant);

}  // namespace rulereplies
