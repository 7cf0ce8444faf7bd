// Covers the wave machine of the battle controller: waves and sub-waves in order, the boss warning and the
// 20 s timer, the normal-wave loop and the attack-boss press, kills and their gold, the timer's end, the
// outcome guard, delayed calls of an earlier fight, the saved position and the rooms that would stall.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/battle/combatants/EnemySubwaveController.h"
#include "game/battle/session/BattleFixture.h"
#include "game/battle/session/MapBgController.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/Toast.h"

namespace {

using battletest::BattleTest;
using battletest::fourWaveStoryRoom;
using battletest::makeRoom;

// Each test starts a fight on the fixture's controller and moves it on by stepping the engine and
// killing what has appeared. The shipped enemy rows are saved after the base set-up, which makes
// the database ready and builds the scene, because the groups of a room need their enemies'
// records.
class BattleControllerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        saveShippedEnemyRows();
    }
    // Starts the room as the fight of a story chapter, without the start's assembly.
    void startStory(const std::shared_ptr<RoomModel>& room) {
        *controller->roomModel = *room;
        controller->m_GameMode = room->m_GameMode;
        controller->StartBattle();
    }
    // The waves run in order, each seen through its first enemy, until `count` waves were seen.
    std::vector<int32_t> runWaves(int count) {
        // The index is noted before the kill, since the kill of a wave's last enemy already moves
        // current_wave_index on. Each wave gets 5 s to show an enemy; when none comes the list is
        // returned short, so a stalled fight fails the comparison instead of hanging. A wave with
        // several sub-waves would be listed once per sub-wave, so this suits rooms of one sub-wave
        // each.
        std::vector<int32_t> seen;
        for (int i = 0; i < count; ++i) {
            for (double t = 0; t < 5 && appeared().empty(); t += kFrame)
                engine.step(kFrame);
            if (appeared().empty()) break;
            seen.push_back(controller->current_wave_index);
            killAppeared();
        }
        return seen;
    }
};

TEST_F(BattleControllerTest, AFourWaveStoryRoomRunsItsWavesThenTheWarningThenTheBossWithTheTimer) {
    startStory(fourWaveStoryRoom());
    // One entry for each of the room's four waves; the loop test below finds 5 after starting the
    // same room, since the list is left as it was while looping.
    EXPECT_EQ(controller->time_wave.size(), 4u);
    EXPECT_EQ(runWaves(3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(controller->BOSS_TIMER);

    // Half a second after the third wave the warning shows; the boss waits for it.
    run(0.6);
    EXPECT_TRUE(warning->IsShowing());
    EXPECT_EQ(warning->m_Boss, EnemyNameCode::orc1);
    EXPECT_TRUE(alive().empty());
    EXPECT_EQ(controller->current_wave_index, 3);

    // The wait is taken from the warning's own duration, so changing that duration does not break
    // the test. The extra 0.9 s lets the boss appear and keeps the countdown within its first
    // second, which the bounds 19 and 20 below rely on.
    run(warning->waitForSecondsAnim + 0.9);
    EXPECT_FALSE(warning->IsShowing());
    ASSERT_EQ(appeared().size(), 1u);
    EXPECT_TRUE(controller->BOSS_TIMER);
    EXPECT_FLOAT_EQ(controller->m_BossTime, 20.0f);
    EXPECT_LT(controller->m_CurrentBossTime, 20.0f);
    EXPECT_GT(controller->m_CurrentBossTime, 19.0f);
    EXPECT_TRUE(status->m_ShowBossTimer);

    killAppeared();
    run(0.1);
    EXPECT_TRUE(controller->END_GAME);
    EXPECT_FALSE(controller->BOSS_TIMER);
    EXPECT_EQ(controller->current_wave_index, 4);
    EXPECT_EQ(status->m_VictoryPlays, 1);
}

// A sub-wave is over when its whole count is dead, not when the field is empty. The orcs appear 1
// s apart, so after the first and second kill no enemy is on show, yet the sub-wave index must
// stay 0 until the third falls.
TEST_F(BattleControllerTest, ASubWaveDoesNotEndWhileOneOfItsEnemiesStillWaitsToAppear) {
    // Three orcs one second apart, then a second sub-wave.
    startStory(makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 3, 0, 1}}, {{EnemyNameCode::slime1, 1}}}},
                         {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}}));
    run(0.8);
    ASSERT_EQ(alive().size(), 3u);  // all listed from the start
    ASSERT_EQ(appeared().size(), 1u);
    // Before any kill this already reads 3, so it holds the sub-wave's full number, with the two
    // orcs still waiting counted in.
    EXPECT_EQ(controller->enemy_die_count_in_subwave, 3);
    killAppeared();
    EXPECT_EQ(controller->current_sub_wave_index, 0);
    EXPECT_EQ(alive().size(), 2u);
    run(1.0);
    killAppeared();
    EXPECT_EQ(controller->current_sub_wave_index, 0);
    run(1.0);
    killAppeared();
    EXPECT_EQ(controller->current_sub_wave_index, 1);
    run(0.1);
    ASSERT_EQ(appeared().size(), 1u);
    EXPECT_EQ(appeared().front()->gameObject().name(), "slime1");
}

