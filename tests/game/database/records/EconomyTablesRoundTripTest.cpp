// The shop, offer, gacha, summon and side-mode tables through SaveConfigs and a restart.
#include "EconomyRoundTrip.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"

namespace {

using namespace economytables;

const TableCase kEconomyTables[] = {
    {"DBShopItem", roundTrip<DBShopItem>},
    {"DBShopCategory", roundTrip<DBShopCategory>},
    {"DBSummon", roundTrip<DBSummon>},
    {"DBChestConfig", roundTrip<DBChestConfig>},
    {"DbPurchaseReward", roundTrip<DbPurchaseReward>},
    {"DBMerchantShop", roundTrip<DBMerchantShop>},
    {"DBMerchantPrice", roundTrip<DBMerchantPrice>},
    {"DBHeroPromo", roundTrip<DBHeroPromo>},
    {"DBAlchemyShop", roundTrip<DBAlchemyShop>},
    {"DBSeasonShopItem", roundTrip<DBSeasonShopItem>},
    {"DBDungeon", roundTrip<DBDungeon>},
    {"DBBossRaid", roundTrip<DBBossRaid>},
    {"DBGoldRush", roundTrip<DBGoldRush>},
    {"DBFallenWarrior", roundTrip<DBFallenWarrior>},
    {"DBFallenWarriorBoost", roundTrip<DBFallenWarriorBoost>},
    {"DBTyrantDragon", roundTrip<DBTyrantDragon>},
    {"DBChallengeBalrog", roundTrip<DBChallengeBalrog>},
    {"DBChallengeBalrogBonus", roundTrip<DBChallengeBalrogBonus>},
    {"DBChallengeBalrogBoost", roundTrip<DBChallengeBalrogBoost>},
    {"DBEvent", roundTrip<DBEvent>},
};

class EconomyTablesRoundTripTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(EconomyTablesRoundTripTest, RowsSurviveSaveConfigsAndARestart) {
    TempDatabase db;
    GetParam().run(db);
}

INSTANTIATE_TEST_SUITE_P(Tables, EconomyTablesRoundTripTest, ::testing::ValuesIn(kEconomyTables),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EconomyTablesRegistryTest, EveryFixtureTableIsRegisteredInItsSlot) {
    for (const auto& [name, rows] : fixtures().items())
        EXPECT_NE(entryOf(name).ops, nullptr) << name;
    EXPECT_EQ(fixtures().size(), 59u);  // one per table of the three round-trip suites
    EXPECT_EQ(entryOf("DBPatrol").kind, TableKind::ShippedOnly);
    EXPECT_EQ(entryOf("DBMail").kind, TableKind::Player);
    EXPECT_EQ(entryOf("DBAlchemyShop").number, 102);
}

// Rows whose JSON text is NULL or absent keep what the record's constructor holds: the boss raid's empty
// factor lists, no shop data.
TEST(EconomyTablesAbsentJsonTest, AbsentJsonTextsKeepTheConstructorsObjects) {
    TempDatabase db;
    db.service->GetConnection().exec(
        R"(insert into "DBBossRaid" ("id", "level", "db_stat_sub") values (1, 4, null))");
    db.service->GetConnection().exec(R"(insert into "DBShopItem" ("id", "name_code") values (1, 'x'))");
    db.service->GetConnection().exec(R"(insert into "DBEquipmentStat" ("id", "type", "level", "db_data"))"
                                     R"( values (1, 'armor', 7, '{}'))");
    auto raid = db.service->GetList<DBBossRaid>();
    ASSERT_EQ(raid.size(), 1u);
    ASSERT_TRUE(raid[0]->stat_sub.has_value());
    EXPECT_TRUE(raid[0]->stat_sub->hp.empty());
    EXPECT_TRUE(raid[0]->stat_sub->atk.empty());
    auto items = db.service->GetList<DBShopItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0]->data.has_value());
    auto stats = db.service->GetList<DBEquipmentStat>();
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_TRUE(stats[0]->data.has_value());
    EXPECT_FALSE(stats[0]->values.has_value());
}

}  // namespace
