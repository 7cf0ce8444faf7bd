// Covers the gear material and element counters (never below 0, maps made on first write), their debug
// texts and the daily event modes.
#include <gtest/gtest.h>

#include <limits>

#include "game/database/MyUtilsGear.h"

namespace {

// The counters live in the progress record, which a plain DBGameData lacks, so the tests that
// dereference data start from here.
DBGameData withProgress() {
    DBGameData gameData;
    gameData.data = std::make_shared<DBUserProperty>();
    return gameData;
}

TEST(MyUtilsGearTest, MaterialCountsNeverGoBelowZero) {
    DBGameData gameData = withProgress();
    // Removes the map itself, not just its entries, so that the first write has to create it.
    gameData.data->material.reset();
    EXPECT_EQ(MyUtils::GetMaterial(gameData, "weapon"), 0);
    EXPECT_FALSE(gameData.data->material);  // reading makes nothing

    MyUtils::AddMaterial(gameData, "weapon", 5);
    ASSERT_TRUE(gameData.data->material);
    EXPECT_EQ(MyUtils::GetMaterial(gameData, "weapon"), 5);
    MyUtils::AddMaterial(gameData, "weapon", 15);
    // 5 + 15 - 30 would be -10; the stored count stops at 0.
    MyUtils::AddMaterial(gameData, "weapon", -30);
    EXPECT_EQ(MyUtils::GetMaterial(gameData, "weapon"), 0);
    MyUtils::AddMaterial(gameData, "boots", std::numeric_limits<int32_t>::max());
    // One more than the int32_t maximum stays at the maximum instead of overflowing to a negative
    // count.
    MyUtils::AddMaterial(gameData, "boots", 1);
    EXPECT_EQ(MyUtils::GetMaterial(gameData, "boots"), std::numeric_limits<int32_t>::max());
}

TEST(MyUtilsGearTest, ElementCountersByHeroClass) {
    DBGameData gameData = withProgress();
    gameData.data->element.reset();
    EXPECT_EQ(MyUtils::GetElement(gameData, 2), 0);
    MyUtils::AddElement(gameData, 2, 4);
    // Class 2 is stored under the key "element_2". The fallback of -1 tells a missing key from a
    // stored 0.
    EXPECT_EQ(mapValue(gameData.data->element, "element_2", -1), 4);
    MyUtils::AddElement(gameData, 2, -10);
    EXPECT_EQ(MyUtils::GetElement(gameData, 2), 0);
    MyUtils::SetElement(gameData, 3, 9);
    // Setting clamps as adding does: -1 is stored as 0 under "element_4".
    MyUtils::SetElement(gameData, 4, -1);
    EXPECT_EQ(MyUtils::GetElement(gameData, 3), 9);
    EXPECT_EQ(mapValue(gameData.data->element, "element_4", -1), 0);

    DBGameData empty;  // no progress record: nothing to count
    MyUtils::AddElement(empty, 1, 3);
    EXPECT_EQ(MyUtils::GetElement(empty, 1), 0);
}

TEST(MyUtilsGearTest, MaterialTexts) {
    // std::in_place makes a map that exists but is empty. The default-constructed one further down
    // holds no map, and both give the same text of zeros.
    EXPECT_EQ(MyUtils::GetMaterialString(TextKeyMap<int32_t>{std::in_place}),
              "{Weapon: 0, Helmet: 0, Armor: 0, Belt: 0, Boots: 0, Gloves: 0}");
    TextKeyMap<int32_t> materials{std::in_place};
    // The entries go in out of order on purpose: the text follows a fixed slot order, not the
    // map's, and fills absent slots with 0.
    materials->set("gloves", 6);
    materials->set("weapon", 1);
    materials->set("armor", 3);
    EXPECT_EQ(MyUtils::GetMaterialString(materials),
              "{Weapon: 1, Helmet: 0, Armor: 3, Belt: 0, Boots: 0, Gloves: 6}");
    EXPECT_EQ(MyUtils::GetMaterialString(TextKeyMap<int32_t>{}),
              "{Weapon: 0, Helmet: 0, Armor: 0, Belt: 0, Boots: 0, Gloves: 0}");
    EXPECT_EQ(MyUtils::GetMaterialString(EquipmentType::helmet, 5), "{Helmet: 5}");
    // A pet has no label among the materials, so the name before the colon is empty and the count
    // is still shown.
    EXPECT_EQ(MyUtils::GetMaterialString(EquipmentType::pet, 5), "{: 5}");
}

TEST(MyUtilsGearTest, DailyEventModes) {
    EXPECT_TRUE(MyUtils::IsDailyEventMode(GameMode::BossRaid));
    EXPECT_TRUE(MyUtils::IsDailyEventMode(GameMode::GoldRush));
    // Dungeon and boss-like modes are listed too, so the check must match exact modes and not a
    // wider group.
    for (GameMode mode : {GameMode::StoryMode, GameMode::FallenWarrior, GameMode::TyrantDragon,
                          GameMode::DungeonChallengeBalrog, GameMode::DungeonRescueOperation})
        EXPECT_FALSE(MyUtils::IsDailyEventMode(mode));
}

}  // namespace
