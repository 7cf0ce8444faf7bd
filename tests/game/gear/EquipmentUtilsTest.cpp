// Covers the upgrade check of an equipment (material of its kind, the gold price, the level cap, and the
// levels affordable at once with their summed costs), the refund of a level-down, and the two lookups over
// the gear table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/MyUtilsGear.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentUtils.h"
#include "game/server/ErrorCode.h"

namespace {

// The tests set a player's gold and material, build a gear model at a chosen level and rarity, and
// compare the returned requirement or refund with sums done by hand. GetUpgradeValue works from
// two price sources: the row passed in decides the single next upgrade, while the count of levels
// affordable in a row reads the price table. GetLevelDownValue reads the same table to add up a
// refund. Tests that save price rows therefore do so before they call either method, and levels
// without a row fall back to default prices.
class EquipmentUtilsTest : public gamerules::GameRulesTest {
protected:
    // Price rows of levels 5 to 8: 100, 200, 300, 400 gold and 10, 20, 30, 40 material.
    static void priceLevelsFiveToEight() {
        RecordList<DBEquipmentUpgrade> rows;
        for (int32_t level = 5; level <= 8; ++level) {
            auto row = std::make_shared<DBEquipmentUpgrade>();
            row->id = level;
            row->level = level;
            row->price = (level - 4) * 100;
            row->material = (level - 4) * 10;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
};

TEST_F(EquipmentUtilsTest, TheCheckReadsTheMaterialOfTheKindTheGoldAndTheCap) {
    std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
    // AddMaterial takes a change, not a new balance, so the amount held is subtracted to land on
    // exactly 40 helmet material; the next line empties the weapon material the same way.
    MyUtils::AddMaterial(*data, "helmet", 40 - MyUtils::GetMaterial(*data, "helmet"));
    MyUtils::AddMaterial(*data, "weapon", -MyUtils::GetMaterial(*data, "weapon"));
    DBEquipmentUpgrade upgrade;
    upgrade.price = 1000;
    upgrade.material = 40;
    struct Case {
        EquipmentType type;
        int32_t level;
        ItemRarity rarity;
        double gold;
        bool enough;
        int32_t error;
        bool can;
    } cases[] = {
        {EquipmentType::helmet, 3, ItemRarity::Common, 1000, true, 0, true},
        {EquipmentType::helmet, 3, ItemRarity::Common, 999, true, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD,
         false},
        {EquipmentType::weapon, 3, ItemRarity::Common, 1000, false, 0, false},
        {EquipmentType::helmet, 10, ItemRarity::Common, 0, true, ErrorCode::EQUIPMENT_LEVEL_LIMIT, false},
        {EquipmentType::helmet, 10, ItemRarity::UnCommon, 5000, true, 0, true},
    };
    // The cases show which answer wins. At the cap with no gold the error is the level limit, and
    // the gold shortfall stays 0. Missing material sets no error code at all: only enough_material
    // and can_upgrade turn false. Level 10 is the cap for Common but not for UnCommon.
    for (const Case& c : cases) {
        data->gold = c.gold;
        EquipmentModel model;
        model.m_Type = c.type;
        model.m_Level = c.level;
        model.m_Rarity = c.rarity;
        const UpgradeEquipmentRequire check = EquipmentUtils::GetUpgradeValue(data.get(), model, upgrade);
        EXPECT_EQ(check.enough_material, c.enough) << c.level;
        EXPECT_EQ(check.error_code, c.error) << c.level;
        EXPECT_EQ(check.can_upgrade, c.can) << c.level;
        EXPECT_EQ(check.need_material, 40);
        // Only the second case is short of gold, by 1000 - 999 = 1.
        EXPECT_EQ(check.gold_need, c.error == ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD ? 1 : 0) << c.level;
        // The levels in a row are priced by the table's default rows (level x 1200 gold), beyond what is
        // held.
        EXPECT_EQ(check.maxlevelup, 0) << c.level;
    }
    // The cap rises with the rarity: 10 for Common, 40 for Epic and 70 for Exotic in these tests.
    EXPECT_EQ(EquipmentUtils::GetEquipmentMaxLevel(ItemRarity::Exotic), 70);
    EquipmentModel model;
    // Without game data the held material is reported as 0 and the call still returns a result.
    EXPECT_EQ(EquipmentUtils::GetUpgradeValue(nullptr, model, upgrade).current_material, 0);
}

// Levels are added one by one from the current level while both running sums stay within what is
// held. With 650 gold, levels 5 to 7 cost 100 + 200 + 300 = 600, and level 8 would bring the sum
// to 1000. Whichever of gold or material runs out first ends the count, and an exact match still
// counts.
TEST_F(EquipmentUtilsTest, TheMaximumTakesTheLevelsWhoseSummedGoldAndMaterialAreHeldUpToTheCap) {
    priceLevelsFiveToEight();
    std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
    struct Case {
        double gold;
        int32_t material;
        ItemRarity rarity;
        int32_t levels;
        int32_t gold_sum;
        int32_t material_sum;
    } cases[] = {
        {650, 70, ItemRarity::UnCommon, 3, 600, 60},   // the fourth level's 400 gold is not held
        {5000, 35, ItemRarity::UnCommon, 2, 300, 30},  // the third level's 30 material is not held
        {600, 60, ItemRarity::UnCommon, 3, 600, 60},   // exactly held
        {100, 10, ItemRarity::UnCommon, 1, 100, 10},
        // The common cap of 10 stops at level 9, whose price is the default 10,800 gold and 450 material.
        {1e6, 10000, ItemRarity::Common, 5, 11800, 550},
    };
    // In the last case the four saved rows add up to 1000 gold and 100 material. The default row
    // of level 9 then adds 10800 and 450, which gives 11800 and 550 for five levels.
    for (const Case& c : cases) {
        data->gold = c.gold;
        // The balance left by the previous case is taken off, so each case starts from its own
        // material.
        MyUtils::AddMaterial(*data, "boots", c.material - MyUtils::GetMaterial(*data, "boots"));
        EquipmentModel model;
        model.m_Type = EquipmentType::boots;
        model.m_Level = 5;
        model.m_Rarity = c.rarity;
        const auto check =
            EquipmentUtils::GetUpgradeValue(data.get(), model, DBHelper::GetEquipmentUpgradeByLevel(5));
        EXPECT_TRUE(check.can_upgrade) << c.gold;
        EXPECT_EQ(check.maxlevelup, c.levels) << c.gold;
        EXPECT_EQ(check.max_need_gold, c.gold_sum) << c.gold;
        EXPECT_EQ(check.max_need_material, c.material_sum) << c.gold;
    }
}

// One check is followed through its possible answers for an Epic armor, whose cap is 40. The
// shortfall is the price less the gold held, 150 - 100 = 50, and it is reported only together with
// the gold error.
TEST_F(EquipmentUtilsTest, TheNextLevelsCheckAnswersTheCapTheGoldShortfallAndTheMaterial) {
    std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
    struct Case {
        const char* name;
        int32_t level;
        double gold;
        int32_t material;
        int32_t error;
        bool can;
        bool enough;
        int32_t gold_need;
        int32_t maxlevelup;
    } cases[] = {
        {"Epic at its cap of 40", 40, 1e6, 1000, ErrorCode::EQUIPMENT_LEVEL_LIMIT, false, true, 0, 0},
        {"100 gold for a price of 150", 39, 100, 1000, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD, false, true, 50,
         0},
        {"enough gold, too little material", 30, 1e6, 5, 0, false, false, 0, 0},
        {"one level below the cap, ample gold and material", 39, 1e9, 1000000, 0, true, true, 0, 1},
    };
    // This row prices only the next upgrade. The count of levels uses the default rows, where
    // level 39 costs 39*1200 = 46800 gold and 39*50 = 1950 material. That is why 100 gold gives a
    // count of 0, and why ample stock gives 1: the step to level 40 reaches the cap.
    DBEquipmentUpgrade price;
    price.price = 150;
    price.material = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->gold = c.gold;
        MyUtils::AddMaterial(*data, "armor", c.material - MyUtils::GetMaterial(*data, "armor"));
        EquipmentModel model;
        model.m_Type = EquipmentType::armor;
        model.m_Rarity = ItemRarity::Epic;
        model.m_Level = c.level;
        const UpgradeEquipmentRequire check = EquipmentUtils::GetUpgradeValue(data.get(), model, price);
        EXPECT_EQ(EquipmentUtils::GetEquipmentMaxLevel(model), 40);
        EXPECT_EQ(check.error_code, c.error);
        EXPECT_EQ(check.can_upgrade, c.can);
        EXPECT_EQ(check.enough_material, c.enough);
        EXPECT_EQ(check.gold_need, c.gold_need);
        EXPECT_EQ(check.maxlevelup, c.maxlevelup);
    }
}

TEST_F(EquipmentUtilsTest, ALevelDownRefundsWhatTheUpgradesFromLevelOneCharged) {
    // The upgrade from level k is priced by the row of level k (GetEquipmentUpgradeByLevel); the level-down
    // of an item at level n sums the first n - 1 rows of the table, the rows of levels 1 .. n - 1.
    RecordList<DBEquipmentUpgrade> rows;
    for (int32_t level = 1; level <= 5; ++level) {
        auto row = std::make_shared<DBEquipmentUpgrade>();
        row->id = level;
        row->level = level;
        row->price = level * 100;
        row->material = level * 10;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    struct Case {
        int32_t level;
        bool can;
        int32_t gold;
        int32_t material;
        int32_t error;
    } cases[] = {
        {1, false, 0, 0, ErrorCode::EQUIPMENT_LEVEL_LOWEST},
        {2, true, 100, 10, 0},
        {3, true, 100 + 200, 10 + 20, 0},
        {5, true, 100 + 200 + 300 + 400, 10 + 20 + 30 + 40, 0},
    };
    // Level 1 is the lowest, so it is refused with its own error code and zero sums. Level 3
    // returns the rows of levels 1 and 2, 300 gold and 30 material; the row of level 3 is left out
    // because that upgrade was not paid for yet.
    for (const Case& c : cases) {
        EquipmentModel model;
        model.m_Level = c.level;
        const LevelDownEquipmentRequire refund = EquipmentUtils::GetLevelDownValue(model);
        EXPECT_EQ(refund.can_downgrade, c.can) << c.level;
        EXPECT_EQ(refund.total_gold, c.gold) << c.level;
        EXPECT_EQ(refund.total_material, c.material) << c.level;
        EXPECT_EQ(refund.error_code, c.error) << c.level;
    }

    // Two upgrades from level 1 and a level-down at level 3 leave gold and material where they began.
    std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
    data->gold = 5000;
    MyUtils::AddMaterial(*data, "weapon", 500 - MyUtils::GetMaterial(*data, "weapon"));
    EquipmentModel model;
    model.m_Type = EquipmentType::weapon;
    model.m_Rarity = ItemRarity::Rare;
    model.m_Level = 1;
    // Each round asks for a fresh check, because the price depends on the level reached. Gold and
    // material are taken before the level goes up; raising it first would charge the next level's
    // row. The two rounds take 100 + 200 gold and 10 + 20 material.
    for (int32_t step = 0; step < 2; ++step) {
        const UpgradeEquipmentRequire check = EquipmentUtils::GetUpgradeValue(
            data.get(), model, DBHelper::GetEquipmentUpgradeByLevel(model.m_Level));
        ASSERT_TRUE(check.can_upgrade);
        data->gold -= DBHelper::GetEquipmentUpgradeByLevel(model.m_Level).price;
        MyUtils::AddMaterial(*data, "weapon", -check.need_material);
        ++model.m_Level;
    }
    const LevelDownEquipmentRequire refund = EquipmentUtils::GetLevelDownValue(model);
    // 4700 gold left plus 300 refunded is 5000 again, and 470 material plus 30 is 500.
    EXPECT_EQ(data->gold + refund.total_gold, 5000);
    EXPECT_EQ(MyUtils::GetMaterial(*data, "weapon") + refund.total_material, 500);
}

// Level 6 asks for five rows but the table holds two. The level-down is still allowed with error
// code 0, and it pays back just 100 + 200 gold and 10 + 20 material.
TEST_F(EquipmentUtilsTest, AShortPriceTableGivesItsPartialSumsAndALogLine) {
    RecordList<DBEquipmentUpgrade> rows;
    for (int32_t level = 1; level <= 2; ++level) {
        auto row = std::make_shared<DBEquipmentUpgrade>();
        row->id = level;
        row->level = level;
        row->price = level * 100;
        row->material = level * 10;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    EquipmentModel model;
    model.m_Level = 6;
    // The capture has to exist before the call, or the line it logs would be missed.
    engine::log::Capture capture;
    const engine::log::TestModeLog testMode;
    const LevelDownEquipmentRequire refund = EquipmentUtils::GetLevelDownValue(model);
    EXPECT_TRUE(refund.can_downgrade);
    EXPECT_EQ(refund.error_code, 0);
    EXPECT_EQ(refund.total_gold, 300);
    EXPECT_EQ(refund.total_material, 30);
    EXPECT_TRUE(capture.contains("GetLevelDownValue")) << "the short table is logged";
}

TEST_F(EquipmentUtilsTest, LookupsFindTheExactNameCodeAndDrawRowsOfTheWholeTable) {
    // This runs before any gear row is saved; an empty table gives null instead of a draw.
    EXPECT_EQ(EquipmentUtils::GetRandomEquipment(0), nullptr) << "an empty table";
    RecordList<DBEquipment> rows;
    // The first entry names std::pair so that the element type of the list can be deduced; the
    // bare braces after it convert to that type.
    for (const auto& [code, type] : {std::pair{"sword", "weapon"}, {"vest", "armor"}, {"strap", "belt"}}) {
        auto row = std::make_shared<DBEquipment>();
        // The size is read before the row is added, so the ids run from 1 to 3.
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->name_code = code;
        row->type = type;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);

    ASSERT_NE(EquipmentUtils::IsEquipment("vest"), nullptr);
    EXPECT_EQ(EquipmentUtils::IsEquipment("vest")->type, "armor");
    // Another case, a shortened code, an empty text and no text at all each find nothing: the
    // lookup neither folds case nor matches a prefix.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>("Vest"), std::optional<std::string>("ves"),
          std::optional<std::string>(""), std::optional<std::string>()})
        EXPECT_EQ(EquipmentUtils::IsEquipment(text), nullptr) << text.value_or("(none)");

    // The generator is shared by the whole program. Its seed is kept and put back after the draws,
    // so that the fixed seed 11 does not carry over into other tests.
    const uint64_t seed = engine::random().seed();
    engine::random().reseed(11);
    std::set<std::string> drawn;
    // The argument alternates between 0 and 1 while the results go into one set. With 60 even
    // draws from three rows, the chance of missing a given row is (2/3)^60, below 1 in 10^10, and
    // the fixed seed makes each run repeat the same draws.
    for (int draw = 0; draw < 60; ++draw) {
        const auto row = EquipmentUtils::GetRandomEquipment(draw % 2);
        ASSERT_NE(row, nullptr);
        drawn.insert(row->name_code.value_or(""));
    }
    engine::random().reseed(seed);
    EXPECT_EQ(drawn, (std::set<std::string>{"sword", "vest", "strap"})) << "every row, the last one too";
}

}  // namespace
