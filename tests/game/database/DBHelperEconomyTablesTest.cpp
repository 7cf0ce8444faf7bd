// The facade's row filters over the shop, purchase, dungeon, favour, mini-event, graveyard and gear tables,
// and the shop counters they reset.
#include <gtest/gtest.h>

#include "SavedStateFixture.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/DBTables.h"

namespace {

// Finds the table by its exact name and passes the rows to that table's own JSON loader. A save
// replaces the table's earlier rows, which tests use to take a row away. An unknown name fails the
// test, but FAIL only leaves this helper, so the caller runs on.
void saveRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

// Reduces rows to their ids in list order, so one comparison checks both which rows a filter kept
// and how it ordered them.
template <class List>
std::vector<int32_t> ids(const List& rows) {
    std::vector<int32_t> list;
    for (const auto& r : rows)
        list.push_back(r->id);
    return list;
}

// The fixture starts without game data. A test that writes shop counters must call
// OfflineMgr::InitData first, or the writes are dropped.
class DBHelperEconomyTablesTest : public savedstate::SavedStateTest {};

TEST_F(DBHelperEconomyTablesTest, ShopFiltersAndStoreProducts) {
    saveRows("DBShopItem", R"([
        {"id":1,"name_code":"gold_free","category":"Gold","data":{"price_unit":"free","alt_price_unit":"ad"}},
        {"id":2,"name_code":"ruby_small","category":"Ruby","data":{"iap_id":"vexbolt.ruby.small"}},
        {"id":3,"name_code":"ruby_daily","category":"Ruby","data":{"alt_price_unit":"daily_free","iap_id":""}},
        {"id":4,"name_code":"BattlePassPlusPack","category":"Package","data":{"iap_id":"vexbolt.bp.plus"}},
        {"id":5,"name_code":"gold_big","category":"gold","data":{"alt_price_unit":"free"}},
        {"id":6,"name_code":"chest","category":"Chest"}])");
    EXPECT_EQ(ids(DBHelper::GetListShopItemsByCategory("Ruby")), (std::vector<int32_t>{2, 3}));
    // Product ids are gathered across categories. Row 3 with an empty iap_id and the rows without
    // one are left out, so no blank id reaches the list.
    EXPECT_EQ(DBHelper::GetListShopItemsIAP(),
              (std::vector<std::string>{"vexbolt.ruby.small", "vexbolt.bp.plus"}));
    EXPECT_EQ(DBHelper::GetBattlePassPlusOffer()->id, 4);
    // The offer has no row in this table, and the lookup gives a null pointer rather than another
    // offer.
    EXPECT_EQ(DBHelper::GetBattlePassNormalOffer(), nullptr);
    EXPECT_EQ(DBHelper::GetShopByNameCode(std::string("chest"))->id, 6);
    EXPECT_EQ(DBHelper::GetShopByNameCode(std::nullopt), nullptr);
}

TEST_F(DBHelperEconomyTablesTest, ShopItemsByConditionKindAndTheDailyFreeClaims) {
    saveRows("DBShopItem", R"([
        {"id":1,"name_code":"a","cond_type":"Fuse"},
        {"id":2,"name_code":"b","cond_type":"Level"},
        {"id":3,"name_code":"c","cond_type":"fuse"},
        {"id":4,"name_code":"d","cond_type":"Fuse"},
        {"id":5,"name_code":"e"}])");
    // The condition kind is matched with its letter case, so row 3 with "fuse" is left out, as is
    // row 5, which has no condition.
    EXPECT_EQ(ids(DBHelper::GetListShopItemByCond("Fuse")), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(ids(DBHelper::GetListShopItemByCond("Suggest")), (std::vector<int32_t>{}));

    // Without a configuration row the limit is 3. The row "daily_shop_item_free" saved next raises
    // it to 5, and the following call already sees it.
    EXPECT_EQ(DBHelper::GetMaxShopItemFree(), 3);
    saveRows("DBGameConfig", R"([{"id":1,"name":"daily_shop_item_free","value":"5"}])");
    EXPECT_EQ(DBHelper::GetMaxShopItemFree(), 5);
}

