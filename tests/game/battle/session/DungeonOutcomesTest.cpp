// Covers the dungeon outcomes in the home scene: a won boss raid pays its rubies, raises the best level
// below the maximum, spends a key and returns to the story through the reward and entry popups; a
// tyrant-dragon run pays what the dragon level reached earns; the early-chapter report of a dungeon level.
#include <gtest/gtest.h>

#include <string>

#include "engine/notify/NotificationCenter.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBService.h"
#include "game/database/SqlConnection.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/SideModeTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"
#include "game/screens/modes/dungeons/PopupFallenWarrior.h"
#include "game/screens/modes/dungeons/PopupRewardTyrantDragon.h"
#include "game/screens/modes/dungeons/PopupTyrantDragon.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/ItemReward.h"

namespace {

// The tests save table rows and dungeon progress, load the home scene, start a dungeon fight and
// end it either by kills or through DoBattleFail. They then check the saved progress, the popups
// or analytics events, and the way back to the story fight. Rows and progress have to be in place
// before loadHome(), and the starting amounts are read from gameData before the fight changes
// them. Delays are checked by running the scene to just before and just after the moment a change
// is due.
std::shared_ptr<DBDungeon> dungeonRow(int32_t id, GameMode mode, int32_t maxLevel) {
    auto row = std::make_shared<DBDungeon>();
    row->id = id;
    row->name_code = EnumToString(mode);
    row->daily_key = 2;
    row->max_level = maxLevel;
    row->time = 60;
    return row;
}

// A null popup counts as not shown, so the result of Instance() can be passed in unchecked.
bool shown(const engine::Component* popup) {
    return popup != nullptr && popup->gameObject().activeSelf();
}

class DungeonOutcomesTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // The maxima of 10 and 5 decide whether a best level may still rise, so the expectations
        // of the boss raid and tyrant dragon tests depend on them.
        DBHelper::SaveConfigs(RecordList<DBDungeon>{dungeonRow(1, GameMode::BossRaid, 10),
                                                    dungeonRow(2, GameMode::TyrantDragon, 5)});
    }

    // Boss-raid level rows paying 12.9 rubies: the stored column is whole-numbered, so the value is
    // written into the file as it might come, and the rows are read back from the file.
    void writeBossRaidRows() {
        RecordList<DBBossRaid> rows;
        // 2, 3 and 10 are the raid levels that the tests start.
        for (int32_t level : {2, 3, 10}) {
            auto row = std::make_shared<DBBossRaid>();
            row->id = level;
            row->level = level;
            row->reward = 12;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        // This update bypasses DBHelper, so reopen() has to follow before the helper can see 12.9.
        // The win test expects exactly 12 more rubies, which means that the fraction is dropped
        // when the reward is paid.
        SqlConnection(dbFile).exec("update \"DBBossRaid\" set \"reward\" = 12.9");
        reopen();
    }
    void writeTyrantDragonRows() {
        RecordList<DBTyrantDragon> rows;
        for (int32_t level = 1; level <= 3; ++level) {
            auto row = std::make_shared<DBTyrantDragon>();
            row->id = level;
            row->level = level;
            // Level n pays 100 times n, so the amount granted tells which row was used: 200 can
            // only come from level 2.
            row->reward = 100 * level;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    void setDungeon(GameMode mode, int32_t bestLevel, int32_t keys) {
        // Leaves gameData on the current record, so a test can read its starting amounts from it
        // straight after this call.
        gameData = DBHelper::GetGameData();
        gameData->data->SetDungeonBestLevel(mode, bestLevel);
        gameData->data->SetDungeonKey(mode, keys);
        DBHelper::SaveGameData(gameData, true);
    }
    // The file read again as at a new start.
    void reopen() {
        // Saved first, because progress held only in memory would be lost once the file is read
        // again. gameData is fetched anew at the end, so that it does not keep pointing at a
        // record from before the reopening.
        DBHelper::SaveGameData(DBHelper::GetGameData(), true);
        openDatabase();
        gameData = DBHelper::GetGameData();
    }
    // Starts the dungeon fight from the story and lets it spawn.
    void startDungeon(GameMode mode, int32_t level) {
        InGameBase::instance->StartBattleDungeon(mode, level, {});
        run(1.1);
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(controller->m_GameMode, mode);
        ASSERT_FALSE(controller->END_GAME);
    }
};

TEST_F(DungeonOutcomesTest, ABossRaidWinPaysRaisesTheBestLevelSpendsAKeyAndReturnsToTheStory) {
    struct Case {
        int32_t level, best, expectedBest;
    };
    // Below the maximum the best level rises; at the maximum, or below the stored best, it stays.
    for (const Case c : {Case{3, 3, 4}, Case{10, 10, 10}, Case{2, 3, 3}}) {
        SCOPED_TRACE(c.level);
        writeBossRaidRows();
        setDungeon(GameMode::BossRaid, c.best, 2);
        // Read again in each round, since the 12 rubies won in the round before are already part
        // of the progress.
        const double rubies = gameData->ruby;
        ASSERT_NE(loadHome(), nullptr);
        startDungeon(GameMode::BossRaid, c.level);
        // The id stays the same for the whole raid and becomes raid + 1 when the story fight
        // starts, which is how the checks below tell the two apart.
        const int64_t raid = controller->fightId();
        ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));

        // Rubies, best level and key are already booked when END_GAME turns true, about four
        // seconds before a popup appears. The key count goes from 2 to 1.
        gameData = DBHelper::GetGameData();
        EXPECT_DOUBLE_EQ(gameData->ruby, rubies + 12);
        EXPECT_EQ(gameData->data->GetDungeonBestLevel(GameMode::BossRaid), c.expectedBest);
        EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::BossRaid), 1);

        // The reward popup and the story fight come 4 s later.
        run(3.9);
        // Checks at 3.9 s and 4.1 s enclose the 4 s delay: the raid is still the current fight at
        // the first and the story has taken over at the second.
        EXPECT_EQ(controller->fightId(), raid);
        EXPECT_FALSE(shown(PopupDungeonReward::Instance()));
        EXPECT_FLOAT_EQ(InGameBase::instance->m_BlackSplash->alpha(), 1.0f) << "black from 2 s to 3 s";
        run(0.2);
        EXPECT_EQ(controller->fightId(), raid + 1);
        EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
        PopupDungeonReward* reward = PopupDungeonReward::Instance();
        ASSERT_TRUE(shown(reward));
        EXPECT_EQ(reward->m_Gamemode, GameMode::BossRaid);
        EXPECT_EQ(reward->m_Level, c.level);
        EXPECT_DOUBLE_EQ(reward->m_RewardCount, 12);
        reward->OnClickClose();
        run(0.15);  // the popup hides, then its close action runs
        EXPECT_FALSE(shown(reward));
        PopupBossRaid* entry = PopupBossRaid::Instance();
        ASSERT_TRUE(shown(entry));
        // The entry popup opens on the updated best level, not on the level just played: winning
        // level 3 with a best of 3 opens it on 4.
        EXPECT_EQ(entry->level, c.expectedBest);
        entry->Hide();

        const auto stored = storedProgress();
        EXPECT_EQ(stored->GetDungeonBestLevel(GameMode::BossRaid), c.expectedBest);
        EXPECT_EQ(stored->GetDungeonKey(GameMode::BossRaid), 1);
    }
}

