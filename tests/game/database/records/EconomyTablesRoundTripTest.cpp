// Every shop, side-mode, gear, live-event, quest, tutorial, mini-event, castle, mail, gift and lookup table:
// server-shaped rows through SaveConfigs, a restart, and the rows read back equal, in storage order, with
// null JSON objects stored as NULL.
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordsTestSupport.h"
#include "game/database/DBTables.h"
#include "game/database/JsonForm.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/database/records/TutorialTables.h"

namespace {

const TableEntry& entryOf(const std::string& table) {
    for (const TableEntry& entry : AllTables())
        if (table == entry.name) return entry;
    throw std::runtime_error("no table " + table);
}

const OrderedJson& fixtures() {
    static const OrderedJson all = readFixture("EconomyTables.json");
    return all;
}

// The rows as the fixture describes them, in ascending id: the order of a whole-table read.
template <DBRecord T>
std::vector<std::string> expectedTexts(const OrderedJson& rows) {
    std::vector<T> records;
    for (const auto& row : rows) {
        T record{};
        JsonForm::ReadInto(row, record);
        records.push_back(std::move(record));
    }
    std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) { return a.id < b.id; });
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(JsonForm::ToText(record));
    return texts;
}

template <DBRecord T>
void expectNullObjectsStoredAsNull(DBService& service, const OrderedJson& rows) {
    for (const auto& f : T::fields().all()) {
        if (f->info.role != FieldRole::JsonColumn) continue;
        size_t nullRows = 0;
        for (const auto& row : rows)
            if (row.contains(f->info.member) && row[f->info.member].is_null()) ++nullRows;
        SqlStatement count = service.GetConnection().prepare(fmt::format(
            R"(select count(*) from "{}" where "{}" is null)", T::fields().tableName(), f->info.column));
        ASSERT_TRUE(count.step());
        EXPECT_EQ(static_cast<size_t>(count.columnInt64(0)), nullRows) << f->info.column;
    }
}

template <DBRecord T>
void roundTrip(TempDatabase& db) {
    const std::string table = T::fields().tableName();
    SCOPED_TRACE(table);
    ASSERT_TRUE(fixtures().contains(table));
    const OrderedJson& rows = fixtures()[table];
    ASSERT_GE(rows.size(), 2u);
    const TableEntry& entry = entryOf(table);
    ASSERT_EQ(entry.ops, tableOps<T>());
    entry.ops->saveConfigsFromJson(rows);
    db.reopen();

    std::vector<std::string> read;
    for (const auto& record : DBHelper::GetList<T>())
        read.push_back(JsonForm::ToText(*record));
    EXPECT_EQ(read, expectedTexts<T>(rows));
    expectNullObjectsStoredAsNull<T>(*db.service, rows);

    entry.ops->saveConfigsFromJson(OrderedJson::array({rows[0]}));
    db.reopen();
    EXPECT_EQ(DBService::getInstance().GetList<T>().size(), 1u);
}

struct TableCase {
    const char* name;
    void (*run)(TempDatabase&);
};

const TableCase kTables[] = {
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
    {"DBEquipment", roundTrip<DBEquipment>},
    {"DBEquipmentStat", roundTrip<DBEquipmentStat>},
    {"DBEquipmentUpgrade", roundTrip<DBEquipmentUpgrade>},
    {"DBGloves", roundTrip<DBGloves>},
    {"DBGlovesUpgrade", roundTrip<DBGlovesUpgrade>},
    {"DBBattlePassSeason", roundTrip<DBBattlePassSeason>},
    {"DBBattlePassTask", roundTrip<DBBattlePassTask>},
    {"DBBattlePassReward", roundTrip<DBBattlePassReward>},
    {"DBSeasonEventConfig", roundTrip<DBSeasonEventConfig>},
    {"DBSeasonEventQuest", roundTrip<DBSeasonEventQuest>},
    {"DBSeasonEventItem", roundTrip<DBSeasonEventItem>},
    {"DBSeasonEventReward", roundTrip<DBSeasonEventReward>},
    {"DBSeasonSpinItem", roundTrip<DBSeasonSpinItem>},
    {"DBSeasonSpinPrice", roundTrip<DBSeasonSpinPrice>},
    {"DBAchievement", roundTrip<DBAchievement>},
    {"DBGameAchievement", roundTrip<DBGameAchievement>},
    {"DBDailyQuest", roundTrip<DBDailyQuest>},
    {"DBWeeklyQuest", roundTrip<DBWeeklyQuest>},
    {"DBQuestQueue", roundTrip<DBQuestQueue>},
    {"DBChallengeMode", roundTrip<DBChallengeMode>},
    {"DBChallengePeriod", roundTrip<DBChallengePeriod>},
    {"DBChallengePeriodReward", roundTrip<DBChallengePeriodReward>},
    {"DBTutorial", roundTrip<DBTutorial>},
    {"DBTutorialAction", roundTrip<DBTutorialAction>},
    {"DBMiniEventReward", roundTrip<DBMiniEventReward>},
    {"DBMiniEventMonopolySpin", roundTrip<DBMiniEventMonopolySpin>},
    {"DBMiniEventWhackAMoleHole", roundTrip<DBMiniEventWhackAMoleHole>},
    {"DBResearch", roundTrip<DBResearch>},
    {"DBGraveyardReward", roundTrip<DBGraveyardReward>},
    {"DBMail", roundTrip<DBMail>},
    {"DBLeagueCycle", roundTrip<DBLeagueCycle>},
    {"DBLeaderBoardUser", roundTrip<DBLeaderBoardUser>},
    {"DBDailyGift", roundTrip<DBDailyGift>},
    {"DBGrowthFund", roundTrip<DBGrowthFund>},
    {"DBFavour", roundTrip<DBFavour>},
    {"DBPatrol", roundTrip<DBPatrol>},
    {"DBTreasure", roundTrip<DBTreasure>},
    {"DBErrorCode", roundTrip<DBErrorCode>},
    {"DBGameLanguage", roundTrip<DBGameLanguage>},
};

class EconomyTablesRoundTripTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(EconomyTablesRoundTripTest, RowsSurviveSaveConfigsAndARestart) {
    TempDatabase db;
    GetParam().run(db);
}

INSTANTIATE_TEST_SUITE_P(Tables, EconomyTablesRoundTripTest, ::testing::ValuesIn(kTables),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EconomyTablesRegistryTest, EveryFixtureTableIsTestedAndRegisteredInItsSlot) {
    std::vector<std::string> tested;
    for (const auto& table : kTables) {
        EXPECT_NE(entryOf(table.name).ops, nullptr) << table.name;
        tested.push_back(table.name);
    }
    for (const auto& [name, rows] : fixtures().items())
        EXPECT_NE(std::find(tested.begin(), tested.end(), name), tested.end()) << name;
    EXPECT_EQ(entryOf("DBPatrol").kind, TableKind::ShippedOnly);
    EXPECT_EQ(entryOf("DBMail").kind, TableKind::Player);
    EXPECT_EQ(entryOf("DBAlchemyShop").number, 102);
}

// Rows whose JSON text is NULL or absent keep what the record's constructor holds: the boss raid's empty
// factor lists, no shop data.
TEST(EconomyTablesRoundTripTest, AbsentJsonTextsKeepTheConstructorsObjects) {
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
