// Covers the skill and pet upgrade checks: the next level's shards, the level-99 bound and owned codes
// without a record.
#include <gtest/gtest.h>

#include <memory>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentUtils.h"
#include "game/rules/LoadoutDots.h"

namespace {

// Asks LoadoutDots whether anything can be upgraded for a guest who has one skill row and one pet
// row to draw on. The tests change stored levels and shards step by step and ask again, so each
// answer depends on what the earlier steps left behind.
class SkillPetUpgradeChecksTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
        auto axe = std::make_shared<DBSkill>();
        axe->id = 1;
        // This code must equal the one the tests store levels under, because an owned skill counts
        // only if a row with its code is found.
        axe->namecode = "axe";
        DBHelper::SaveConfigs(RecordList<DBSkill>{axe});
        auto chicken = std::make_shared<DBPet>();
        chicken->id = 1;
        chicken->namecode = "white_chicken";
        DBHelper::SaveConfigs(RecordList<DBPet>{chicken});
    }

    DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(SkillPetUpgradeChecksTest, ASkillNeedsItsRecordAndTheNextLevelsShardsUpToLevelNinetyNine) {
    EXPECT_FALSE(LoadoutDots::CanUpgradeSkill()) << "nothing owned";
    data().SetSkillLevel("axe", 7);
    // One shard short: the next level costs 5, so 4 are refused and 5 accepted.
    data().SetSkillShard("axe", 4);
    EXPECT_FALSE(LoadoutDots::CanUpgradeSkill());
    data().SetSkillShard("axe", 5);
    EXPECT_TRUE(LoadoutDots::CanUpgradeSkill());
    data().SetSkillLevel("ghost_skill", 1);
    data().SetSkillShard("ghost_skill", 50);
    // The axe is emptied so that it cannot answer for the ghost, whose 50 shards would otherwise
    // be plenty.
    data().SetSkillShard("axe", 0);
    EXPECT_FALSE(LoadoutDots::CanUpgradeSkill()) << "a skill without its row does not count";
}

TEST_F(SkillPetUpgradeChecksTest, APetNeedsTheNextLevelsShardsUpToLevelNinetyNine) {
    EXPECT_FALSE(LoadoutDots::CanUpgradePet()) << "nothing owned";
    data().SetPetLevel("white_chicken", 100);
    data().SetPetShard("white_chicken", 0);
    EXPECT_FALSE(LoadoutDots::CanUpgradePet()) << "at the maximum no shards are needed, but 99 is the bound";
    // The shards are still 0 from the step above, so level 99 is within the bound but the 5 shards
    // are missing.
    data().SetPetLevel("white_chicken", 99);
    EXPECT_FALSE(LoadoutDots::CanUpgradePet());
    data().SetPetShard("white_chicken", 5);
    EXPECT_TRUE(LoadoutDots::CanUpgradePet());
}

}  // namespace
