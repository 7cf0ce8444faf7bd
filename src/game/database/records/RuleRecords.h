// Small records of the rules layer: a completed store purchase handed to the purchase rules, and the
// evaluations of the next random stat upgrade and of a player level-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/database/records/ProgressionTables.h"

// A completed store purchase: what the store's result names, copied.
struct PurchaseItemData {
    std::string iap_id;  // the store product id
    std::string receipt;
    double price = 0;  // the localised price, as the store reports it
    std::string isoCode;
    std::string transactionId;

    // Without a purchase result: every text empty, the price 0.
    PurchaseItemData() = default;
    PurchaseItemData(std::string productId, std::string storeReceipt, double localizedPrice,
                     std::string currencyCode, std::string transaction)
        : iap_id(std::move(productId)),
          receipt(std::move(storeReceipt)),
          price(localizedPrice),
          isoCode(std::move(currencyCode)),
          transactionId(std::move(transaction)) {}
};

// The next random stat upgrade: whether it can be bought, its prices and the line it would raise.
struct UpgradeStatus {
    bool require_rune = false;
    int32_t number = 0;  // the ordinal of the next upgrade
    bool can_upgrade = false;
    int32_t price_gold = 0;
    int32_t price_rune = 0;
    int32_t error_code = 0;  // the ErrorCode refusing it; 0 when it can be bought
    std::shared_ptr<DBUpgrade> nextUpgrade;
};

// A player level-up: whether it happens, the level reached, the experience left and its rewards.
struct LevelUpData {
    bool can_level_up = false;
    int32_t next_level = 0;
    int64_t new_exp = 0;
    int32_t gold_reward = 0;
    int32_t ruby_reward = 0;
    int32_t stamina = 0;
};