TEST_F(DungeonOutcomesTest, AWonBossRaidStaysWonWhenAStrikeLandsAfterTheBossFell) {
    writeBossRaidRows();
    setDungeon(GameMode::BossRaid, 3, 2);
    ASSERT_NE(loadHome(), nullptr);
    HeroController* hero = InGameBase::instance->m_Hero.get();
    ASSERT_NE(hero, nullptr);
    int32_t fails = 0;
    // The observer holds a reference to fails, which is declared first and therefore outlives the
    // subscription.
    const engine::Subscription failed =
        engine::notifications().AddObserver("OnMissionFail", [&fails](const auto&) { ++fails; });
    startDungeon(GameMode::BossRaid, 3);
    const int64_t raid = controller->fightId();
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    // Drops everything recorded up to the win, so a mission_end found at the end must have been
    // sent after the boss fell.
    sentanalytics::Clear();
    // Makes the hero hittable, so that the strike below is refused because the fight is over and
    // not because of this flag.
    hero->CAN_HITTED = true;

    DamModel strike;
    strike.m_Dam = 1e9;
    strike.m_DamType = DamType::Melee;
    strike.m_InstanceID = 4242;
    // False means that the strike was not taken. The end type is checked as well, because a late
    // defeat could otherwise replace the win while the hero still counted as alive.
    EXPECT_FALSE(hero->DoHittedByEnemies(strike, nullptr));
    EXPECT_TRUE(hero->IS_ALIVE);
    EXPECT_EQ(InGameBase::instance->m_EndGameType, InGameBase::EndGameType::MissionComplete);
    // Runs past the 4 s return to the story, so a loss booked with a delay would be counted too.
    run(4.2);
    EXPECT_EQ(controller->fightId(), raid + 1) << "back to the story";
    EXPECT_EQ(fails, 0);
    for (const auto& event : sentanalytics::Events())
        EXPECT_NE(event.name, "mission_end") << "the raid's one outcome was its win";
}

