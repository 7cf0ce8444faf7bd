// Covers what the dungeon outcomes rely on: the unlock caps per mode, the best-level rule, and the level
// rewards read from the level tables (spending keys: DungeonKeysTest).
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/session/BattleController.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/dungeons/DungeonHelper.h"

namespace {

// Three modes get a row with its own level cap, and TyrantDragon gets none so that the fallback
// can be tested. Best levels start unset on a new guest account.
class DungeonOutcomeRulesTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        RecordList<DBDungeon> rows;
        int32_t id = 0;
        // Gold Rush gets 20 here so that its fixed cap of 172 can be told apart from a value read
        // from the row.
        for (const auto& [mode, max] : {std::pair{GameMode::BossRaid, 10}, std::pair{GameMode::GoldRush, 20},
                                        std::pair{GameMode::FallenWarrior, 6}}) {
            auto row = std::make_shared<DBDungeon>();
            row->id = ++id;
            row->name_code = EnumToString(mode);
            row->max_level = max;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(DungeonOutcomeRulesTest, EachModeUnlocksUpToItsCap) {
    EXPECT_EQ(DBHelper::GetDungeonUnlockCap(GameMode::BossRaid), 10);
    EXPECT_EQ(DBHelper::GetDungeonUnlockCap(GameMode::GoldRush), 172) << "whatever its row says";
    EXPECT_EQ(DBHelper::GetDungeonUnlockCap(GameMode::FallenWarrior), 6);
    EXPECT_EQ(DBHelper::GetDungeonUnlockCap(GameMode::TyrantDragon), 1) << "no row";
    EXPECT_EQ(DBHelper::GetBossRaidBestLevel(), 1) << "none stored";
}

// A win at or above the best level unlocks the level after the one played, up to the mode's cap; a
// win below the best changes nothing.
TEST_F(DungeonOutcomeRulesTest, TheBestLevelRuleRaisesOnlyFromTheBestAndBelowTheCap) {
    struct Case {
        GameMode mode;
        int32_t best, level, expected;
    };
    // With best 3, level 5 gives 6, since the result follows the level played and not the old
    // best, and level 2 leaves 3. At the cap, 10 and 10 stay 10. TyrantDragon has no row, so its
    // cap of 1 blocks any raise.
    const Case cases[] = {{GameMode::BossRaid, 3, 3, 4},       {GameMode::BossRaid, 3, 5, 6},
                          {GameMode::BossRaid, 3, 2, 3},       {GameMode::BossRaid, 10, 10, 10},
                          {GameMode::GoldRush, 171, 171, 172}, {GameMode::GoldRush, 172, 172, 172},
                          {GameMode::TyrantDragon, 1, 1, 1}};
    for (const Case& c : cases) {
        // The best level is written anew for each case, so no case depends on the result of the
        // one before.
        gameData->data->SetDungeonBestLevel(c.mode, c.best);
        const bool raised = BattleController::ApplyBestLevelRule(c.mode, c.level, gameData);
        EXPECT_EQ(gameData->data->GetDungeonBestLevel(c.mode), c.expected)
            << EnumToString(c.mode) << " best " << c.best << " level " << c.level;
        // The return value tells whether the stored level changed, so a win at the cap returns
        // false.
        EXPECT_EQ(raised, c.expected != c.best);
    }
    EXPECT_FALSE(BattleController::ApplyBestLevelRule(GameMode::BossRaid, 1, nullptr));
}

// Each row has id 1 but level 4, so a lookup by id instead of by level would miss it.
TEST_F(DungeonOutcomeRulesTest, LevelRewardsComeFromTheLevelRows) {
    auto raid = std::make_shared<DBBossRaid>();
    raid->id = 1;
    raid->level = 4;
    raid->reward = 25;
    DBHelper::SaveConfigs(RecordList<DBBossRaid>{raid});
    auto rush = std::make_shared<DBGoldRush>();
    rush->id = 1;
    rush->level = 4;
    // The gold reward is stored as text with a magnitude letter: "2.5A" is 2.5 times 1000, hence
    // the 2500 below.
    rush->reward = "2.5A";
    DBHelper::SaveConfigs(RecordList<DBGoldRush>{rush});
    auto dragon = std::make_shared<DBTyrantDragon>();
    dragon->id = 1;
    dragon->level = 4;
    dragon->reward = 40;
    dragon->item_reward = TyrantDragonItemRewardData{};
    DBHelper::SaveConfigs(RecordList<DBTyrantDragon>{dragon});

    EXPECT_DOUBLE_EQ(DBHelper::GetBossRaidReward(4), 25);
    // A level without a row pays 0 and is not an error. Fallen Warrior has no level rows in this
    // test, so its level 4 pays 0 too.
    EXPECT_DOUBLE_EQ(DBHelper::GetBossRaidReward(5), 0);
    EXPECT_DOUBLE_EQ(DBHelper::GetGoldRushReward(4), 2500);
    EXPECT_DOUBLE_EQ(DBHelper::GetFallenWarriorReward(4), 0);
    EXPECT_EQ(DBHelper::GetTyrantDragonMaterialRewardByLevel(4), 40);
    // The offer carries the row's 40 as trait material. Its item reward is default-built, which
    // yields an empty shard list, and level 9 has no row and gives 0 material.
    const OfferData offer = DBHelper::GetTyrantDragonOfferReward(4);
    EXPECT_EQ(offer.trait_material, 40);
    EXPECT_TRUE(offer.shards.empty()) << "no rarity counts, no shards";
    EXPECT_EQ(DBHelper::GetTyrantDragonOfferReward(9).trait_material, 0);
}

}  // namespace
