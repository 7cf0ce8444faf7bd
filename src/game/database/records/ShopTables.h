// Configuration tables of the shop and what is sold or rolled in it: shop items and categories, summon
// rates, chests, purchase bonuses, the in-run merchant, hero promotions, the alchemy and season shops.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// ---- DBShopItem -----------------------------------------------------------------------------------------

struct ShopItemData {
    std::optional<std::string>
        price_unit;   // "ruby", "gold", "key_gold", "key_silver", "key_special", "ad", "free"
    float price = 0;  // for "free": the number of free purchases
    std::optional<std::string> iap_id;
    std::optional<std::string> icon;
    std::optional<std::string> package_type;
    std::optional<std::string> alt_price_unit;  // after the free purchases; "daily_free" shows as free
    float alt_price = 0;
    int32_t sale_time = 0;  // minutes a chest waits after an opening
    int32_t pity_count = 0;
    std::optional<std::string> pity_box;
    int32_t alt_pity_count = 0;
    std::optional<std::string> alt_pity_box;
    std::optional<std::string> first_box;
    int32_t max_buy = 0;
    std::optional<std::string> key_type;
    int32_t key_need = 0;
    std::optional<std::string> bg_color;
    int32_t multiple = 0;
    std::optional<engine::DateTime> start_time;
    std::optional<std::string> repeat;    // time text, whole minutes
    std::optional<std::string> duration;  // time text, whole minutes
    int32_t mmp = 0;                      // sort order of offers, ascending
    int32_t smm = 0;                      // 1: shown in the home menu
    std::optional<std::string> ao;        // time text: minutes before an offer may pop up again
    std::optional<std::string> menu_icon;
    std::optional<std::string> bg_img;

    static const RecordFields<ShopItemData>& fields() {
        static const auto list = RecordFields<ShopItemData>::plain()
                                     .field("price_unit", &ShopItemData::price_unit)
                                     .field("price", &ShopItemData::price)
                                     .field("iap_id", &ShopItemData::iap_id)
                                     .field("icon", &ShopItemData::icon)
                                     .field("package_type", &ShopItemData::package_type)
                                     .field("alt_price_unit", &ShopItemData::alt_price_unit)
                                     .field("alt_price", &ShopItemData::alt_price)
                                     .field("sale_time", &ShopItemData::sale_time)
                                     .field("pity_count", &ShopItemData::pity_count)
                                     .field("pity_box", &ShopItemData::pity_box)
                                     .field("alt_pity_count", &ShopItemData::alt_pity_count)
                                     .field("alt_pity_box", &ShopItemData::alt_pity_box)
                                     .field("first_box", &ShopItemData::first_box)
                                     .field("max_buy", &ShopItemData::max_buy)
                                     .field("key_type", &ShopItemData::key_type)
                                     .field("key_need", &ShopItemData::key_need)
                                     .field("bg_color", &ShopItemData::bg_color)
                                     .field("multiple", &ShopItemData::multiple)
                                     .field("start_time", &ShopItemData::start_time)
                                     .field("repeat", &ShopItemData::repeat)
                                     .field("duration", &ShopItemData::duration)
                                     .field("mmp", &ShopItemData::mmp)
                                     .field("smm", &ShopItemData::smm)
                                     .field("ao", &ShopItemData::ao)
                                     .field("menu_icon", &ShopItemData::menu_icon)
                                     .field("bg_img", &ShopItemData::bg_img);
        return list;
    }
};

