// Rules of the shop tables.
#include "game/database/records/ShopTables.h"

#include "game/database/TextPieces.h"

// Builds the field lists that tie the members of the shop records to their names, and splits a
// purchase bonus's reward text into pieces. Each fields() function makes its list on the first
// call and hands out the same object afterwards. Lists begun with table() describe rows with a key
// and columns, while those begun with plain() describe objects without a key. Three of the plain
// records are the type of a row's data member, which the row's list attaches through jsonColumn.
// The lists hold member pointers, not values, so one list serves every instance of its record.
std::vector<std::string> DbPurchaseReward::GetRewardTexts() const {
    // The test has to come before the dereference, since reading an empty optional is undefined
    // behaviour. An absent list gives an empty vector, and "A,B" gives "A" then "B". The split is
    // done again on each call and nothing is cached, so a caller that loops should keep the
    // result.
    return reward_list ? SplitPieces(*reward_list, ',') : std::vector<std::string>{};
}

// Covers all 26 members of the struct. A member added there stays unknown to this list until it
// gets a line here as well.
const RecordFields<ShopItemData>& ShopItemData::fields() {
    // A function-local static is initialised once, even when several threads make the first call
    // together. The text and the member pointer are independent: the compiler checks that the
    // member exists but not that the text matches it, so renaming a member leaves the outside name
    // as it was.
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
    // Returning a reference is sound because the list has static storage and outlives the call; a
    // plain local here would leave the caller with a dangling reference.
    return list;
}

// The row's key is the number id, but getId() answers with name_code, so the two must not be
// swapped when looking an item up.
const RecordFields<DBShopItem>& DBShopItem::fields() {
    // The data member goes through jsonColumn, which takes two names for one member, "db_data" and
    // "data". Its type is ShopItemData, whose own list is above; a new shop setting therefore
    // belongs in that list and needs no column here.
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

// Shop items refer to a category by its name_code, not by the number id that is the key here.
// Changing a name_code therefore means changing the category text of its items too.
const RecordFields<DBShopCategory>& DBShopCategory::fields() {
    static const auto list = RecordFields<DBShopCategory>::table("DBShopCategory")
                                 .key("id", &DBShopCategory::id)
                                 .column("version", &DBShopCategory::version)
                                 .column("name_code", &DBShopCategory::name_code)
                                 .column("row", &DBShopCategory::row)
                                 .column("container", &DBShopCategory::container);
    return list;
}

// The seven rate columns follow the order of Rates(), but that method names the members itself, so
// moving lines here does not shift its indexes: epic stays at index 3. A new rate has to be added
// in both places.
const RecordFields<DBSummon>& DBSummon::fields() {
    // The version of this table is optional text, whereas most tables here hold it as a number;
    // the member pointer carries that type into the list.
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

// The texts and the two rate lists are optional, so an absent one can be told from an empty one.
// The numbers are plain members starting at 0, where an absent value and a stored 0 look the same.
const RecordFields<ChestConfigData>& ChestConfigData::fields() {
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

// Of the two times, last_ads_open may be absent while reset_time is always a value, so code
// reading the former has to test it first.
const RecordFields<ChestPremiumData>& ChestPremiumData::fields() {
    static const auto list = RecordFields<ChestPremiumData>::plain()
                                 .field("reset_time", &ChestPremiumData::reset_time)
                                 .field("ads_open", &ChestPremiumData::ads_open)
                                 .field("last_ads_open", &ChestPremiumData::last_ads_open);
    return list;
}

// id is the key and the source of getId(); chestId is an ordinary column, and nothing in this list
// ties the two numbers together.
const RecordFields<DBChestConfig>& DBChestConfig::fields() {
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

// The table name is spelled with a small b, "DbPurchaseReward", unlike the other tables, and has
// to stay that way to keep matching the existing name.
const RecordFields<DbPurchaseReward>& DbPurchaseReward::fields() {
    // reward_list is an ordinary text column, not a JSON one: the row keeps the joined text and
    // GetRewardTexts() takes it apart on demand.
    static const auto list = RecordFields<DbPurchaseReward>::table("DbPurchaseReward")
                                 .key("id", &DbPurchaseReward::id)
                                 .column("version", &DbPurchaseReward::version)
                                 .column("iap_id", &DbPurchaseReward::iap_id)
                                 .column("type", &DbPurchaseReward::type)
                                 .column("delay", &DbPurchaseReward::delay)
                                 .column("reward_list", &DbPurchaseReward::reward_list);
    return list;
}

// The upper bound is exclusive, so a row with min 2 and max 5 yields 2, 3 or 4. The chance is a
// whole number out of 10000: 2500 means one time in four.
const RecordFields<DBMerchantShop>& DBMerchantShop::fields() {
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

// Prices are looked up by type, rarity and price_unit together, yet the key declared here is id
// alone. This list does not keep two rows from sharing the same three values, so the table's data
// has to.
const RecordFields<DBMerchantPrice>& DBMerchantPrice::fields() {
    static const auto list = RecordFields<DBMerchantPrice>::table("DBMerchantPrice")
                                 .key("id", &DBMerchantPrice::id)
                                 .column("version", &DBMerchantPrice::version)
                                 .column("rarity", &DBMerchantPrice::rarity)
                                 .column("type", &DBMerchantPrice::type)
                                 .column("price", &DBMerchantPrice::price)
                                 .column("price_unit", &DBMerchantPrice::price_unit);
    return list;
}

// all_hero is a number used as a flag, and getId() gives the row number as text, not the
// name_code.
const RecordFields<DBHeroPromo>& DBHeroPromo::fields() {
    static const auto list = RecordFields<DBHeroPromo>::table("DBHeroPromo")
                                 .key("id", &DBHeroPromo::id)
                                 .column("version", &DBHeroPromo::version)
                                 .column("name_code", &DBHeroPromo::name_code)
                                 .column("level", &DBHeroPromo::level)
                                 .column("medal", &DBHeroPromo::medal)
                                 .column("all_hero", &DBHeroPromo::all_hero);
    return list;
}

// Here the JSON member is a vector of rewards rather than a single object, and its name pair is
// "db_rewards" and "rewards" instead of the data pair of the other tables.
const RecordFields<DBAlchemyShop>& DBAlchemyShop::fields() {
    static const auto list = RecordFields<DBAlchemyShop>::table("DBAlchemyShop")
                                 .key("id", &DBAlchemyShop::id)
                                 .column("version", &DBAlchemyShop::version)
                                 .column("slot", &DBAlchemyShop::slot)
                                 .column("price", &DBAlchemyShop::price)
                                 .column("rate", &DBAlchemyShop::rate)
                                 .jsonColumn("db_rewards", "rewards", &DBAlchemyShop::rewards);
    return list;
}

// An absent color stays distinguishable from an empty one, but limit starts at 0, so a missing
// limit reads like a stored 0.
const RecordFields<SeasonShopItemData>& SeasonShopItemData::fields() {
    static const auto list = RecordFields<SeasonShopItemData>::plain()
                                 .field("color", &SeasonShopItemData::color)
                                 .field("limit", &SeasonShopItemData::limit);
    return list;
}

// As with shop items, the key and getId() differ: the key is the number id, while getId() returns
// item_code, or an empty text when there is none. Rows without a code thus share one identity.
const RecordFields<DBSeasonShopItem>& DBSeasonShopItem::fields() {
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
