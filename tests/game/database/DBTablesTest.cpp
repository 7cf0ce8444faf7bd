// The table set: the 102 slots in creation order, their kinds, and the built record types in their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "DatabaseTestSupport.h"
#include "game/database/DBTables.h"

namespace {

// Holds the table registry to fixed numbers, names and kinds, and to the database that is created
// from it. AllTables is the common source for the slot checks and the wipe order. builtTables is a
// list kept by hand and compared twice, with the slots that have operations attached and with the
// schema of a real file. A newly built record type therefore has to be entered there as well, at
// its place in creation order.
TEST(DBTables, ListsTheHundredAndTwoTablesInCreationOrder) {
    const auto& tables = AllTables();
    ASSERT_EQ(tables.size(), 102u);
    std::set<std::string> names;
    std::map<TableKind, int> kinds;
    for (size_t i = 0; i < tables.size(); ++i) {
        // Numbers count from 1 while the index counts from 0, so tables[72] is number 73.
        EXPECT_EQ(tables[i].number, static_cast<int>(i + 1));
        names.insert(tables[i].name);
        ++kinds[tables[i].kind];
    }
    // A name used twice would collapse in the set and bring the count below 102.
    EXPECT_EQ(names.size(), 102u);
    // The four counts add up to 13 + 83 + 5 + 1 = 102, which leaves no table with any other kind.
    EXPECT_EQ(kinds[TableKind::Player], 13);
    EXPECT_EQ(kinds[TableKind::FromServer], 83);
    EXPECT_EQ(kinds[TableKind::ShippedOnly], 5);
    EXPECT_EQ(kinds[TableKind::Bookkeeping], 1);
    EXPECT_EQ(tables[72].name, std::string("DbPurchaseReward"));
}

TEST(DBTables, ThePlayerWipeOrderCoversEveryPlayerTable) {
    std::set<std::string> players;
    for (const auto& t : AllTables())
        if (t.kind == TableKind::Player) players.insert(t.name);
    const auto& order = PlayerTablesInClearOrder();
    // Comparing as sets finds missing or extra tables whatever their order; the size check after
    // it finds a name listed twice, which the set would hide.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), players);
    EXPECT_EQ(order.size(), players.size());
}

// The tables whose record types are built so far, in creation order.
std::vector<std::string> builtTables() {
    // The sequence matters, because the list is compared element by element and not as a set.
    return {"DBConfigVersion",
            "DBGameData",
            "DBWeaponConfig",
            "DBHeroConfig",
            "DBHeroSkill",
            "DBMissionConfig",
            "DBEnemy",
            "DBPlayerShopItem",
            "DBGameConfig",
            "DBPlayerOffer",
            "DBPlayer",
            "DBPlayerHero",
            "DBLevelInGame",
            "DBWatchAdReward",
            "DBStaminaConfig",
            "DBPlayerStamina",
            "DBUpdateTask",
            "DBPlayerGiftCode",
            "DBWorldConfig",
            "DBRoom",
            "DBGachaBox",
            "DBAdBoost",
            "DBEnemyWeapon",
            "DBPerk",
            "DBPet",
            "DBSkill",
            "DBMastery",
            "DBChapter",
            "DBDungeon",
            "DBPlayerEquipmentItem",
            "DBPlayerEquipment",
            "DBPlayerGloves",
            "DBQuestQueue",
            "DBUpgrade",
            "DBUpgradePrice",
            "DBPlayerUpgrade",
            "DBHeroUpgrade",
            "DBMediation",
            "DBPlayerLevel",
            "DBPerkChance",
            "DBTower",
            "DBSkin",
            "DBDailyQuest",
            "DBWeeklyQuest",
            "DBGameAchievement",
            "DBAdRewards",
            "DBFavour",
            "DBRelic",
            "DBTrait"};
}

TEST(DBTables, BuiltRecordTypesSitInTheirOwnSlots) {
    std::vector<std::string> built;
    for (const auto& t : AllTables()) {
        // A slot without operations has no record type attached and is passed over.
        if (t.ops == nullptr) continue;
        EXPECT_EQ(t.ops->tableName(), t.name);
        built.push_back(t.name);
    }
    EXPECT_EQ(built, (builtTables()));
}

class CreateDBTest : public DatabaseTest {};

TEST_F(CreateDBTest, CreatesTheBuiltTablesInOrderAndIsANoOpTheSecondTime) {
    // The tables exist before this test calls CreateDB. Ordering by rowid gives the order in which
    // they entered the schema, and sqlite_sequence is left out because SQLite adds it itself for
    // auto-increment keys.
    const auto before = rawColumn(
        "select name from sqlite_master where type = 'table' and name <> 'sqlite_sequence' order by rowid");
    EXPECT_EQ(before, (builtTables()));
    DBService::getInstance().CreateDB();
    // The same list in the same order shows that the second call neither added a table nor dropped
    // and rebuilt one in another place.
    EXPECT_EQ(rawColumn("select name from sqlite_master where type = 'table' and name <> 'sqlite_sequence' "
                        "order by rowid"),
              before);
}

}  // namespace