TEST_F(BattleControllerTest, TheNormalWaveLoopRepeatsTheWavesBeforeTheBossUntilTheAttackBossPress) {
    controller->m_LoopNormalWave = true;
    startStory(fourWaveStoryRoom());
    EXPECT_EQ(controller->time_wave.size(), 5u);  // not rebuilt while looping
    // After wave 2 the loop goes back to wave 0 and leaves out the boss wave, index 3. Seven
    // rounds cover two full passes and the start of a third.
    EXPECT_EQ(runWaves(7), (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_FALSE(warning->IsShowing());
    EXPECT_TRUE(status->m_ShowAttackBoss);

    controller->play_count = 1;
    controller->DoAttackBoss();
    EXPECT_FALSE(controller->m_LoopNormalWave);
    // The press acts at once: with no engine step in between, the loop flag is off, the index has
    // jumped to the boss wave and the enemies on the field are gone. The warning and the boss
    // follow in later frames.
    EXPECT_EQ(controller->current_wave_index, 3);
    EXPECT_TRUE(alive().empty());
    run(0.1);
    EXPECT_TRUE(warning->IsShowing());
    run(warning->waitForSecondsAnim + 0.9);
    ASSERT_EQ(appeared().size(), 1u);
    EXPECT_TRUE(controller->BOSS_TIMER);
}

TEST_F(BattleControllerTest, AStoryKillPaysScaledGoldAndSavesADungeonKillPaysNoneButEndsItsSubWave) {
    GameDataManager::getInstance()->m_HeroMainStat.SumBonusGoldObtain = 1.5;
    auto room = fourWaveStoryRoom();
    room->m_DropGoldScale = 2;
    // Lets a write still waiting from the set-up land first. The next check subtracts this stored
    // value from the gold in memory, so the two must agree when the fight starts.
    run(1.5);
    const double startGold = storedGold();
    startStory(room);
    ASSERT_TRUE(waitAndKill());
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold - startGold, 30.0);
    run(1.5);  // the coalesced write
    EXPECT_DOUBLE_EQ(storedGold() - startGold, 30.0);
    EXPECT_EQ(controller->current_wave_index, 1);

    // Two sub-waves let one kill show both halves of the rule: the gold stays as it was, while the
    // sub-wave index moving to 1 proves that the kill was counted.
    auto dungeon = makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 1}}, {{EnemyNameCode::orc1, 1}}}},
                             {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}},
                            GameMode::BossRaid, "bossraid1");
    const double goldBefore = DBHelper::GetGameData()->gold;
    startStory(dungeon);
    ASSERT_TRUE(waitAndKill());
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, goldBefore);
    EXPECT_EQ(controller->current_sub_wave_index, 1);
}