// Each reset clears counters by category and alternative price unit together. The four rows cover
// a Gold row for each unit, a Ruby row with "daily_free", and a Chest row that neither reset may
// touch.
TEST_F(DBHelperEconomyTablesTest, ResettingTheGoldAndRubyCounters) {
    saveRows("DBShopItem", R"([
        {"id":1,"name_code":"gold_ad","category":"Gold","data":{"alt_price_unit":"ad"}},
        {"id":2,"name_code":"gold_free","category":"Gold","data":{"alt_price_unit":"free"}},
        {"id":3,"name_code":"ruby_daily","category":"Ruby","data":{"alt_price_unit":"daily_free"}},
        {"id":4,"name_code":"chest_ad","category":"Chest","data":{"alt_price_unit":"ad"}}])");
    DBHelper::SetShopItemWatch("gold_ad", 3);  // no game data yet: nothing kept
    EXPECT_EQ(DBHelper::GetShopItemWatch("gold_ad"), 0);

    // From here on there is game data to hold the counters, so the same setter that had no effect
    // above now keeps its value.
    OfflineMgr::InitData("p1");
    // Watch and free counters get different values, 2 and 4, so a reset or read that touched the
    // wrong kind would show.
    for (const char* item : {"gold_ad", "gold_free", "ruby_daily", "chest_ad"}) {
        DBHelper::SetShopItemWatch(item, 2);
        DBHelper::SetShopItemFree(item, 4);
    }
    // Clears the watch counters of the Gold row with "ad" and the Ruby row with "daily_free". The
    // Gold row with "free" keeps its 2, and so does the chest, although its unit is also "ad".
    DBHelper::ResetShopItemWatch();
    EXPECT_EQ(DBHelper::GetShopItemWatch("gold_ad"), 0);
    EXPECT_EQ(DBHelper::GetShopItemWatch("gold_free"), 2);
    EXPECT_EQ(DBHelper::GetShopItemWatch("ruby_daily"), 0);
    EXPECT_EQ(DBHelper::GetShopItemWatch("chest_ad"), 2);
    // Clears the free counters of the Gold row with "free" and the Ruby row with "daily_free". The
    // daily ruby row is thus cleared by both resets, while the "ad" rows keep their 4.
    DBHelper::ResetShopItemFree();
    EXPECT_EQ(DBHelper::GetShopItemFree("gold_ad"), 4);
    EXPECT_EQ(DBHelper::GetShopItemFree("gold_free"), 0);
    EXPECT_EQ(DBHelper::GetShopItemFree("ruby_daily"), 0);
    EXPECT_EQ(DBHelper::GetShopItemFree("chest_ad"), 4);
    // Both kinds live in the one shop_buy map and are kept apart by a key prefix, "ads_" or
    // "free_", before the item's name code. Changing a prefix would orphan counters already saved.
    const auto& counters = *DBHelper::GetGameData()->data->shop_buy;
    EXPECT_EQ(counters.find("ads_chest_ad")->second, 2);
    EXPECT_EQ(counters.find("free_gold_ad")->second, 4);
}

TEST_F(DBHelperEconomyTablesTest, PurchaseRewardFallsBackToTheDefaultRow) {
    saveRows("DbPurchaseReward",
             R"([{"id":1,"iap_id":"default","type":0},{"id":2,"iap_id":"ruby.big","type":2}])");
    EXPECT_EQ(DBHelper::GetPurchaseReward(std::string("ruby.big"))->id, 2);
    // An unknown or null product id falls back to the row whose iap_id is "default".
    EXPECT_EQ(DBHelper::GetPurchaseReward(std::string("ruby.small"))->id, 1);
    EXPECT_EQ(DBHelper::GetPurchaseReward(std::nullopt)->id, 1);
    // This save removes the "default" row, so an unknown product now has nothing to fall back on
    // and the result is a null pointer.
    saveRows("DbPurchaseReward", R"([{"id":2,"iap_id":"ruby.big"}])");
    EXPECT_EQ(DBHelper::GetPurchaseReward(std::string("ruby.small")), nullptr);
}

