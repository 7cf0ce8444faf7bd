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

// How a shop row is paid and behaves.
struct ShopItemData {
    std::optional<std::string> price_unit;  // "usd" (store product), "ruby", "gold", "ad", "free"
    // In price_unit; for "usd" the amount shown when the store gives no price; for a daily deal paid "free"
    // the number of free claims.
    float price = 0;
    std::optional<std::string> iap_id;        // store product id; not empty makes the row a store product
    std::optional<std::string> icon;          // image of the card and of the chest animation
    std::optional<std::string> package_type;  // carried only; no shop rule reads it
    // The second way to get the item: "ad", "free" or "daily_free" for gold and ruby packs, the timed way of
    // a timed item, the paid price of a daily deal once its free claims are used.
    std::optional<std::string> alt_price_unit;
    float alt_price = 0;
    int32_t sale_time = 0;   // minutes; above 0 the alternative way is ready again that long after its use
    int32_t pity_count = 0;  // the buy reaching this count grants pity_box instead of box and restarts it
    std::optional<std::string> pity_box;
    int32_t alt_pity_count = 0;  // a second pity count, kept under "alt_" + name_code
    std::optional<std::string> alt_pity_box;
    std::optional<std::string> first_box;  // the box of the very first buy
    int32_t max_buy = 0;  // purchase limit (1 or more hides the item once reached); a daily deal's per day
    std::optional<std::string> key_type;  // keys that can open the item instead: the unit is "key_" + it
    int32_t key_need = 0;                 // keys of key_type one opening costs
    std::optional<std::string> bg_color;  // name of the card background colour
    int32_t multiple = 0;                 // value multiplier shown on offer cards
    std::optional<engine::DateTime> start_time;  // fixed start of an offer's time window
    std::optional<std::string> repeat;    // period of a repeating offer window: time text, whole minutes
    std::optional<std::string> duration;  // length of an offer window: time text, whole minutes
    int32_t mmp = 0;                      // sort order of offers on the home menu, ascending
    int32_t smm = 0;                      // 1: the offer may appear on the home menu
    std::optional<std::string> ao;        // time text: minutes before an offer popup may open by itself again
    std::optional<std::string> menu_icon;  // icon of the offer on the home menu
    std::optional<std::string> bg_img;     // background image of the offer popup and card

    static const RecordFields<ShopItemData>& fields();
};

// A row of the shop catalogue.
struct DBShopItem {
    int32_t id = 0;
    int32_t version = 0;
    // The item's identity: key of its counters and timers, of its name text (category Shop) and of its
    // purchase record.
    std::optional<std::string> name_code;
    std::optional<std::string> category;  // a DBShopCategory name code
    // Card template: "ShopItem", "ShopChestItem", "ShopShardItem" or "ShopOfferItem"; others get no card.
    std::optional<std::string> prefab;
    std::optional<std::string> box;        // the gacha box rolled for what the item grants and previews
    std::optional<std::string> a_cond;     // comparison text that must hold for the item to show
    std::optional<std::string> e_cond;     // once it holds, the item no longer shows
    std::optional<std::string> cond_type;  // "", "Spent", "Fuse", "Achievement", "Level" or "Suggest"
    std::optional<ShopItemData> data;

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBShopItem>& fields();
};

// A category of the shop: the rows whose category is its name code, under one container.
struct DBShopCategory {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;  // also the key of the category's title text (category Default)
    int32_t row = 0;
    std::optional<std::string> container;  // container template: "ShopContainer1" or "ShopContainer2"

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBShopCategory>& fields();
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

    static const RecordFields<DBSummon>& fields();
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

    static const RecordFields<ChestConfigData>& fields();
};

// Declared with the chest rows; nothing uses it.
struct ChestPremiumData {
    engine::DateTime reset_time;
    int32_t ads_open = 0;
    std::optional<engine::DateTime> last_ads_open;

    static const RecordFields<ChestPremiumData>& fields();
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

    static const RecordFields<DBChestConfig>& fields();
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

    static const RecordFields<DbPurchaseReward>& fields();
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

    static const RecordFields<DBMerchantShop>& fields();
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

    static const RecordFields<DBMerchantPrice>& fields();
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

    static const RecordFields<DBHeroPromo>& fields();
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

    static const RecordFields<DBAlchemyShop>& fields();
};

struct SeasonShopItemData {
    std::optional<std::string> color;
    int32_t limit = 0;

    static const RecordFields<SeasonShopItemData>& fields();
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

    static const RecordFields<DBSeasonShopItem>& fields();
};