TEST_F(DungeonOutcomesTest, GoldRushAndFallenWarriorWinsPayTheirLevelAndReturnThroughTheirPopups) {
    auto goldRush = std::make_shared<DBGoldRush>();
    goldRush->id = 1;
    goldRush->level = 2;
    goldRush->reward = "1.5A";  // letter suffixes start at A for thousands
    DBHelper::SaveConfigs(RecordList<DBGoldRush>{goldRush});
    auto fallen = std::make_shared<DBFallenWarrior>();
    fallen->id = 1;
    fallen->level = 2;
    fallen->reward = "30";
    DBHelper::SaveConfigs(RecordList<DBFallenWarrior>{fallen});
    // Gold rush gets a maximum of 1 although level 2 is played and a best level of 3 is expected,
    // which shows that its row sets no limit. The 5 for fallen warrior leaves room for its rise
    // from 2 to 3.
    DBHelper::SaveConfigs(RecordList<DBDungeon>{dungeonRow(1, GameMode::GoldRush, 1),
                                                dungeonRow(2, GameMode::FallenWarrior, 5)});
    struct Case {
        GameMode mode;
        // One of the two amounts is 0 in each case. Both balances can therefore be checked in both
        // rounds, which also shows that a win does not pay into the other one, and their sum is
        // the single amount the reward popup must show.
        double gold, relic;
    };
    for (const Case c : {Case{GameMode::GoldRush, 1500, 0}, Case{GameMode::FallenWarrior, 0, 30}}) {
        SCOPED_TRACE(EnumToString(c.mode));
        setDungeon(c.mode, 2, 2);
        // Both balances are read per round, because the gold won in the first round is still there
        // in the second.
        const double gold = gameData->gold;
        const double relic = gameData->data->relic_material;
        ASSERT_NE(loadHome(), nullptr);
        startDungeon(c.mode, 2);
        const int64_t dungeon = controller->fightId();
        ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
        gameData = DBHelper::GetGameData();
        EXPECT_DOUBLE_EQ(gameData->gold, gold + c.gold);
        EXPECT_DOUBLE_EQ(gameData->data->relic_material, relic + c.relic);
        EXPECT_EQ(gameData->data->GetDungeonBestLevel(c.mode), 3)
            << "gold rush unlocks up to 172 whatever its row";
        EXPECT_EQ(gameData->data->GetDungeonKey(c.mode), 1);

        // The same 4 s delay as after a boss raid, again checked just before and just after.
        run(3.9);
        EXPECT_EQ(controller->fightId(), dungeon);
        run(0.2);
        EXPECT_EQ(controller->fightId(), dungeon + 1);
        EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
        PopupDungeonReward* reward = PopupDungeonReward::Instance();
        ASSERT_TRUE(shown(reward));
        EXPECT_EQ(reward->m_Gamemode, c.mode);
        EXPECT_EQ(reward->m_Level, 2);
        EXPECT_DOUBLE_EQ(reward->m_RewardCount, c.gold + c.relic);
        reward->OnClickClose();
        run(0.15);  // the popup hides, then its close action runs
        if (c.mode == GameMode::GoldRush) {
            PopupGoldRush* entry = PopupGoldRush::Instance();
            ASSERT_TRUE(shown(entry));
            EXPECT_EQ(entry->level, 3);
            entry->Hide();
        } else {
            PopupFallenWarrior* entry = PopupFallenWarrior::Instance();
            ASSERT_TRUE(shown(entry));
            entry->Hide();
        }
    }
}