TEST_F(DBHelperEconomyTablesTest, DungeonTimesAndEvents) {
    saveRows("DBDungeon",
             R"([{"id":1,"name_code":"BossRaid","time":90},{"id":2,"name_code":"GoldRush","time":60.5},
                             {"id":3,"name_code":"BossRaid","time":10}])");
    // Two rows carry this name, and the first one's 90 wins over the later 10.
    EXPECT_EQ(DBHelper::GetBossRaidTime(), 90.0f);
    EXPECT_EQ(DBHelper::GetGoldRushTime(), 60.5f);
    // A dungeon without a row has a time of 0, so callers can't tell it from a row that stores 0.
    EXPECT_EQ(DBHelper::GetFallenWarriorTime(), 0.0f);
    saveRows("DBEvent", R"([{"id":1,"name_code":"a"},{"id":2,"name_code":"b"}])");
    EXPECT_EQ(ids(DBHelper::GetListEvents()), (std::vector<int32_t>{1, 2}));
}

TEST_F(DBHelperEconomyTablesTest, VipFavourFallbackStaysAmongVipRows) {
    saveRows("DBFavour", R"([{"id":1,"favour_type":"VipFavour","level":1,"goal":10},
                            {"id":2,"favour_type":"vipfavour","level":2,"goal":30},
                            {"id":3,"favour_type":"FavourOfmidas","level":1,"goal":500}])");
    // The lookup gives the first VIP row whose goal is still above the count. At 0 that is goal
    // 10; at 10 that goal is reached, so the row with goal 30 follows. Row 2 is found although its
    // type is written in lower case.
    EXPECT_EQ(DBHelper::GetVipFavourByAdsCount(0)->id, 1);
    EXPECT_EQ(DBHelper::GetVipFavourByAdsCount(10)->id, 2);
    // At or past every VIP goal: the VIP row of the highest goal, never the favour row with a higher goal.
    EXPECT_EQ(DBHelper::GetVipFavourByAdsCount(1000)->id, 2);
    // With no VIP row left, the fallback gives a null pointer and doesn't settle for the favour
    // row.
    saveRows("DBFavour", R"([{"id":3,"favour_type":"FavourOfmidas","level":1,"goal":500}])");
    EXPECT_EQ(DBHelper::GetVipFavourByAdsCount(1000), nullptr);
}

// Rows of different categories share chest numbers and indexes; each stays reachable by its category.
TEST_F(DBHelperEconomyTablesTest, MiniEventRewardsByCategory) {
    // The rows differ in one respect at a time. The event name must match in letter case, so row 7
    // belongs to no list below. The category's case is ignored for Progress, which finds row 3,
    // but counts for WhackAMoleSmashPoint, which leaves out row 4.
    saveRows("DBMiniEventReward", R"([
        {"id":1,"index":1,"mini_event_name_code":"mini_event_whackamole","category":"Progress","goal":10},
        {"id":2,"index":1,"mini_event_name_code":"mini_event_whackamole","category":"WhackAMoleSmashPoint","goal":50},
        {"id":3,"index":2,"mini_event_name_code":"mini_event_whackamole","category":"progress","goal":20},
        {"id":4,"index":2,"mini_event_name_code":"mini_event_whackamole","category":"whackamolesmashpoint","goal":80},
        {"id":5,"index":1,"mini_event_name_code":"mini_event_monopoly","category":"Progress","goal":5},
        {"id":6,"index":3,"mini_event_name_code":"mini_event_whackamole","category":"WhackAMoleSmashPoint","goal":90},
        {"id":7,"index":1,"mini_event_name_code":"Mini_Event_WhackAMole","category":"Progress","goal":1}])");
    struct Case {
        MiniEventType event;
        MiniEventRewardCategory category;
        std::vector<int32_t> rows;
    } cases[] = {
        {MiniEventType::WhackAMole, MiniEventRewardCategory::Progress, {1, 3}},
        {MiniEventType::WhackAMole, MiniEventRewardCategory::WhackAMoleSmashPoint, {2, 6}},
        {MiniEventType::Monopoly, MiniEventRewardCategory::Progress, {5}},
        {MiniEventType::Monopoly, MiniEventRewardCategory::WhackAMoleSmashPoint, {}},
        {MiniEventType::PunBall, MiniEventRewardCategory::Progress, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(DBHelper::GetListMiniEventRewards(c.event, c.category)), c.rows)
            << EnumToString(c.event) << " " << EnumToString(c.category);
    // The dedicated getter must agree with the general one for the same event and category.
    EXPECT_EQ(ids(DBHelper::GetListWhackAMoleSmashRewards()), (std::vector<int32_t>{2, 6}));
    // All seven rows are still held although several share an index, so the table is not keyed by
    // index.
    EXPECT_EQ(DBHelper::GetList<DBMiniEventReward>().size(), 7u);
}

