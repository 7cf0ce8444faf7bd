// Covers the player tables: their columns in the file, rows written and read back through the facade, cache
// keys, the small operations, and the GUID texts of rows made on the device.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>

#include "game/database/Guid.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/PlayerTables.h"
#include "game/hero/PlayerHeroHelper.h"

namespace {

// Checks the player-record tables from schema to behaviour against a real database opened by the
// base fixture. Tests write rows through DBHelper, or insert them with raw SQL, then read them
// back by id. Calling openDatabase() between the two drops the cached objects, so what is read
// afterwards must have come from the file. Record methods that need no stored row, such as key
// building and normalising, are called on plain local objects. The GUID test at the end touches no
// database at all.
class PlayerTablesTest : public savedstate::SavedStateTest {
protected:
    // Asks SQLite itself for the table's layout, so the result shows what was really created
    // rather than what the record class declares. Each entry is "name type" in column order, for
    // example "level integer". An unknown table gives no rows and therefore an empty list.
    std::vector<std::string> columnsOf(const std::string& table) {
        std::vector<std::string> names;
        auto statement =
            DBService::getInstance().GetConnection().prepare("select name, type from pragma_table_info(?)");
        // Bind positions in SQLite count from 1, while the column positions read below count from
        // 0.
        statement.bindText(1, table);
        while (statement.step()) {
            // SQLite reports the standard type names in upper case.
            std::string type(statement.columnText(1));
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF, and plain char may be signed.
            for (char& c : type)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            names.push_back(std::string(statement.columnText(0)) + " " + type);
        }
        return names;
    }
};

// Five tables are compared column by column, so a renamed, retyped or moved column fails here. The
// remaining six are checked by column count only, so swapping two of their columns would go
// unnoticed.
TEST_F(PlayerTablesTest, TablesHaveTheirColumnsInOrder) {
    EXPECT_EQ(columnsOf("DBPlayerHero"),
              (std::vector<std::string>{"uid varchar", "level integer", "promotion integer", "exp integer",
                                        "current_skin integer", "playerUid varchar", "hero_name_code varchar",
                                        "busy_status integer", "power integer"}));
    EXPECT_EQ(
        columnsOf("DBPlayerGloves"),
        (std::vector<std::string>{"uid varchar", "playerUid varchar", "name_code varchar", "level integer",
                                  "enhance_level integer", "rarity integer", "db_bonus_stat varchar"}));
    EXPECT_EQ(columnsOf("DBPlayerStamina"),
              (std::vector<std::string>{"uid varchar", "playerUid varchar", "staminaId integer",
                                        "time_frame varchar", "count integer"}));
    EXPECT_EQ(columnsOf("DBPlayerGiftCode"),
              (std::vector<std::string>{"uid varchar", "playerUid varchar", "name_code varchar",
                                        "is_receive integer"}));
    EXPECT_EQ(
        columnsOf("DBGameData"),
        (std::vector<std::string>{
            "uid varchar", "playerUid varchar", "gold float", "ruby float", "exp bigint", "level integer",
            "name_change_count integer", "daily_reset_time datetime", "total_gold float", "revive integer",
            "db_data varchar", "db_stamina varchar", "createdAt datetime", "updatedAt datetime"}));
    EXPECT_EQ(columnsOf("DBPlayer").size(), 13u);
    EXPECT_EQ(columnsOf("DBPlayerEquipment").size(), 10u);
    EXPECT_EQ(columnsOf("DBPlayerEquipmentItem").size(), 6u);
    EXPECT_EQ(columnsOf("DBPlayerOffer").size(), 7u);
    EXPECT_EQ(columnsOf("DBPlayerShopItem").size(), 8u);
    EXPECT_EQ(columnsOf("DBPlayerUpgrade").size(), 4u);
}

// Three records of different types are stored, the database is reopened, and each is looked up by
// its own uid. The gloves also prove that a nested list survives as JSON text in one column.
TEST_F(PlayerTablesTest, RowsRoundTripThroughTheFile) {
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = Guid::NewGuidText();
    gloves->playerUid = "p1";
    gloves->name_code = "iron";
    gloves->level = 3;
    // The list is optional and starts unset, so it has to be created before anything can be pushed
    // into it.
    gloves->bonus_stat.emplace();
    gloves->bonus_stat->push_back({std::string("ATK"), 0.05});
    DBHelper::AddNewItem(gloves);
    auto item = std::make_shared<DBPlayerEquipmentItem>();
    item->uid = "e1";
    item->e_name_code = "sword";
    item->onNew = 1;
    DBHelper::AddNewItem(item);
    auto shop = std::make_shared<DBPlayerShopItem>();
    shop->uid = "s1";
    shop->item_code = "10_chest";
    shop->status = "complete";
    DBHelper::AddNewItem(shop);

    openDatabase();  // a new start: nothing cached
    auto readGloves = DBHelper::GetItemById<DBPlayerGloves>(*gloves->uid);
    // A failed ASSERT leaves the test at once, which protects the dereferences that follow from a
    // missing row.
    ASSERT_TRUE(readGloves);
    EXPECT_EQ(readGloves->level, 3);
    ASSERT_TRUE(readGloves->bonus_stat);
    // Pairs are written with the keys Item1 and Item2, and the exact text is compared, so key
    // names, their order and the number format are all part of the stored form.
    EXPECT_EQ(JsonForm::ToText(*readGloves->bonus_stat), R"([{"Item1":"ATK","Item2":0.05}])");
    EXPECT_EQ(DBHelper::GetItemById<DBPlayerEquipmentItem>("e1")->e_name_code, "sword");
    EXPECT_EQ(DBHelper::GetItemById<DBPlayerShopItem>("s1")->item_code, "10_chest");
}

TEST_F(PlayerTablesTest, GlovesWithoutBonusTextKeepAnUnsetList) {
    // The raw insert bypasses the record class and names only two columns, which leaves
    // db_bonus_stat NULL in the file.
    DBService::getInstance().GetConnection().exec(
        R"(insert into "DBPlayerGloves"("uid", "level") values ('g0', 2))");
    auto gloves = DBHelper::GetItemById<DBPlayerGloves>("g0");
    ASSERT_TRUE(gloves);
    // NULL must load as an unset list, not as an empty one, while GetListBonus() hides the
    // difference and returns an empty result for it.
    EXPECT_FALSE(gloves->bonus_stat);
    EXPECT_TRUE(gloves->GetListBonus().empty());
}

// Four entries go in and two come out: "ATK" and "HP" match stat names, "atk" is dropped because
// the match is case-sensitive, and the entry without a name is skipped. The kept entries stay in
// their original order with their values unchanged.
TEST_F(PlayerTablesTest, GlovesBonusListKeepsStatNamesOnly) {
    DBPlayerGloves gloves;
    gloves.bonus_stat.emplace();
    // Only the first element spells out std::pair; it fixes the element type, and the later braces
    // convert to it.
    for (auto [name, value] : {std::pair{"ATK", 0.1}, {"atk", 0.2}, {"HP", 5.0}})
        gloves.bonus_stat->push_back({std::string(name), value});
    gloves.bonus_stat->push_back({std::nullopt, 1.0});
    auto bonus = gloves.GetListBonus();
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0], (std::pair{HeroMainStat::ATK, 0.1}));
    EXPECT_EQ(bonus[1], (std::pair{HeroMainStat::HP, 5.0}));
}