TEST_F(BattleControllerTest, TheTimerReachingExactlyZeroTimesOutOnceAndASecondOutcomeIsIgnored) {
    startStory(makeRoom({{WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}}));
    run(0.9);
    ASSERT_TRUE(controller->BOSS_TIMER);
    // Leaves exactly one fixed step on the clock, so the next step brings it to 0 and not below.
    // The time-out must come on that very step; a test for less than zero would miss it and end
    // the fight a step late.
    controller->m_CurrentBossTime = engine::Time::fixedDeltaTime();
    engine.step(kFrame);
    EXPECT_TRUE(controller->END_GAME);
    EXPECT_FALSE(controller->BOSS_TIMER);
    EXPECT_FLOAT_EQ(controller->m_CurrentBossTime, 0.0f);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->WaitingCount(), 0u);
    const float ended = controller->time_mission;

    run(1.0);
    controller->OnWinBattle();
    controller->OnHeroDie();
    controller->OnBossTimeOut();
    EXPECT_FLOAT_EQ(controller->time_mission, ended);
    EXPECT_EQ(status->m_VictoryPlays, 0);
    EXPECT_EQ(toast->WaitingCount(), 1u);  // the defeat line alone; no second time-out
}

TEST_F(BattleControllerTest, TheHerosNotificationsFailTheFightAndSwitchTheSpeedLines) {
    engine::GameObject* lines = engine::GameObject::create("SpeedLines");
    lines->setActive(false);
    controller->speedEffect = lines;
    startStory(fourWaveStoryRoom());
    engine::notifications().PostNotification("OnHeroStartMove");
    EXPECT_TRUE(lines->activeSelf());
    engine::notifications().PostNotification("OnHeroStopMove");
    EXPECT_FALSE(lines->activeSelf());
    engine::notifications().PostNotification("OnHeroDie");
    EXPECT_TRUE(controller->END_GAME);

    // Gone with the controller (and the hero, which hears enemy deaths too): a later post reaches nothing.
    engine::destroy(&controller->gameObject());
    // Both objects must go, as each listens for events of the fight, and the step after lets the
    // destruction finish before the observers are counted. The fixture's controller and fighter
    // pointers are stale from here on.
    engine::destroy(&fighter->gameObject());
    engine.step(kFrame);
    EXPECT_EQ(engine::notifications().observerCount("OnHeroDie"), 0u);
    EXPECT_EQ(EnemyObserverCenter::DefaultCenter()->notifications().count("OnEnemyDie"), 0u);
}

TEST_F(BattleControllerTest, ADelayedCallOfThePreviousFightDoesNothingAfterStartBattle) {
    struct CountingMap : MapBgController {
        int resets = 0;
        void ResetMapBg() override { ++resets; }
    };
    auto* map = engine::GameObject::create("Map")->addComponent<CountingMap>();
    controller->m_MapBGController = map;
    startStory(fourWaveStoryRoom());
    run(0.1);
    ASSERT_EQ(map->resets, 1);
    const int64_t first = controller->fightId();

    // The attack-boss press resets the map 0.1 s later; a new fight starts before that.
    controller->DoAttackBoss();
    EXPECT_EQ(controller->fightId(), first + 1) << "the boss is a fight of its own";
    controller->StartBattle();
    EXPECT_EQ(controller->fightId(), first + 2);
    run(0.5);
    // One reset belongs to the first start and one to the second. If the delayed reset of the
    // attack-boss press still ran, the count would be 3.
    EXPECT_EQ(map->resets, 2);  // the new fight's own reset alone
    EXPECT_FALSE(warning->IsShowing());
    ASSERT_TRUE(waitAndKill());
    EXPECT_EQ(controller->current_wave_index, 1);
}