struct DBShopItem {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;  // also the key of the item's purchase counters
    std::optional<std::string> category;   // a DBShopCategory name code
    std::optional<std::string> prefab;
    std::optional<std::string> box;     // the gacha box rolled on purchase
    std::optional<std::string> a_cond;  // comparison text that must hold for the item to show
    std::optional<std::string> e_cond;  // once it holds, the item no longer shows
    std::optional<std::string> cond_type;
    std::optional<ShopItemData> data;

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBShopItem>& fields() {
        static const auto list = RecordFields<DBShopItem>::table("DBShopItem")
                                     .key("id", &DBShopItem::id)
                                     .column("version", &DBShopItem::version)
                                     .column("name_code", &DBShopItem::name_code)
                                     .column("category", &DBShopItem::category)
                                     .column("prefab", &DBShopItem::prefab)
                                     .column("box", &DBShopItem::box)
                                     .column("a_cond", &DBShopItem::a_cond)
                                     .column("e_cond", &DBShopItem::e_cond)
                                     .column("cond_type", &DBShopItem::cond_type)
                                     .jsonColumn("db_data", "data", &DBShopItem::data);
        return list;
    }
};

struct DBShopCategory {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    int32_t row = 0;
    std::optional<std::string> container;  // the category's display container template

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBShopCategory>& fields() {
        static const auto list = RecordFields<DBShopCategory>::table("DBShopCategory")
                                     .key("id", &DBShopCategory::id)
                                     .column("version", &DBShopCategory::version)
                                     .column("name_code", &DBShopCategory::name_code)
                                     .column("row", &DBShopCategory::row)
                                     .column("container", &DBShopCategory::container);
        return list;
    }
};

// ---- DBSummon -------------------------------------------------------------------------------------------

// The gear summon rates of one summon level.
struct DBSummon {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    float common = 0;
    float uncommon = 0;
    float rare = 0;
    float epic = 0;
    float legendary = 0;
    float mythic = 0;
    float exotic = 0;
    int32_t upgrade_require = 0;  // summons needed to leave this level
    int32_t helmet_upgrade_require = 0;

    // The seven rates, fractions of 1, indexed by ItemRarity number.
    std::array<float, 7> Rates() const { return {common, uncommon, rare, epic, legendary, mythic, exotic}; }

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBSummon>& fields() {
        static const auto list = RecordFields<DBSummon>::table("DBSummon")
                                     .key("id", &DBSummon::id)
                                     .column("version", &DBSummon::version)
                                     .column("level", &DBSummon::level)
                                     .column("common", &DBSummon::common)
                                     .column("uncommon", &DBSummon::uncommon)
                                     .column("rare", &DBSummon::rare)
                                     .column("epic", &DBSummon::epic)
                                     .column("legendary", &DBSummon::legendary)
                                     .column("mythic", &DBSummon::mythic)
                                     .column("exotic", &DBSummon::exotic)
                                     .column("upgrade_require", &DBSummon::upgrade_require)
                                     .column("helmet_upgrade_require", &DBSummon::helmet_upgrade_require);
        return list;
    }
};

// ---- DBChestConfig --------------------------------------------------------------------------------------

struct ChestConfigData {
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t ruby = 0;
    int32_t ads_time = 0;
    int32_t ads_time_wait = 0;
    int32_t free_time = 0;
    int32_t free_time_wait = 0;
    std::optional<std::string> ads_desc;
    std::optional<std::string> gold_func;
    std::optional<std::string> level_min_func;
    std::optional<std::string> level_max_func;
    std::optional<std::vector<float>> gear_rate;
    std::optional<std::vector<float>> rarity_rate;

    static const RecordFields<ChestConfigData>& fields() {
        static const auto list = RecordFields<ChestConfigData>::plain()
                                     .field("exp", &ChestConfigData::exp)
                                     .field("gold", &ChestConfigData::gold)
                                     .field("ruby", &ChestConfigData::ruby)
                                     .field("ads_time", &ChestConfigData::ads_time)
                                     .field("ads_time_wait", &ChestConfigData::ads_time_wait)
                                     .field("free_time", &ChestConfigData::free_time)
                                     .field("free_time_wait", &ChestConfigData::free_time_wait)
                                     .field("ads_desc", &ChestConfigData::ads_desc)
                                     .field("gold_func", &ChestConfigData::gold_func)
                                     .field("level_min_func", &ChestConfigData::level_min_func)
                                     .field("level_max_func", &ChestConfigData::level_max_func)
                                     .field("gear_rate", &ChestConfigData::gear_rate)
                                     .field("rarity_rate", &ChestConfigData::rarity_rate);
        return list;
    }
};