TEST_F(DungeonOutcomesTest, AChallengeRunShowsItsResultSpendsAKeyAndWaitsForTheConfirmation) {
    setDungeon(GameMode::DungeonChallengeBalrog, 1, 2);
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::DungeonChallengeBalrog, 2);
    const int64_t challenge = controller->fightId();
    // Set before DoBattleFail, because the result popup is filled during that call and is already
    // shown when it returns.
    controller->challengeBalerogBonusModel = std::make_shared<ChallengeBalrogBonusModel>();
    controller->challengeBalerogBonusModel->bonus_grade = 2;
    controller->challengeBalerogBonusModel->bonus_level = 1;
    // Dying is how a challenge run ends, so it costs a key, 2 down to 1, unlike a lost boss raid,
    // which costs none.
    controller->DoBattleFail("die");

    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::DungeonChallengeBalrog), 1);
    PopupChallengeBalrogResult* result = PopupChallengeBalrogResult::Instance();
    ASSERT_TRUE(shown(result));
    EXPECT_EQ(result->m_CurrentWave, controller->current_wave_index);
    EXPECT_EQ(result->m_Level, 3);
    EXPECT_EQ(result->m_Rarity, 2);
    // 5 s is longer than the waits after a won or lost dungeon in the other tests, so a return on
    // a timer would have happened by now.
    run(5.0);
    EXPECT_EQ(controller->fightId(), challenge) << "nothing is scheduled before the confirmation";
    result->OnClickOK();
    EXPECT_FALSE(shown(result));
    // The story fight starts inside OnClickOK itself; no frame is run between the click and this
    // check.
    EXPECT_EQ(controller->fightId(), challenge + 1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
}

TEST_F(DungeonOutcomesTest, ALostBossRaidPaysNothingAndSpendsNoKey) {
    writeBossRaidRows();
    setDungeon(GameMode::BossRaid, 3, 2);
    const double rubies = gameData->ruby;
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::BossRaid, 3);
    const int64_t raid = controller->fightId();
    controller->DoBattleFail("die");
    // The record must be just as setDungeon left it: best level 3, two keys and the same rubies.
    gameData = DBHelper::GetGameData();
    EXPECT_DOUBLE_EQ(gameData->ruby, rubies);
    EXPECT_EQ(gameData->data->GetDungeonBestLevel(GameMode::BossRaid), 3);
    EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::BossRaid), 2);
    // A loss leads back to the story within 2.1 s, sooner than the 4 s that follow a win.
    run(2.1);
    EXPECT_EQ(controller->fightId(), raid + 1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
}

TEST_F(DungeonOutcomesTest, ATyrantDragonRunEndingOnLevelOneGrantsNothingAndSpendsAKey) {
    writeTyrantDragonRows();
    setDungeon(GameMode::TyrantDragon, 1, 1);
    const int32_t material = gameData->data->trait_material;
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::TyrantDragon, 1);
    const int64_t run1 = controller->fightId();
    // Set by hand instead of being dealt in the fight; the same 75 must come back as the highest
    // score.
    controller->total_dmg_boss = 75;
    // A run pays the row one below the level it reached. On level 1 there is no such row, so the
    // material and the best chest stay as they were, yet the key is spent and the best level
    // rises.
    controller->DoBattleFail("time");

    gameData = DBHelper::GetGameData();
    EXPECT_EQ(gameData->data->trait_material, material);
    EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::TyrantDragon), 0);
    EXPECT_EQ(gameData->data->GetDungeonBestLevel(GameMode::TyrantDragon), 2) << "1 is the best and below 5";
    EXPECT_DOUBLE_EQ(gameData->data->tyrant_dragon_highest_score, 75);
    EXPECT_EQ(gameData->data->tyrant_dragon_best_chest_reward, 0);

    // 1.9 s and 2.1 s enclose the 2 s delay before the story returns.
    run(1.9);
    EXPECT_EQ(controller->fightId(), run1);
    run(0.2);
    EXPECT_EQ(controller->fightId(), run1 + 1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    // The entry popup follows the story fight by a moment: it is still hidden at 2.1 s and shown
    // by 2.3 s. The reward popup stays away, as nothing was granted.
    EXPECT_FALSE(shown(PopupTyrantDragon::Instance()));
    run(0.2);
    EXPECT_TRUE(shown(PopupTyrantDragon::Instance()));
    EXPECT_FALSE(shown(PopupRewardTyrantDragon::Instance()));
}

