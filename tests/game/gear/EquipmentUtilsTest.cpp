// Covers the upgrade check of an equipment: material of its kind, the gold price and the level cap.
#include <gtest/gtest.h>

#include "game/core/MyUtilsGear.h"
#include "game/gear/EquipmentUtils.h"
#include "game/server/ErrorCode.h"

namespace {

TEST(EquipmentUtilsTest, TheCheckReadsTheMaterialOfTheKindTheGoldAndTheCap) {
    std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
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
    } cases[] = {
        {EquipmentType::helmet, 3, ItemRarity::Common, 1000, true, 0},
        {EquipmentType::helmet, 3, ItemRarity::Common, 999, true, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD},
        {EquipmentType::weapon, 3, ItemRarity::Common, 1000, false, 0},
        {EquipmentType::helmet, 10, ItemRarity::Common, 0, true, ErrorCode::EQUIPMENT_LEVEL_LIMIT},
        {EquipmentType::helmet, 10, ItemRarity::UnCommon, 5000, true, 0},
    };
    for (const Case& c : cases) {
        data->gold = c.gold;
        EquipmentModel model;
        model.m_Type = c.type;
        model.m_Level = c.level;
        model.m_Rarity = c.rarity;
        const UpgradeEquipmentRequire check = EquipmentUtils::GetUpgradeValue(data.get(), model, upgrade);
        EXPECT_EQ(check.enough_material, c.enough) << c.level;
        EXPECT_EQ(check.error_code, c.error) << c.level;
        EXPECT_EQ(check.need_material, 40);
        EXPECT_EQ(check.gold_need, 1000);
    }
    EXPECT_EQ(EquipmentUtils::GetEquipmentMaxLevel(ItemRarity::Exotic), 70);
    EquipmentModel model;
    EXPECT_EQ(EquipmentUtils::GetUpgradeValue(nullptr, model, upgrade).current_material, 0);
}

}  // namespace