TEST_F(BattleControllerTest, AKillAfterADefeatPaysNothingEndsNoSubWaveAndNeverStartsTheBoss) {
    startStory(makeRoom(
        {{WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}}, {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}}));
    for (double t = 0; t < 5 && appeared().empty(); t += kFrame)
        engine.step(kFrame);
    ASSERT_EQ(appeared().size(), 1u);
    const auto game = DBHelper::GetGameData();
    const double gold = game->gold;
    // The quest is made one that enemy kills advance, starting from 0, so a kill credited by
    // mistake would show in its progress.
    game->data->quest_queue->type = QuestQueueType::DefeatEnemy;
    game->data->quest_queue->current_progress = 0;
    controller->OnHeroDie();
    ASSERT_TRUE(controller->END_GAME);
    killAppeared();  // a lingering strike kills the last enemy of the sub-wave
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold);
    EXPECT_EQ(DBHelper::GetGameData()->data->quest_queue->current_progress, 0) << "no quest credit";
    EXPECT_TRUE(alive().empty());
    EXPECT_EQ(controller->current_wave_index, 0);
    EXPECT_EQ(controller->current_sub_wave_index, 0);
    // The boss warning shows about half a second after the last kill before it, so 2 s is long
    // enough for a wrongly started boss to be seen.
    run(2.0);
    EXPECT_TRUE(controller->END_GAME);
    EXPECT_FALSE(warning->IsShowing()) << "no boss over the defeat";
    EXPECT_TRUE(appeared().empty());
}

TEST_F(BattleControllerTest, AWinSendsOneAssetChangeHoldingTheGoldTheFightPaid) {
    startStory(makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 1}}, {{EnemyNameCode::orc1, 1}}}}}));
    sentanalytics::Clear();
    const double gold = DBHelper::GetGameData()->gold;
    ASSERT_TRUE(waitAndKill());
    ASSERT_TRUE(waitAndKill());
    ASSERT_TRUE(controller->END_GAME);
    std::vector<sentanalytics::Event> changes;
    for (const auto& event : sentanalytics::Events())
        if (event.name == "asset_change_new") changes.push_back(event);
    // Two paying kills give one event: the amounts are summed over the fight, so the expected
    // amount is the whole gain in gold.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(changes[0], "location"), "story_mode_kill_enemy");
    EXPECT_EQ(sentanalytics::Param(changes[0], "amount"),
              engine::formatFixed(DBHelper::GetGameData()->gold - gold, 0));
}

TEST_F(BattleControllerTest, AOneWaveStoryRoomArmsTheTimerAtOnceAndWinsWhenCleared) {
    startStory(makeRoom({{WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}}));
    ASSERT_TRUE(waitAndKill());
    EXPECT_TRUE(controller->END_GAME);
    EXPECT_EQ(status->m_VictoryPlays, 1);
    EXPECT_GT(controller->time_mission, 0.7f);
}

TEST_F(BattleControllerTest, ResetBattleStartsTheRoomAgainAfterItsDelay) {
    startStory(fourWaveStoryRoom());
    ASSERT_TRUE(waitAndKill());
    // The kill has moved the fight to wave 1, which makes the return to index 0 visible. The
    // checks at 0.9 s and 1.1 s bracket the 1 s delay, and the id going up by one shows a single
    // new start.
    const int64_t fight = controller->fightId();
    controller->ResetBattle(1.0f);
    run(0.9);
    EXPECT_EQ(controller->fightId(), fight);
    run(0.2);
    EXPECT_EQ(controller->fightId(), fight + 1);
    EXPECT_EQ(controller->current_wave_index, 0);
    EXPECT_FALSE(controller->END_GAME);
}

