// Covers the dungeon level lookups over fixture rows: the models with their number texts read as numbers and
// the boss raid's lesser-enemy scales, the rows themselves, and the levels the tables do not hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/dungeons/DungeonHelper.h"

namespace {

// Rows are written as JSON so that nested parts such as stat_sub can be given inline. The record
// type appears only in the return type, so every call has to name it.
template <class T>
std::shared_ptr<T> row(const std::string& json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

// The saved levels are 2 and 3 for boss raids, 2 for fallen warriors, 5 for the challenge, 4 for
// gold rush and 6 for tyrant dragons. The missing-level test relies on 0, 1, 99 and -3 being in
// none of these tables, so a new row here must avoid those levels.
class DungeonHelperTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // The second row has an empty health text and a non-numeric attack text, to show what a
        // model makes of texts that cannot be read.
        DBHelper::SaveConfigs(RecordList<DBBossRaid>{
            row<DBBossRaid>(R"({"id":1,"level":2,"hp_scale":"1.5A","atk_scale":"7","reward":30,)"
                            R"("stat_sub":{"hp":[0.5,0.25],"atk":[2]}})"),
            row<DBBossRaid>(R"({"id":2,"level":3,"hp_scale":"","atk_scale":"x"})")});
        DBHelper::SaveConfigs(RecordList<DBFallenWarrior>{
            row<DBFallenWarrior>(R"({"id":1,"level":2,"hp_scale":"4","atk_scale":"2B","reward":"3A",)"
                                 R"("stat_sub":{"hp":[1.5],"atk":[2.5,3.5]}})")});
        DBHelper::SaveConfigs(RecordList<DBChallengeBalrog>{
            row<DBChallengeBalrog>(R"({"id":1,"level":5,"hp_scale":"2","atk_scale":"3"})")});
        DBHelper::SaveConfigs(
            RecordList<DBGoldRush>{row<DBGoldRush>(R"({"id":1,"level":4,"hp":"9","reward":"2.5A"})")});
        DBHelper::SaveConfigs(
            RecordList<DBTyrantDragon>{row<DBTyrantDragon>(R"({"id":1,"level":6,"hp":"8","atk":"1"})")});
    }
};

TEST_F(DungeonHelperTest, LevelModelsReadTheRowsNumberTexts) {
    const auto raid = DBHelper::GetBossRaidModelBylevel(2);
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->level, 2);
    EXPECT_DOUBLE_EQ(raid->hp, 1500);
    EXPECT_DOUBLE_EQ(raid->atk, 7);
    EXPECT_DOUBLE_EQ(raid->reward, 30);
    // Each factor multiplies the boss's own scale: 0.5 x 1500 = 750 and 0.25 x 1500 = 375, and for
    // attack 2 x 7 = 14. Exact comparison works because these factors have exact binary forms; a
    // factor such as 0.2 would need a tolerance.
    EXPECT_EQ(raid->hp_sub, (std::vector<double>{750, 375}));
    EXPECT_EQ(raid->atk_sub, (std::vector<double>{14}));
    // Unreadable texts do not make the lookup fail. The model still comes back, with 0 for those
    // numbers, so a null result means only that the level has no row.
    const auto unreadable = DBHelper::GetBossRaidModelBylevel(3);
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->hp, 0);
    EXPECT_EQ(unreadable->atk, 0);

    const auto warrior = DBHelper::GetFallenWarriorModelBylevel(2);
    ASSERT_TRUE(warrior);
    EXPECT_DOUBLE_EQ(warrior->hp, 4);
    // B is a thousand times A, so "2B" reads as 2 x 1,000,000.
    EXPECT_DOUBLE_EQ(warrior->atk, 2e6);
    EXPECT_DOUBLE_EQ(warrior->reward, 3000);
    EXPECT_EQ(warrior->atk_sub, (std::vector<double>{5e6, 7e6})) << "each factor times the attack scale";
    EXPECT_EQ(warrior->hp_sub, (std::vector<double>{6}));

    const auto challenge = DBHelper::GetChallengeBalrogModel(5);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->level, 5);
    EXPECT_DOUBLE_EQ(challenge->hp, 2);
    EXPECT_DOUBLE_EQ(challenge->atk, 3);

    ASSERT_TRUE(DBHelper::GetDBGoldRushByLevel(4));
    // The row lookup hands back the stored text untouched, whereas the reward lookup below parses
    // it, turning "2.5A" into 2500.
    EXPECT_EQ(DBHelper::GetDBGoldRushByLevel(4)->hp, "9");
    EXPECT_DOUBLE_EQ(DBHelper::GetGoldRushReward(4), 2500);
    ASSERT_TRUE(DBHelper::GetDBTyrantDragonByLevel(6));
    EXPECT_EQ(DBHelper::GetDBTyrantDragonByLevel(6)->atk, "1");
}