TEST_F(DBHelperEconomyTablesTest, GraveyardRewardsOfEachEventStayReachable) {
    saveRows("DBGraveyardReward", R"([
        {"id":1,"index":0,"category":"GraveyardEvent_UseTools"},{"id":2,"index":1,"category":"GraveyardEvent_UseTools"},
        {"id":3,"index":2,"category":"GraveyardEvent_UseTools"},{"id":4,"index":2,"category":"GraveyardEvent_Other"},
        {"id":5,"index":0,"category":"graveyardevent_usetools"}])");
    // Row 5 has the same category in lower case and is left out, because this match is
    // case-sensitive.
    EXPECT_EQ(ids(DBHelper::GetListGraveyardEventReward("GraveyardEvent_UseTools")),
              (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ids(DBHelper::GetListGraveyardEventReward("GraveyardEvent_Other")), (std::vector<int32_t>{4}));
    // Index 2 exists in both categories, so the index alone is ambiguous: the category decides
    // between rows 3 and 4.
    EXPECT_EQ(DBHelper::GetGraveyardEventRewardByIndex("GraveyardEvent_UseTools", 2)->id, 3);
    EXPECT_EQ(DBHelper::GetGraveyardEventRewardByIndex("GraveyardEvent_Other", 2)->id, 4);
    // Index 0 exists only under other categories, and the lookup doesn't borrow a row from them.
    EXPECT_EQ(DBHelper::GetGraveyardEventRewardByIndex("GraveyardEvent_Other", 0), nullptr);
    EXPECT_TRUE(DBHelper::GetListGraveyardEventReward("GraveyardEvent_None").empty());
}

TEST_F(DBHelperEconomyTablesTest, GearLookups) {
    saveRows(
        "DBEquipment",
        R"([{"id":1,"name_code":"wooden_sword","type":"weapon"},{"id":2,"name_code":"cap","type":"helmet"},
                               {"id":3,"name_code":"iron_sword","type":"weapon"}])");
    saveRows("DBEquipmentStat", R"([{"id":1,"type":"weapon","level":3,"values":{"common":"base*3"}}])");
    saveRows("DBEquipmentUpgrade", R"([{"id":1,"level":2,"price":999,"material":9}])");
    saveRows("DBGloves", R"([{"id":1,"namecode":"g1","rarity":1},{"id":2,"namecode":"g2","rarity":0},
                            {"id":3,"namecode":"g3","rarity":1}])");
    saveRows("DBGlovesUpgrade",
             R"([{"id":1,"level":0,"enhance_cost":[1]},{"id":2,"level":1,"enhance_cost":[2]}])");
    EXPECT_EQ(DBHelper::GetDBEquipment(std::string("iron_sword"))->id, 3);
    EXPECT_EQ(DBHelper::GetDBEquipment(std::nullopt), nullptr);
    EXPECT_EQ(ids(DBHelper::GetListDBEquipmentByType("weapon")), (std::vector<int32_t>{1, 3}));
    // The row is picked by type and level together. Its value is a formula kept as text, "base*3",
    // and the lookup doesn't evaluate it. Level 4 has no row and no substitute.
    EXPECT_EQ(DBHelper::GetEquipmentStat("weapon", 3)->values->common, "base*3");
    EXPECT_EQ(DBHelper::GetEquipmentStat("weapon", 4), nullptr);
    EXPECT_EQ(DBHelper::GetEquipmentUpgrade(2)->price, 999);
    // Level 3 has no row, yet the lookup still returns an upgrade, with price 3600 and material
    // 150. A stored row takes precedence, as the price 999 at level 2 shows.
    const auto fallback = DBHelper::GetEquipmentUpgrade(3);
    EXPECT_EQ(fallback->price, 3600);
    EXPECT_EQ(fallback->material, 150);
    // The argument is a level, not a row id: level 1 is the row with id 2. Unlike equipment
    // upgrades, a missing level gives a null pointer.
    EXPECT_EQ(DBHelper::GetGlovesUpgrade(1)->id, 2);
    EXPECT_EQ(DBHelper::GetGlovesUpgrade(7), nullptr);
    EXPECT_EQ(ids(DBHelper::GetListGlovesByRarity(1)), (std::vector<int32_t>{1, 3}));
}

}  // namespace
