// Every hero, skill, battle, progression and gacha table: server-shaped rows through SaveConfigs, a restart,
// and the rows read back equal, in storage order, with null JSON objects stored as NULL.
#include <gtest/gtest.h>

#include <algorithm>

#include "EconomyRoundTrip.h"
#include "RecordsTestSupport.h"
#include "game/database/DBTables.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/SkillTables.h"

namespace {

// The rows of fixtures/<table>.json.
template <DBRecord T>
void fixtureRoundTrip(TempDatabase& db) {
    // The fixture file is picked by the table name that T reports, so a new record type needs a
    // JSON file named exactly after its table.
    economytables::roundTripRows<T>(db, readFixture(T::fields().tableName() + ".json"));
}

struct TableCase {
    // Serves twice: as the suffix of the test's name, where gtest takes only letters, digits and
    // underscores, and as the key given to entryOf, so it has to be spelled as the table is
    // registered.
    const char* name;
    // A plain function pointer hides the record type, so instantiations for unrelated types fit in
    // one array.
    void (*run)(TempDatabase&);
};

// A row here brings a table under both the round trip and the registry check below.
const TableCase kTables[] = {
    {"DBWeaponConfig", fixtureRoundTrip<DBWeaponConfig>},
    {"DBHeroConfig", fixtureRoundTrip<DBHeroConfig>},
    {"DBHeroSkill", fixtureRoundTrip<DBHeroSkill>},
    {"DBMissionConfig", fixtureRoundTrip<DBMissionConfig>},
    {"DBEnemy", fixtureRoundTrip<DBEnemy>},
    {"DBLevelInGame", fixtureRoundTrip<DBLevelInGame>},
    {"DBStaminaConfig", fixtureRoundTrip<DBStaminaConfig>},
    {"DBWorldConfig", fixtureRoundTrip<DBWorldConfig>},
    {"DBRoom", fixtureRoundTrip<DBRoom>},
    {"DBGachaBox", fixtureRoundTrip<DBGachaBox>},
    {"DBEnemyWeapon", fixtureRoundTrip<DBEnemyWeapon>},
    {"DBPerk", fixtureRoundTrip<DBPerk>},
    {"DBPet", fixtureRoundTrip<DBPet>},
    {"DBSkill", fixtureRoundTrip<DBSkill>},
    {"DBMastery", fixtureRoundTrip<DBMastery>},
    {"DBChapter", fixtureRoundTrip<DBChapter>},
    {"DBUpgrade", fixtureRoundTrip<DBUpgrade>},
    {"DBUpgradePrice", fixtureRoundTrip<DBUpgradePrice>},
    {"DBHeroUpgrade", fixtureRoundTrip<DBHeroUpgrade>},
    {"DBPlayerLevel", fixtureRoundTrip<DBPlayerLevel>},
    {"DBPerkChance", fixtureRoundTrip<DBPerkChance>},
    {"DBTower", fixtureRoundTrip<DBTower>},
    {"DBSkin", fixtureRoundTrip<DBSkin>},
    {"DBRelic", fixtureRoundTrip<DBRelic>},
    {"DBTrait", fixtureRoundTrip<DBTrait>},
};

class ConfigTablesRoundTripTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConfigTablesRoundTripTest, RowsSurviveSaveConfigsAndARestart) {
    // Each instance opens a database of its own, so rows of one table can't turn up in the test of
    // another.
    TempDatabase db;
    GetParam().run(db);
}

// The lambda replaces gtest's running numbers, so the DBPerk case ends in "/DBPerk". Two rows with
// the same name would be refused by gtest.
INSTANTIATE_TEST_SUITE_P(Tables, ConfigTablesRoundTripTest, ::testing::ValuesIn(kTables),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ConfigTablesRegistryTest, EveryTableOfTheseFamiliesIsRegisteredInItsSlot) {
    for (const auto& table : kTables)
        EXPECT_NE(economytables::entryOf(table.name).ops, nullptr) << table.name;
    EXPECT_EQ(economytables::entryOf("DBMissionConfig").kind, TableKind::ShippedOnly);
    // Slot numbers are pinned, not just present: an entry slipped in ahead that moved DBPerk off
    // 32 would fail here.
    EXPECT_EQ(economytables::entryOf("DBPerk").number, 32);
    EXPECT_EQ(economytables::entryOf("DBTrait").number, 95);
}

}  // namespace