// With health "2A" (2000) and attack "100", an empty or absent factor list gives one entry at a
// tenth of the boss: 200 health or 10 attack. A filled list gives one entry per factor instead, so
// [0.2,0.5] gives attacks of 20 and 50. Health and attack choose separately, as the second and
// third cases show.
TEST_F(DungeonHelperTest, BossRaidSubScalesAreATenthOfTheBossesOrTheBossesTimesEachFactor) {
    struct Case {
        const char* statSub;
        std::vector<double> atkSub, hpSub;
    };
    const Case cases[] = {
        {R"({"hp":[],"atk":[]})", {10}, {200}},
        {R"({"atk":[0.2,0.5]})", {20, 50}, {200}},
        {R"({"hp":[2],"atk":[]})", {10}, {4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statSub);
        // The save replaces the fixture's boss rows and those of the previous case, which the
        // count of 1 below confirms.
        DBHelper::SaveConfigs(RecordList<DBBossRaid>{row<DBBossRaid>(
            std::string(R"({"id":1,"level":4,"hp_scale":"2A","atk_scale":"100","stat_sub":)") + c.statSub +
            "}")});
        const auto model = DBHelper::GetBossRaidModelBylevel(4);
        ASSERT_TRUE(model);
        // Matching sizes are asserted first, because the loop indexes the model's list by the
        // expected length and would read past the end of a shorter one.
        ASSERT_EQ(model->atk_sub.size(), c.atkSub.size());
        // The nearest float to 0.2 is slightly above it, so 0.2 x 100 misses 20 by about 3e-7,
        // well within the tolerance.
        for (size_t i = 0; i < c.atkSub.size(); ++i)
            EXPECT_NEAR(model->atk_sub[i], c.atkSub[i], 1e-5);  // the factors are stored as floats
        ASSERT_EQ(model->hp_sub.size(), c.hpSub.size());
        for (size_t i = 0; i < c.hpSub.size(); ++i)
            EXPECT_NEAR(model->hp_sub[i], c.hpSub[i], 1e-4);
        ASSERT_TRUE(DBHelper::GetDBBossRaidByLevel(4));
        EXPECT_EQ(DBHelper::GetListDBBossRaid().size(), 1u);
    }
    EXPECT_FALSE(DBHelper::GetDBBossRaidByLevel(5));
}

TEST_F(DungeonHelperTest, ATyrantDragonModelReadsItsNumbersAndKeepsThePositiveShardCounts) {
    // Level 2 is saved ahead of level 1, so a lookup that went by position instead of level would
    // return the wrong row.
    DBHelper::SaveConfigs(RecordList<DBTyrantDragon>{
        row<DBTyrantDragon>(R"({"id":2,"level":2,"hp":"1.5A","atk":"30","reward":12,)"
                            R"("item_reward":{"common":1,"rare":2,"epic":0,"mythic":-1}})"),
        row<DBTyrantDragon>(R"({"id":1,"level":1,"hp":"100","atk":"x","reward":5})")});
    EXPECT_EQ(DBHelper::GetListDBTyrantDragon().size(), 2u);
    const auto second = DBHelper::GetTyrantDragonModelByLevel(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->level, 2);
    EXPECT_EQ(second->reward, 12);
    EXPECT_DOUBLE_EQ(second->hp, 1500);
    EXPECT_DOUBLE_EQ(second->atk, 30);
    // Epic has a count of 0 and mythic -1, so both are dropped and only common and rare remain.
    ASSERT_EQ(second->item_reward.size(), 2u);
    EXPECT_EQ(*second->item_reward.get(ItemRarity::Common), 1);
    EXPECT_EQ(*second->item_reward.get(ItemRarity::Rare), 2);
    const auto first = DBHelper::GetTyrantDragonModelByLevel(1);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->atk, 0) << "an unreadable number text reads 0";
    // A row with no item_reward at all gives an empty set of shards, and the model is still built.
    EXPECT_TRUE(first->item_reward.empty());
    EXPECT_FALSE(DBHelper::GetTyrantDragonModelByLevel(3));
}

TEST_F(DungeonHelperTest, LevelsMissingFromTheirTableGiveNone) {
    // The list covers zero, a negative level, one just below the lowest saved level and one far
    // above the highest, so a lookup that settled for the nearest row would fail here.
    for (int32_t level : {0, 1, 99, -3}) {
        EXPECT_FALSE(DBHelper::GetBossRaidModelBylevel(level)) << level;
        EXPECT_FALSE(DBHelper::GetFallenWarriorModelBylevel(level)) << level;
        EXPECT_FALSE(DBHelper::GetChallengeBalrogModel(level)) << level;
        EXPECT_FALSE(DBHelper::GetDBGoldRushByLevel(level)) << level;
        EXPECT_FALSE(DBHelper::GetDBTyrantDragonByLevel(level)) << level;
        // The reward comes back as a plain number, so a missing level reads as 0 and looks the
        // same as a row whose reward is 0. GetDBGoldRushByLevel tells the two apart.
        EXPECT_EQ(DBHelper::GetGoldRushReward(level), 0) << level;
    }
}

}  // namespace
