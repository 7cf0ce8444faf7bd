// Covers the merchant draws: whether a room shows the merchant, nested merchant boxes to their depth
// limit, counts and prices of the goods, component goods, and when a line offers a perk instead.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperMerchant.h"
#include "game/battle/skills/MerchantManager.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ShopTables.h"

namespace {

using runstate::PerkRow;

// Fills the merchant tables from short literal specs and checks what MerchantManager draws from
// them. A room's gacha box leads, possibly through nested boxes, to a merchant id; that id selects
// shop lines, and each line becomes a good only if an item and a matching price are found. Prices
// are matched by type, rarity and unit together. The player level in the shared game data decides
// whether a room may show a merchant at all, and the fixture sets it high enough. Tables must be
// saved before a draw, since the draws read them.
struct Line {
    const char* merchant;
    const char* type;
    int32_t rarity, min, max;
    const char* unit;
    // Counted in ten-thousandths like a box's chance: 0 keeps a line on its own goods, 10000 makes
    // it try a perk each time.
    int32_t perkChance = 0;
};
struct Price {
    const char* type;
    int32_t rarity;
    int32_t price;
    const char* unit;
};
// The item names either a merchant or another box. CanShowMerchant rolls against chance in
// ten-thousandths, while OpenMerchantBox goes by weight: the nested test opens boxes whose chance
// is 0.
struct Box {
    const char* boxId;
    const char* item;
    int32_t chance, weight;
};

class MerchantManagerTest : public runstate::RunStateTest {
protected:
    // Level 10 lies above the limit of 5, so only tests that lower it meet the limit. The sword is
    // the one piece of equipment in the table, which makes the item of a random equipment draw
    // predictable.
    void SetUp() override {
        RunStateTest::SetUp();
        DBHelper::GetGameData()->level = 10;
        auto sword = std::make_shared<DBEquipment>();
        sword->id = 1;
        sword->name_code = "sword";
        sword->type = "weapon";
        DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});
    }

    static void lines(const std::vector<Line>& specs) {
        RecordList<DBMerchantShop> rows;
        for (const Line& l : specs) {
            auto row = std::make_shared<DBMerchantShop>();
            // The size is read before the row is appended, so ids run 1, 2, 3 in the order of the
            // specs.
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->merchant_id = l.merchant;
            row->type = l.type;
            row->rarity = l.rarity;
            row->min = l.min;
            row->max = l.max;
            row->price_unit = l.unit;
            row->perk_chance = l.perkChance;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    static void prices(const std::vector<Price>& specs) {
        RecordList<DBMerchantPrice> rows;
        for (const Price& p : specs) {
            auto row = std::make_shared<DBMerchantPrice>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->type = p.type;
            row->rarity = p.rarity;
            row->price = p.price;
            row->price_unit = p.unit;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    static void boxes(const std::vector<Box>& specs) {
        RecordList<DBGachaBox> rows;
        for (const Box& b : specs) {
            auto row = std::make_shared<DBGachaBox>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->boxId = b.boxId;
            row->item = b.item;
            row->chance = b.chance;
            row->weight = b.weight;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    static DBRoom room(std::vector<std::string> gacha) {
        DBRoom row;
        row.level_bucket = "b1";
        row.gachabox = std::move(gacha);
        return row;
    }
};

// The limit includes level 5: 4 is refused and 5 accepted. From level 10 on the boxes alone
// decide: a chest is not enough, a merchant box counts even in second place, and a box name
// without rows or an empty list shows nothing.
TEST_F(MerchantManagerTest, ARoomShowsTheMerchantOnlyFromTheLevelAndWithAMerchantBox) {
    // A chance of 10000 always succeeds, so no case here depends on luck.
    boxes({{"Merchant_1", "MerchantA", 10000, 100}, {"Chest_1", "gold", 10000, 100}});
    struct Case {
        int32_t level;
        std::vector<std::string> gacha;
        bool show;
        const char* item;
    } cases[] = {
        {4, {"Merchant_1"}, false, ""},  {5, {"Merchant_1"}, true, "MerchantA"},
        {10, {"Chest_1"}, false, ""},    {10, {"Chest_1", "Merchant_1"}, true, "MerchantA"},
        {10, {"Merchant_9"}, false, ""}, {10, {}, false, ""},
    };
    for (const Case& c : cases) {
        DBHelper::GetGameData()->level = c.level;
        const auto [show, item] = MerchantManager::CanShowMerchant(room(c.gacha));
        EXPECT_EQ(show, c.show) << c.level << " " << c.gacha.size();
        EXPECT_EQ(item, c.item) << c.level;
    }
}

TEST_F(MerchantManagerTest, TheFirstRowsChanceDecides) {
    boxes({{"Merchant_sure", "MerchantA", 10000, 100}, {"Merchant_never", "MerchantA", 0, 100}});
    int sure = 0, never = 0;
    for (int i = 0; i < 200; ++i) {
        sure += MerchantManager::CanShowMerchant(room({"Merchant_sure"})).first ? 1 : 0;
        never += MerchantManager::CanShowMerchant(room({"Merchant_never"})).first ? 1 : 0;
    }
    EXPECT_EQ(sure, 200);
    // A chance of 0 can still succeed once in 10000 rolls. Over 200 rolls that is 0.02 hits on
    // average, so one is tolerated and two would be about a 1 in 5000 event.
    EXPECT_LE(never, 1) << "one in ten thousand";
}

// B0 passes through B1 and B2 and finds the merchant in B3, the third nested box. C0 needs C4, the
// fourth, and ends with no merchant. Opening B3 directly involves no nesting at all.
TEST_F(MerchantManagerTest, NestedBoxesResolveToThreeLevelsBelowTheFirst) {
    // This row makes MerchantA a known merchant id; the other items in the table below are names
    // of further boxes.
    lines({{"MerchantA", "Equipment", 1, 1, 1, "gold"}});
    boxes({{"B0", "B1", 0, 100},
           {"B1", "B2", 0, 100},
           {"B2", "B3", 0, 100},
           {"B3", "MerchantA", 0, 100},
           {"C0", "C1", 0, 100},
           {"C1", "C2", 0, 100},
           {"C2", "C3", 0, 100},
           {"C3", "C4", 0, 100},
           {"C4", "MerchantA", 0, 100},
           {"Light", "MerchantA", 0, 0}});
    EXPECT_EQ(MerchantManager::OpenMerchantBox("B3", 0), "MerchantA");
    EXPECT_EQ(MerchantManager::OpenMerchantBox("B0", 0), "MerchantA") << "found in the third nested box";
    EXPECT_EQ(MerchantManager::OpenMerchantBox("C0", 0), "") << "the fourth nested box is too deep";
    EXPECT_EQ(MerchantManager::OpenMerchantBox("Light", 0), "") << "no weight chooses nothing";
    EXPECT_EQ(MerchantManager::OpenMerchantBox("Missing", 0), "");
    // One weight above zero is enough; zeros and negative weights do not count.
    EXPECT_TRUE(MerchantManager::hasValue({0, 0, 3}));
    EXPECT_FALSE(MerchantManager::hasValue({0, -1}));
}

// MerchantA has four lines but yields two goods: "Gloves" is no known type and rarity 5 has no
// price. The gear costs 100 apiece, so 2 cost 200 and 3 cost 300. ComponentAny draws a piece of
// equipment, is priced as "Component" plus that piece's type, and comes out as a Material.
TEST_F(MerchantManagerTest, CountsArePricedPerUnitAndComponentsBecomeMaterials) {
    lines({{"MerchantA", "Equipment", 2, 2, 4, "gold"},
           {"MerchantA", "ComponentAny", 1, 1, 1, "ruby"},
           {"MerchantA", "Gloves", 1, 1, 1, "gold"},
           {"MerchantA", "Equipment", 5, 1, 1, "gold"},
           {"MerchantB", "Equipment", 2, 1, 1, "gold"}});
    // "WEAPON" has to match the sword's type "weapon" regardless of case. The 999 row has the same
    // type and rarity but the wrong unit, so taking it would show that the unit was ignored.
    prices({{"WEAPON", 2, 100, "gold"}, {"Componentweapon", 1, 30, "ruby"}, {"weapon", 2, 999, "ruby"}});
    std::set<int32_t> counts;
    // The draw is repeated so that each possible count turns up; a single draw could not show the
    // range.
    for (int i = 0; i < 60; ++i) {
        const auto goods = MerchantManager::RandomMerchant("MerchantA");
        ASSERT_EQ(goods.size(), 2u) << "an unknown type and a missing price give no good";
        const MerchantData& gear = goods[0];
        EXPECT_EQ(gear.item_type, "Equipment");
        EXPECT_EQ(gear.item_id, "sword");
        // The line says 2 to 4, and the upper end is excluded.
        EXPECT_TRUE(gear.count == 2 || gear.count == 3) << gear.count;
        EXPECT_EQ(gear.price, gear.count * 100);
        EXPECT_EQ(gear.price_unit, "gold");
        EXPECT_EQ(gear.rarity, 2);
        counts.insert(gear.count);
        const MerchantData& part = goods[1];
        EXPECT_EQ(part.item_type, "Material");
        EXPECT_EQ(part.item_id, "sword");
        EXPECT_EQ(part.count, 1);
        EXPECT_EQ(part.price, 30);
        EXPECT_EQ(part.price_unit, "ruby");
    }
    EXPECT_EQ(counts, (std::set<int32_t>{2, 3}));
    EXPECT_EQ(DBHelper::GetListMerchantShop("MerchantA").size(), 4u);
    EXPECT_TRUE(DBHelper::IsMerchantId("MerchantB"));
    // Letter case matters for merchant ids and, as checked below, for price units, but not for the
    // type in a price lookup.
    EXPECT_FALSE(DBHelper::IsMerchantId("merchantb"));
    ASSERT_TRUE(DBHelper::GetMerchantPrice("weapon", 2, "gold"));
    EXPECT_EQ(DBHelper::GetMerchantPrice("weapon", 2, "gold")->price, 100);
    EXPECT_FALSE(DBHelper::GetMerchantPrice("weapon", 2, "Gold"));
}

// The perk chance of 10000 makes the line try a perk each time, so getting Equipment means no perk
// qualified. A perk needs both the m_LevelUp mark and a row in the perk table.
TEST_F(MerchantManagerTest, ALineOffersAPerkOnlyWhenOneCanBeSoldAndApplied) {
    setPerks({{"MagicBall"}, {"Boomerang"}});
    // Comes after setPerks, because the manager's list is filled from those rows; the indexes used
    // below follow their order.
    manager->RefreshListPerks();
    lines({{"MerchantA", "Equipment", 2, 1, 1, "gold", 10000}});
    // Perks are priced under the type "Perk" with rarity 0, whatever the rarity of the line they
    // replace; here that is 250 instead of 100.
    prices({{"weapon", 2, 100, "gold"}, {"Perk", 0, 250, "gold"}});

    // Perks read from the table are not marked for the merchant.
    EXPECT_EQ(MerchantManager::RandomMerchant("MerchantA").at(0).item_type, "Equipment");

    // A marked perk without a table row is never offered: buying it would apply nothing.
    auto ghost = std::make_shared<PerkModel>();
    ghost->m_NameCode = "Axe";
    ghost->m_PerkName = PerkType::Axe;
    ghost->m_LevelUp = true;
    // Marked but without a row, so the draw has to pass it over and fall back to the line's
    // equipment.
    manager->m_ListAllPerks.push_back(ghost);
    EXPECT_EQ(MerchantManager::RandomMerchant("MerchantA").at(0).item_type, "Equipment");

    // Index 1 is Boomerang. It is now the only perk with both a mark and a row, since MagicBall is
    // unmarked and Axe has no row, so the result is certain.
    manager->m_ListAllPerks[1]->m_LevelUp = true;
    const auto goods = MerchantManager::RandomMerchant("MerchantA");
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0].item_type, "Perk");
    EXPECT_EQ(goods[0].item_id, "Boomerang");
    EXPECT_EQ(goods[0].price, 250);
    EXPECT_EQ(goods[0].count, 1);
    EXPECT_EQ(goods[0].rarity, 0);
}

}  // namespace