// Declared with the chest rows; nothing uses it.
struct ChestPremiumData {
    engine::DateTime reset_time;
    int32_t ads_open = 0;
    std::optional<engine::DateTime> last_ads_open;

    static const RecordFields<ChestPremiumData>& fields() {
        static const auto list = RecordFields<ChestPremiumData>::plain()
                                     .field("reset_time", &ChestPremiumData::reset_time)
                                     .field("ads_open", &ChestPremiumData::ads_open)
                                     .field("last_ads_open", &ChestPremiumData::last_ads_open);
        return list;
    }
};

// Created and refreshed with the other tables; no rule reads it.
struct DBChestConfig {
    int32_t id = 0;
    std::optional<std::string> chest_type;
    int32_t chestId = 0;
    int32_t version = 0;
    std::optional<std::string> desc;
    int32_t price_ruby_1 = 0;
    int32_t price_ruby_10 = 0;
    std::optional<ChestConfigData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBChestConfig>& fields() {
        static const auto list = RecordFields<DBChestConfig>::table("DBChestConfig")
                                     .key("id", &DBChestConfig::id)
                                     .column("chest_type", &DBChestConfig::chest_type)
                                     .column("chestId", &DBChestConfig::chestId)
                                     .column("version", &DBChestConfig::version)
                                     .column("desc", &DBChestConfig::desc)
                                     .column("price_ruby_1", &DBChestConfig::price_ruby_1)
                                     .column("price_ruby_10", &DBChestConfig::price_ruby_10)
                                     .jsonColumn("db_data", "data", &DBChestConfig::data);
        return list;
    }
};

// ---- DbPurchaseReward -----------------------------------------------------------------------------------

// Bonus rewards granted after a store purchase.
struct DbPurchaseReward {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> iap_id;  // "default" stands for every product without a row of its own
    int32_t type = 0;  // 0: the first reward; 1: one at random; 2: every reward, the n-th after n x delay
    int32_t delay = 0;
    std::optional<std::string> reward_list;  // battle-pass reward texts separated by ","

    // The reward texts in order; none for an absent or empty list.
    std::vector<std::string> GetRewardTexts() const;

    std::string getId() const { return iap_id.value_or(""); }

    static const RecordFields<DbPurchaseReward>& fields() {
        static const auto list = RecordFields<DbPurchaseReward>::table("DbPurchaseReward")
                                     .key("id", &DbPurchaseReward::id)
                                     .column("version", &DbPurchaseReward::version)
                                     .column("iap_id", &DbPurchaseReward::iap_id)
                                     .column("type", &DbPurchaseReward::type)
                                     .column("delay", &DbPurchaseReward::delay)
                                     .column("reward_list", &DbPurchaseReward::reward_list);
        return list;
    }
};

// ---- merchant ---------------------------------------------------------------------------------------------

// A stock line of the in-run merchant.
struct DBMerchantShop {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> merchant_id;
    std::optional<std::string> type;  // "Equipment" or "ComponentAny"
    int32_t rarity = 0;
    int32_t min = 0;
    int32_t max = 0;  // the count is drawn from min up to but not including max
    std::optional<std::string> price_unit;
    int32_t perk_chance = 0;  // out of 10000: the line offers a perk instead

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMerchantShop>& fields() {
        static const auto list = RecordFields<DBMerchantShop>::table("DBMerchantShop")
                                     .key("id", &DBMerchantShop::id)
                                     .column("version", &DBMerchantShop::version)
                                     .column("merchant_id", &DBMerchantShop::merchant_id)
                                     .column("type", &DBMerchantShop::type)
                                     .column("rarity", &DBMerchantShop::rarity)
                                     .column("min", &DBMerchantShop::min)
                                     .column("max", &DBMerchantShop::max)
                                     .column("price_unit", &DBMerchantShop::price_unit)
                                     .column("perk_chance", &DBMerchantShop::perk_chance);
        return list;
    }
};