TEST_F(BattleControllerTest, TheSameSeedGivesTheSameFightStreams) {
    startStory(fourWaveStoryRoom());
    const int draw = engine::random().gameplay().Range(0, 1000000);
    const int coins = engine::random().cosmetic().Range(0, 1000000);
    engine::random().reseed(20261227);
    // A new controller of a fresh scene counts fights from the start again.
    auto* other = engine::GameObject::create("Other")->addComponent<BattleController>();
    *other->roomModel = *fourWaveStoryRoom();
    other->StartBattle();
    EXPECT_EQ(engine::random().gameplay().Range(0, 1000000), draw);
    EXPECT_EQ(engine::random().cosmetic().Range(0, 1000000), coins);
}

TEST_F(BattleControllerTest, AnEconomyDrawMadeMidFightChangesNoDrawOfTheFight) {
    // The fight's next draws (crits, spawns, targets), after the economy drew what `purchase` draws.
    auto fightDraws = [&](const std::function<void()>& purchase) {
        // Each run gets the same seed and a new controller, so the two differ in `purchase` alone.
        // If the economy drew from the gameplay stream, the 20 numbers after it would shift; that
        // many draws make a chance match all but impossible.
        engine::random().reseed(20261227);
        auto* fight = engine::GameObject::create("Fight")->addComponent<BattleController>();
        *fight->roomModel = *fourWaveStoryRoom();
        fight->StartBattle();
        purchase();
        std::vector<int32_t> draws;
        for (int i = 0; i < 20; ++i)
            draws.push_back(engine::random().gameplay().Range(0, 1000000));
        engine::destroy(&fight->gameObject());
        return draws;
    };
    const std::vector<int32_t> untouched = fightDraws([] {});
    EXPECT_EQ(fightDraws([] { DBHelper::GetRandomMaterialEquipment(10); }), untouched) << "random gear";
}

TEST_F(BattleControllerTest, EveryWaveSavesTheStoryPositionWithTheLoopAndBossFlags) {
    controller->m_WorldID = 1;
    controller->m_Level = 3;
    controller->m_Chapter = 4;
    startStory(fourWaveStoryRoom());
    auto saved = DBHelper::GetGameData()->data->current_story_mode_chapter;
    EXPECT_EQ(saved->level, 3);
    EXPECT_EQ(saved->chapter, 4);
    EXPECT_FALSE(saved->is_wave_boss);
    runWaves(3);
    saved = DBHelper::GetGameData()->data->current_story_mode_chapter;
    EXPECT_FALSE(saved->loop_normal_wave);

    // Dungeon rooms do not touch it.
    controller->m_Level = 9;
    // The controller's level is now 9, so a dungeon start that saved its position would replace
    // the stored 3.
    startStory(makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}}}, GameMode::GoldRush, "goldrush"));
    EXPECT_EQ(DBHelper::GetGameData()->data->current_story_mode_chapter->level, 3);
}

// Rooms that would stall the never-ending story end their part at once instead.
TEST_F(BattleControllerTest, EmptySubWavesAndWavesWithoutSubWavesEndAtOnce) {
    struct Case {
        const char* name;
        std::vector<battletest::Wave> waves;
        // The wave index expected after the first kill. In the first case that kill ends wave 0,
        // giving 1; in the second, wave 0 ends by itself, the kill falls in wave 1 and the index
        // is 2.
        int32_t waveAfterFirstKill;
    } cases[] = {
        {"a sub-wave whose groups spawn nothing",
         {{WaveType::Normal, {{}, {{EnemyNameCode::orc1, 1}}}},
          {WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}}},
         1},
        {"a wave without sub-waves",
         {{WaveType::Normal, {}},
          {WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}},
          {WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto room = makeRoom(c.waves, GameMode::GoldRush, "goldrush");
        *controller->roomModel = *room;
        controller->m_GameMode = GameMode::GoldRush;
        controller->StartBattle();
        ASSERT_TRUE(waitAndKill());
        run(1.0);
        EXPECT_FALSE(appeared().empty());
        EXPECT_EQ(controller->current_wave_index, c.waveAfterFirstKill);
    }
}

}  // namespace
