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

    static const RecordFields<DBPlayerLevel>& fields() {
        static const auto list = RecordFields<DBPlayerLevel>::table("DBPlayerLevel")
                                     .column("id", &DBPlayerLevel::id)
                                     .column("version", &DBPlayerLevel::version)
                                     .column("level", &DBPlayerLevel::level)
                                     .column("xp", &DBPlayerLevel::xp)
                                     .jsonColumn("db_rewards", "rewards", &DBPlayerLevel::rewards)
                                     .column("reward_amount", &DBPlayerLevel::reward_amount);
        return list;
    }
};

// One level of a talent bought with gold.
struct DBUpgrade {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> upgrade_name;  // the talent's name code and text key
    int32_t level = 0;                        // rows of level 1 list the distinct talents

    std::string getId() const { return upgrade_name.value_or(std::string()) + "_" + std::to_string(level); }

    static const RecordFields<DBUpgrade>& fields() {
        static const auto list = RecordFields<DBUpgrade>::table("DBUpgrade")
                                     .key("id", &DBUpgrade::id)
                                     .column("version", &DBUpgrade::version)
                                     .column("upgrade_name", &DBUpgrade::upgrade_name)
                                     .column("level", &DBUpgrade::level);
        return list;
    }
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

    static const RecordFields<DBUpgradePrice>& fields() {
        static const auto list = RecordFields<DBUpgradePrice>::table("DBUpgradePrice")
                                     .key("id", &DBUpgradePrice::id)
                                     .column("version", &DBUpgradePrice::version)
                                     .column("number", &DBUpgradePrice::number)
                                     .column("price", &DBUpgradePrice::price)
                                     .column("unlock_level", &DBUpgradePrice::unlock_level)
                                     .column("force", &DBUpgradePrice::force)
                                     .column("exclude", &DBUpgradePrice::exclude);
        return list;
    }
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

    static const RecordFields<DBStaminaConfig>& fields() {
        static const auto list = RecordFields<DBStaminaConfig>::table("DBStaminaConfig")
                                     .key("id", &DBStaminaConfig::id)
                                     .column("version", &DBStaminaConfig::version)
                                     .column("staminaId", &DBStaminaConfig::staminaId)
                                     .column("type", &DBStaminaConfig::type)
                                     .column("value", &DBStaminaConfig::value)
                                     .column("price_unit", &DBStaminaConfig::price_unit)
                                     .column("price", &DBStaminaConfig::price)
                                     .column("count", &DBStaminaConfig::count)
                                     .column("iap_id", &DBStaminaConfig::iap_id);
        return list;
    }
};

struct TowerData {
    int32_t enemy_v = 0;  // the element of the tower's enemies
    double v_effect = 0;
    double ehpi = 0;
    double edmgi = 0;

    static const RecordFields<TowerData>& fields() {
        static const auto list = RecordFields<TowerData>::plain()
                                     .field("enemy_v", &TowerData::enemy_v)
                                     .field("v_effect", &TowerData::v_effect)
                                     .field("ehpi", &TowerData::ehpi)
                                     .field("edmgi", &TowerData::edmgi);
        return list;
    }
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

    static const RecordFields<DBTower>& fields() {
        static const auto list = RecordFields<DBTower>::table("DBTower")
                                     .key("id", &DBTower::id)
                                     .column("version", &DBTower::version)
                                     .column("name_code", &DBTower::name_code)
                                     .column("is_lock", &DBTower::is_lock)
                                     .column("price_unit", &DBTower::price_unit)
                                     .column("price", &DBTower::price)
                                     .column("floor", &DBTower::floor)
                                     .jsonColumn("db_data", "data", &DBTower::data);
        return list;
    }
};
