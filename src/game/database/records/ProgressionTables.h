// Account level, talent upgrade, talent price, stamina offer and tower configuration tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// One account level. No primary key; looked up by level.
struct DBPlayerLevel {
    int32_t id = 0;
    int32_t version = 0;
    int32_t level = 0;
    int64_t xp = 0;  // to leave `level` for the next one
    // Granted on rising from `level` to the next one.
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    int32_t reward_amount = 0;

    std::string getId() const { return std::to_string(level); }

    static const RecordFields<DBPlayerLevel>& fields();
};

// One level of a talent bought with gold.
struct DBUpgrade {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> upgrade_name;  // the talent's name code and text key
    int32_t level = 0;                        // rows of level 1 list the distinct talents

    std::string getId() const { return upgrade_name.value_or(std::string()) + "_" + std::to_string(level); }

    static const RecordFields<DBUpgrade>& fields();
};

// The price of the talent purchase with this ordinal.
struct DBUpgradePrice {
    int32_t id = 0;
    int32_t version = 0;
    int32_t number = 0;  // the next purchase has the number of purchases so far plus 1
    int32_t price = 0;   // gold
    int32_t unlock_level = 0;
    std::optional<std::string> force;  // empty: a talent drawn at random; else the talent raised
    std::optional<std::string> exclude;

    std::string getId() const { return std::to_string(number); }

    static const RecordFields<DBUpgradePrice>& fields();
};

// A stamina refill offer.
struct DBStaminaConfig {
    int32_t id = 0;
    int32_t version = 0;
    int32_t staminaId = 0;
    int32_t type = 0;
    int32_t value = 0;                      // stamina per purchase
    std::optional<std::string> price_unit;  // "ruby", "ad" or "usd"
    int32_t price = 0;                      // rubies of a "ruby" offer
    int32_t count = 0;
    std::optional<std::string> iap_id;

    std::string getId() const { return std::to_string(staminaId); }
    // Purchases allowed per time frame: 1000 for rubies, 3 for ads, else `count`.
    int32_t GetPurchaseLimit() const {
        if (price_unit == "ruby") return 1000;
        if (price_unit == "ad") return 3;
        return count;
    }

    static const RecordFields<DBStaminaConfig>& fields();
};

struct TowerData {
    int32_t enemy_v = 0;  // the element of the tower's enemies
    double v_effect = 0;
    double ehpi = 0;
    double edmgi = 0;

    static const RecordFields<TowerData>& fields();
};

struct DBTower {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    int32_t is_lock = 0;
    std::optional<std::string> price_unit;  // the key kind needed to enter
    int32_t price = 0;                      // keys needed
    int32_t floor = 0;
    std::optional<TowerData> data;

    std::string getId() const { return name_code.value_or(std::string()); }

    static const RecordFields<DBTower>& fields();
};