TEST_F(DungeonOutcomesTest, ATyrantDragonRunPastLevelOnePaysTheLevelBeforeThroughTheReveal) {
    writeTyrantDragonRows();
    setDungeon(GameMode::TyrantDragon, 4, 2);
    const int32_t material = gameData->data->trait_material;
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::TyrantDragon, 1);
    const int64_t dragon = controller->fightId();
    // With the level at 3 the row of level 2 pays, hence the 200 expected below and not 300.
    controller->m_Level = 3;  // the dragon climbed two levels
    controller->total_dmg_boss = 1500;
    controller->DoBattleFail("time");

    gameData = DBHelper::GetGameData();
    EXPECT_EQ(gameData->data->trait_material, material + 200);
    const auto stored = DBService::getInstance().GetList<DBGameData>();
    // One row only: saving the progress replaces the record and does not add a second one.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->data->trait_material, material + 200) << "the pay reaches the file at once";
    EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::TyrantDragon), 1);
    EXPECT_EQ(gameData->data->GetDungeonBestLevel(GameMode::TyrantDragon), 4) << "3 is below the best";
    // Holds the level whose reward was paid, here 2, and not the level 3 that the run reached.
    EXPECT_EQ(gameData->data->tyrant_dragon_best_chest_reward, 2);

    InGameManager::PauseGame();  // the reveal waits 2 s of real time
    run(1.9);
    EXPECT_FALSE(shown(PopupRewardTyrantDragon::Instance()));
    run(0.2);
    PopupRewardTyrantDragon* reveal = PopupRewardTyrantDragon::Instance();
    ASSERT_TRUE(shown(reveal));
    EXPECT_EQ(reveal->txtRecord->text(), "1500");
    EXPECT_EQ(reveal->txtTraitmaterial->text(), "x200");
    ASSERT_TRUE(reveal->_data);
    EXPECT_EQ(controller->fightId(), dragon) << "the story waits for the reveal";
    InGameManager::ResumeGame(0);
    // The click, not a timer, starts the story: the next fight has begun 0.1 s later, and the
    // entry popup is up within another 0.3 s.
    reveal->OnClickOK();
    run(0.1);
    EXPECT_EQ(controller->fightId(), dragon + 1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    run(0.3);
    EXPECT_TRUE(shown(PopupTyrantDragon::Instance()));
}

TEST_F(DungeonOutcomesTest, LosingTheFallenWarriorsBossWaveKeepsEveryKeyAndPaysNothing) {
    auto fallen = std::make_shared<DBFallenWarrior>();
    fallen->id = 1;
    fallen->level = 2;
    fallen->reward = "30";
    DBHelper::SaveConfigs(RecordList<DBFallenWarrior>{fallen});
    // With a maximum of 5 and a best level of 2, a win would raise the best to 3, so the unchanged
    // 2 below is a real sign of the loss.
    DBHelper::SaveConfigs(RecordList<DBDungeon>{dungeonRow(1, GameMode::FallenWarrior, 5)});
    setDungeon(GameMode::FallenWarrior, 2, 2);
    const double relic = gameData->data->relic_material;
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::FallenWarrior, 2);
    const int64_t run1 = controller->fightId();
    // The kills stop as soon as the last wave is reached, so the defeat comes as late as possible.
    // The waves cleared before it must earn nothing.
    ASSERT_TRUE(killUntil([&] { return onLastWave(); }));
    controller->DoBattleFail("die");
    gameData = DBHelper::GetGameData();
    EXPECT_DOUBLE_EQ(gameData->data->relic_material, relic);
    EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::FallenWarrior), 2);
    EXPECT_EQ(gameData->data->GetDungeonBestLevel(GameMode::FallenWarrior), 2);
    run(2.1);
    EXPECT_EQ(controller->fightId(), run1 + 1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(storedProgress()->GetDungeonKey(GameMode::FallenWarrior), 2);
}

