// Covers the clamped level read of the shard-levelled families with its write-back, and the configured
// maximum the shard requirements take: the live tuning holder's with an engine, the configuration's without.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/ShardLevels.h"
#include "game/gear/EquipmentProgress.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/SkillHelper.h"
#include "game/server/GameConfigManager.h"

namespace {

// Checks the level reads and shard requirements of pets, skills and equipment as three views of
// one rule: a configured maximum, 100 when no row sets it. The tests write configuration rows and
// record levels through the fixture, then read them through DBHelper. The first two run without an
// engine, so the rows apply directly; the last creates one, and from then on GameConfigManager's
// loaded values decide.
class ShardLevelsTest : public gamerules::GameRulesTest {};

TEST_F(ShardLevelsTest, TheLevelIsOneWhenAbsentAndLoweredToTheMaximumInTheRecord) {
    // This read has to come before makeGuest, while there is no record to look in.
    EXPECT_EQ(DBHelper::GetPetLevel("grey_cat"), 1) << "no game data";
    auto gameData = makeGuest("p1");
    gameData->data->list_owned_pet.reset();
    EXPECT_EQ(DBHelper::GetPetLevel("grey_cat"), 1);
    EXPECT_TRUE(gameData->data->list_owned_pet) << "a missing map is created";

    // No equipment row is set, so its maximum stays 100. The stored 85 is over the pet limit of 80
    // but under the skill limit of 90, and 150 is over 100.
    setConfig({{"pet_max_level", "80"}, {"skill_max_level", "90"}});
    gameData->data->SetPetLevel("grey_cat", 85);
    gameData->data->SetSkillLevel("fire_ball", 85);
    gameData->data->SetEquipmentLevel("iron_sword", 150);
    EXPECT_EQ(DBHelper::GetPetLevel("grey_cat"), 80);
    EXPECT_EQ(gameData->data->GetPetLevel("grey_cat"), 80) << "written back";
    EXPECT_EQ(DBHelper::GetSkillLevel("fire_ball"), 85) << "within the skill maximum";
    EXPECT_EQ(DBHelper::GetEquipmentLevel("iron_sword"), 100) << "the default maximum";
    EXPECT_EQ(gameData->data->GetEquipmentLevel("iron_sword"), 100);
    // The map exists by now but has no red_fox, so the result is the starting level 1, not the
    // maximum of 80 passed in.
    EXPECT_EQ(DBHelper::GetClampedLevel(&DBUserProperty::list_owned_pet, "red_fox", 80), 1);
}

TEST_F(ShardLevelsTest, TheRequirementIsZeroOnlyAtTheConfiguredMaximum) {
    setConfig({{"equipment_max_level", "60"}});
    // The requirement drops to 0 by equality, not from the maximum upwards: with equipment at 60,
    // level 60 needs 0 shards but 61 needs 5 again. Pets and skills have no row here, so their
    // zero comes at 100.
    const struct {
        int32_t level;
        int32_t equipment, pet, skill;
    } cases[] = {{59, 5, 5, 5}, {60, 0, 5, 5}, {61, 5, 5, 5}, {100, 5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DBHelper::GetEquipmentShardRequire("iron_sword", c.level), c.equipment) << c.level;
        EXPECT_EQ(DBHelper::GetPetShardRequire("grey_cat", c.level), c.pet) << c.level;
        EXPECT_EQ(DBHelper::GetSkillShardRequire("fire_ball", c.level), c.skill) << c.level;
    }
}

TEST_F(ShardLevelsTest, WithAnEngineTheMaximumIsTheTuningHoldersValue) {
    engine::Engine engine;
    setConfig({{"pet_max_level", "70"}});
    GameConfigManager* manager = GameConfigManager::getInstance();
    // The row already says 70, but the holder keeps its initial 100 until LoadInitValues copies
    // the configuration in.
    EXPECT_EQ(GameConfigManager::GetPetMaxLevel(), 100) << "not loaded yet";
    manager->LoadInitValues();
    EXPECT_EQ(GameConfigManager::GetPetMaxLevel(), 70);
    // No configuration row sets the skill maximum, so the 50 seen below can come only from this
    // field.
    manager->CF_SKILL_MAX_LEVEL = 50;
    EXPECT_EQ(DBHelper::GetSkillShardRequire("fire_ball", 50), 0);
    EXPECT_EQ(DBHelper::GetSkillMaxLevelConfig(), 50);
    EXPECT_EQ(DBHelper::GetPetShardRequire("grey_cat", 70), 0);
}

}  // namespace