// The merchant's price of one unit, looked up by (type, rarity, price_unit).
struct DBMerchantPrice {
    int32_t id = 0;
    int32_t version = 0;
    int32_t rarity = 0;               // 0 for perks
    std::optional<std::string> type;  // an equipment type, "Component" + an equipment type, or "Perk"
    int32_t price = 0;
    std::optional<std::string> price_unit;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMerchantPrice>& fields() {
        static const auto list = RecordFields<DBMerchantPrice>::table("DBMerchantPrice")
                                     .key("id", &DBMerchantPrice::id)
                                     .column("version", &DBMerchantPrice::version)
                                     .column("rarity", &DBMerchantPrice::rarity)
                                     .column("type", &DBMerchantPrice::type)
                                     .column("price", &DBMerchantPrice::price)
                                     .column("price_unit", &DBMerchantPrice::price_unit);
        return list;
    }
};

// ---- hero promotions, alchemy shop, season shop
// ------------------------------------------------------------

struct DBHeroPromo {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    int32_t level = 0;
    int32_t medal = 0;     // medals needed to level up at that level
    int32_t all_hero = 0;  // 1: the step's bonus applies to all heroes

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBHeroPromo>& fields() {
        static const auto list = RecordFields<DBHeroPromo>::table("DBHeroPromo")
                                     .key("id", &DBHeroPromo::id)
                                     .column("version", &DBHeroPromo::version)
                                     .column("name_code", &DBHeroPromo::name_code)
                                     .column("level", &DBHeroPromo::level)
                                     .column("medal", &DBHeroPromo::medal)
                                     .column("all_hero", &DBHeroPromo::all_hero);
        return list;
    }
};

// A candidate line of the daily alchemy shop: one line of each slot is picked, uniformly.
struct DBAlchemyShop {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t slot = 0;
    int32_t price = 0;
    int32_t rate = 0;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;  // the shop uses the first

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBAlchemyShop>& fields() {
        static const auto list = RecordFields<DBAlchemyShop>::table("DBAlchemyShop")
                                     .key("id", &DBAlchemyShop::id)
                                     .column("version", &DBAlchemyShop::version)
                                     .column("slot", &DBAlchemyShop::slot)
                                     .column("price", &DBAlchemyShop::price)
                                     .column("rate", &DBAlchemyShop::rate)
                                     .jsonColumn("db_rewards", "rewards", &DBAlchemyShop::rewards);
        return list;
    }
};

struct SeasonShopItemData {
    std::optional<std::string> color;
    int32_t limit = 0;

    static const RecordFields<SeasonShopItemData>& fields() {
        static const auto list = RecordFields<SeasonShopItemData>::plain()
                                     .field("color", &SeasonShopItemData::color)
                                     .field("limit", &SeasonShopItemData::limit);
        return list;
    }
};

// Created and refreshed with the other tables; no rule reads it.
struct DBSeasonShopItem {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    std::optional<std::string> item_code;
    std::optional<std::string> item_name;
    int32_t price = 0;
    int32_t value = 0;
    std::optional<SeasonShopItemData> data;

    std::string getId() const { return item_code.value_or(""); }

    static const RecordFields<DBSeasonShopItem>& fields() {
        static const auto list = RecordFields<DBSeasonShopItem>::table("DBSeasonShopItem")
                                     .key("id", &DBSeasonShopItem::id)
                                     .column("version", &DBSeasonShopItem::version)
                                     .column("event_code", &DBSeasonShopItem::event_code)
                                     .column("item_code", &DBSeasonShopItem::item_code)
                                     .column("item_name", &DBSeasonShopItem::item_name)
                                     .column("price", &DBSeasonShopItem::price)
                                     .column("value", &DBSeasonShopItem::value)
                                     .jsonColumn("db_data", "data", &DBSeasonShopItem::data);
        return list;
    }
};
