// Every hero, skill, battle, progression and gacha table: server-shaped rows through SaveConfigs, a restart,
// and the rows read back equal, in storage order, with null JSON objects stored as NULL.
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordsTestSupport.h"
#include "game/database/DBTables.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/SkillTables.h"

namespace {

const TableEntry& entryOf(const std::string& table) {
    for (const TableEntry& entry : AllTables())
        if (table == entry.name) return entry;
    throw std::runtime_error("no table " + table);
}

// The rows as the fixture describes them, in the order a whole-table read gives: ascending id for a table
// keyed by id, file order for a table without a key.
template <DBRecord T>
std::vector<std::string> expectedTexts(const OrderedJson& rows) {
    std::vector<T> records;
    for (const auto& row : rows) {
        T record{};
        JsonForm::ReadInto(row, record);
        records.push_back(std::move(record));
    }
    if (T::fields().keyField() != nullptr)
        std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) { return a.id < b.id; });
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(JsonForm::ToText(record));
    return texts;
}

// The JSON columns whose object is null in some fixture row are stored as NULL there, never as "null".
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
    const OrderedJson rows = readFixture(table + ".json");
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

    // A second replacement leaves exactly the new rows.
    entry.ops->saveConfigsFromJson(OrderedJson::array({rows[0]}));
    db.reopen();
    EXPECT_EQ(DBService::getInstance().GetList<T>().size(), 1u);
}

struct TableCase {
    const char* name;
    void (*run)(TempDatabase&);
};

const TableCase kTables[] = {
    {"DBWeaponConfig", roundTrip<DBWeaponConfig>},
    {"DBHeroConfig", roundTrip<DBHeroConfig>},
    {"DBHeroSkill", roundTrip<DBHeroSkill>},
    {"DBMissionConfig", roundTrip<DBMissionConfig>},
    {"DBEnemy", roundTrip<DBEnemy>},
    {"DBLevelInGame", roundTrip<DBLevelInGame>},
    {"DBStaminaConfig", roundTrip<DBStaminaConfig>},
    {"DBWorldConfig", roundTrip<DBWorldConfig>},
    {"DBRoom", roundTrip<DBRoom>},
    {"DBGachaBox", roundTrip<DBGachaBox>},
    {"DBEnemyWeapon", roundTrip<DBEnemyWeapon>},
    {"DBPerk", roundTrip<DBPerk>},
    {"DBPet", roundTrip<DBPet>},
    {"DBSkill", roundTrip<DBSkill>},
    {"DBMastery", roundTrip<DBMastery>},
    {"DBChapter", roundTrip<DBChapter>},
    {"DBUpgrade", roundTrip<DBUpgrade>},
    {"DBUpgradePrice", roundTrip<DBUpgradePrice>},
    {"DBHeroUpgrade", roundTrip<DBHeroUpgrade>},
    {"DBPlayerLevel", roundTrip<DBPlayerLevel>},
    {"DBPerkChance", roundTrip<DBPerkChance>},
    {"DBTower", roundTrip<DBTower>},
    {"DBSkin", roundTrip<DBSkin>},
    {"DBRelic", roundTrip<DBRelic>},
    {"DBTrait", roundTrip<DBTrait>},
};

class ConfigTablesRoundTripTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConfigTablesRoundTripTest, RowsSurviveSaveConfigsAndARestart) {
    TempDatabase db;
    GetParam().run(db);
}

INSTANTIATE_TEST_SUITE_P(Tables, ConfigTablesRoundTripTest, ::testing::ValuesIn(kTables),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ConfigTablesRegistryTest, EveryTableOfTheseFamiliesIsRegisteredInItsSlot) {
    for (const auto& table : kTables)
        EXPECT_NE(entryOf(table.name).ops, nullptr) << table.name;
    EXPECT_EQ(entryOf("DBMissionConfig").kind, TableKind::ShippedOnly);
    EXPECT_EQ(entryOf("DBPerk").number, 32);
    EXPECT_EQ(entryOf("DBTrait").number, 95);
}

}  // namespace