TEST_F(PlayerTablesTest, SlotsKeysAndNormalising) {
    DBPlayerEquipment equipment;
    equipment.weapon = "w";
    equipment.boots = "b";
    equipment.gear1 = "kept";
    EXPECT_EQ(equipment.GetItem(EquipmentSlot::weapon), "w");
    EXPECT_EQ(equipment.GetItem(EquipmentSlot::boots), "b");
    // The gear1 field holds "kept", yet asking for that slot gives an empty text: GetItem() does
    // not hand out this field. The slot value 0 gives the same empty answer.
    EXPECT_EQ(equipment.GetItem(EquipmentSlot::gear1), "");
    EXPECT_EQ(equipment.GetItem(static_cast<EquipmentSlot>(0)), "");

    DBPlayerStamina a, b;
    // Both stamina records share the id 2 and differ only in the time frame, so the key must
    // contain both parts to keep them apart.
    a.staminaId = b.staminaId = 2;
    a.time_frame = "2024-03-05";
    b.time_frame = "2024-03-06";
    EXPECT_EQ(a.getId(), "2_2024-03-05");
    EXPECT_NE(a.getId(), b.getId());
    DBPlayerOffer offer;
    offer.offer_ref_id = 12;
    // An offer's key is just its reference number written as decimal text.
    EXPECT_EQ(offer.getId(), "12");

    // Normalize() raises level and promotion to at least 1, each on its own: (-4, 2) becomes (1,
    // 2), and (7, 3) is left as it is.
    struct Case {
        int32_t level, promotion, levelAfter, promotionAfter;
    } cases[] = {{0, 0, 1, 1}, {-4, 2, 1, 2}, {7, 3, 7, 3}};
    for (const auto& c : cases) {
        DBPlayerHero hero;
        hero.level = c.level;
        hero.promotion = c.promotion;
        hero.Normalize();
        EXPECT_EQ(hero.level, c.levelAfter);
        EXPECT_EQ(hero.promotion, c.promotionAfter);
    }

    DBPlayerUpgrade upgrade;
    upgrade.upgrade_name = "talent_atk";
    EXPECT_EQ(upgrade.GetDesc(), "talent_atk");  // no localised text yet: the name code
}

// The hero's name code, not the uid, decides which row is written. The second save brings uid "h2"
// for the same "Knight", so it must update the row of "h1" instead of adding another.
TEST_F(PlayerTablesTest, SavingAHeroKeepsOneRowPerHero) {
    auto first = std::make_shared<DBPlayerHero>();
    first->uid = "h1";
    first->hero_name_code = "Knight";
    first->level = 1;
    DBHelper::SavePlayerHero(first);
    auto again = std::make_shared<DBPlayerHero>();
    again->uid = "h2";
    again->hero_name_code = "Knight";
    again->level = 5;
    DBHelper::SavePlayerHero(again);
    EXPECT_EQ(again->uid, "h1");  // took the stored row's uid
    // Without this reopening, the checks below could be answered from cached objects and would say
    // nothing about the file.
    openDatabase();
    auto heroes = DBHelper::GetListPlayerHeroes();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->level, 5);
    EXPECT_EQ(DBHelper::GetDBPlayerHeroById("h1")->level, 5);
    // The uid "h2" was replaced before writing, so no row may be found under it.
    EXPECT_FALSE(DBHelper::GetDBPlayerHeroById("h2"));
}

TEST(GuidTest, NewGuidsAreVersion4TextsAndDistinct) {
    // The third group must start with 4, the version digit, and the fourth with 8, 9, a or b, the
    // variant digit. Upper-case hex digits do not match.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = Guid::NewGuidText();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    // A set drops repeated values, so a size of 200 after 200 inserts means that no text came up
    // twice.
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