TEST_F(DungeonOutcomesTest, ATyrantDragonRunAtLevelFourGrantsTheLevelThreeShardsAndRevealsOneWidgetPerCode) {
    writeTyrantDragonRows();
    // Row 3 is the one to change, because the run is set to level 4 and pays the level below.
    auto third = DBHelper::GetDBTyrantDragonByLevel(3);
    ASSERT_TRUE(third);
    // item_reward has to hold a value before rare can be written through it.
    third->item_reward = TyrantDragonItemRewardData{};
    third->item_reward->rare = 2;
    // Levels 1 and 2 go in again unchanged beside the altered row, so the saved list holds the
    // whole table.
    DBHelper::SaveConfigs(RecordList<DBTyrantDragon>{DBHelper::GetDBTyrantDragonByLevel(1),
                                                     DBHelper::GetDBTyrantDragonByLevel(2), third});
    setDungeon(GameMode::TyrantDragon, 1, 2);
    const int32_t material = gameData->data->trait_material;
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::TyrantDragon, 1);
    // No row exists for level 4. The run needs only row 3, which gives 300 material and a best
    // chest of 3.
    controller->m_Level = 4;
    controller->total_dmg_boss = 9000;
    controller->DoBattleFail("time");
    gameData = DBHelper::GetGameData();
    EXPECT_EQ(gameData->data->trait_material, material + 300);
    EXPECT_EQ(gameData->data->tyrant_dragon_best_chest_reward, 3);

    run(2.1);
    PopupRewardTyrantDragon* reveal = PopupRewardTyrantDragon::Instance();
    ASSERT_TRUE(shown(reveal));
    EXPECT_EQ(reveal->txtTraitmaterial->text(), "x300");
    ASSERT_TRUE(reveal->_data);
    // shards is keyed by code, and both draws may fall on the same one, giving a single entry with
    // Item2 at 2. The counts are therefore summed instead of counting entries.
    int32_t drawn = 0;
    for (const auto& [code, entry] : reveal->_data->shards) {
        drawn += entry.Item2;
        EXPECT_EQ(entry.Item3, static_cast<int32_t>(ItemRarity::Rare)) << code;
    }
    EXPECT_EQ(drawn, 2) << "two rare draws";
    run(0.1);
    std::vector<ItemReward*> widgets;
    // Widgets already marked for destruction are still found among the children, so they are left
    // out before counting.
    for (ItemReward* widget : reveal->listItems->getComponentsInChildren<ItemReward>(true))
        if (!widget->gameObject().isDestroyPending()) widgets.push_back(widget);
    ASSERT_EQ(widgets.size(), reveal->_data->shards.size()) << "one widget per code, none for the material";
    for (ItemReward* widget : widgets) {
        const ShardEntry* entry = reveal->_data->shards.get(widget->data.e_name_code.value_or(""));
        // A code that is not in shards gives a null pointer, so this check must come before entry
        // is read.
        ASSERT_NE(entry, nullptr);
        EXPECT_DOUBLE_EQ(widget->data.count, entry->Item2);
    }
    reveal->OnClickOK();
    run(0.5);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_TRUE(shown(PopupTyrantDragon::Instance()));
}

TEST_F(DungeonOutcomesTest, ADungeonOfTheFirstWorldAtLevelTwoPostsTheEarlyChapterEvent) {
    writeBossRaidRows();
    setDungeon(GameMode::BossRaid, 2, 2);
    ASSERT_NE(loadHome(), nullptr);
    startDungeon(GameMode::BossRaid, 2);
    // Cleared once the fight is under way, so that only events sent by its ending are counted.
    sentanalytics::Clear();
    controller->DoBattleFail("die");
    int reports = 0;
    for (const auto& event : sentanalytics::Events())
        if (event.name == "tutorial_21") {
            ++reports;
            EXPECT_EQ(sentanalytics::Param(event, "result"), "0");
        }
    // Exactly one event is wanted: none would mean a lost report, two a repeated one. Its result
    // of "0" belongs to the defeat.
    EXPECT_EQ(reports, 1);
}

}  // namespace
