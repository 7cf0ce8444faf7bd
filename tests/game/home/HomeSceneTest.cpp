// Covers the home scene: loading it builds the battle scene root, which starts the story fight of the
// saved chapter with the hero, the camera rig and the shipped room; the fight timer runs in game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeScene.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/scene/SceneConfig.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/CoinMoveFX.h"
#include "game/ui/PopupOrder.h"

namespace {

using HomeSceneTest = hometest::HomeSceneFixture;

// Loads the scene by hand instead of through loadHome, because it also checks the load operation
// itself. The steps keep the same order: one frame for the scene's start, then the enemy rows,
// then the rest of the first 0.2 seconds.
TEST_F(HomeSceneTest, LoadingTheSceneStartsTheSavedStoryChapterWithTheHero) {
    const auto load = engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
    engine.step(kFrame);
    enemytest::SaveShippedEnemyRows();  // after the scene's start has opened the save
    run(0.2 - kFrame);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(SceneConfig::GetCurScene(), SceneConfig::SCENE_HOME);
    ASSERT_NE(SceneHome::Instance(), nullptr);
    InGameBase* root = InGameBase::instance.get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->m_IsStartMission);
    controller = root->GetBattleController();
    ASSERT_NE(controller, nullptr);
    // The controller, the scene root and the game manager each hold their own handle to the
    // fight's parts. These checks make sure that all of them lead to the same root and the same
    // hero.
    EXPECT_EQ(controller->inGameBase.get(), root);
    ASSERT_NE(root->m_Hero.get(), nullptr);
    EXPECT_EQ(controller->hero.get(), root->m_Hero.get());
    EXPECT_EQ(InGameManager::getInstance()->m_Hero.get(), root->m_Hero.get());
    EXPECT_EQ(root->m_Hero->m_HeroData->m_NameCode, "Knight");
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(controller->m_WorldID, 1);
    EXPECT_EQ(controller->m_Level, 1);
    EXPECT_EQ(controller->m_Chapter, 1);
    EXPECT_EQ(controller->current_wave_index, 0);

    // Long enough for the first wave to appear. With the 0.2 seconds of loading, the fight timer
    // should read about 2.2.
    run(2.0);
    bool shown = false;
    for (const auto& enemy : controller->listAliveEnemy)
        shown = shown || (enemy && enemy->IS_ALIVE);
    EXPECT_TRUE(shown);
    EXPECT_NEAR(root->GetTimer(), 2.2, 0.1);
}

TEST_F(HomeSceneTest, AFallenEnemysCoinsFlyBeneathThePopupsToTheGoldCounter) {
    ASSERT_NE(loadHome(), nullptr);
    // The condition is tested before anything is killed, so the first enemy to appear is still
    // alive when this returns.
    ASSERT_TRUE(killUntil([&] { return !controller->listAliveEnemy.empty(); }, 20));
    EnemyController* enemy = controller->listAliveEnemy.front().get();
    ASSERT_NE(enemy, nullptr);
    enemy->DoDie();
    run(0.2);
    const UIHeader* header = UIHeader::Instance();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->m_TransformGold.get(), nullptr);
    const auto corners = header->m_TransformGold->worldCorners();
    // The centre of the counter's rectangle: corners 0 and 2 lie on opposite sides in x, corners 0
    // and 1 in y. With sides at x 100 and 140 the centre is at 120.
    const engine::Vec2 counter{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[1].y) / 2};
    engine::ui::RectTransform* layer = SceneHome::Instance()->UIFX.get();
    ASSERT_NE(layer, nullptr);
    // Inactive coins are left out, so the checks cover only those in flight.
    const auto coins = layer->gameObject().getComponentsInChildren<CoinMoveFX>(false);
    ASSERT_FALSE(coins.empty());
    for (const CoinMoveFX* coin : coins) {
        EXPECT_NEAR(coin->m_TargetMove.x, counter.x, 1.0f);
        EXPECT_NEAR(coin->m_TargetMove.y, counter.y, 1.0f);
    }
    const engine::ui::Canvas* canvas = layer->canvas();
    ASSERT_NE(canvas, nullptr);
    // Over the header while nothing covers the fight, under the popups drawn above it.
    EXPECT_GT(canvas->effectiveSortingOrder(), static_cast<int32_t>(PopupOrder::UIHeader));
    EXPECT_LT(canvas->effectiveSortingOrder(), static_cast<int32_t>(PopupOrder::Transparent));
}

// Follows the timer through a pause, a refused value, the end of the fight and a fresh start. Game
// time keeps running during the pause here, since only the flag is set, so it is the flag that
// stops the timer.
TEST_F(HomeSceneTest, TheFightTimerStopsWhilePausedAndOnceTheFightHasEnded) {
    engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
    run(0.2);
    InGameBase* root = InGameBase::instance.get();
    ASSERT_NE(root, nullptr);
    root->SetTimer(10);
    InGameManager::IS_PAUSE = true;
    run(1.0);
    EXPECT_FLOAT_EQ(root->GetTimer(), 10);
    InGameManager::IS_PAUSE = false;
    run(1.0);
    EXPECT_NEAR(root->GetTimer(), 11, 0.05);
    // A negative time is ignored: the timer stays near 11.
    root->SetTimer(-1);
    EXPECT_NEAR(root->GetTimer(), 11, 0.05);
    // Only the first call ends the fight and returns true. The second finds it already ended and
    // returns false.
    EXPECT_TRUE(root->DoRoomComplete());
    EXPECT_FALSE(root->DoRoomComplete());
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::MissionComplete);
    const float ended = root->GetTimer();
    run(1.0);
    EXPECT_FLOAT_EQ(root->GetTimer(), ended);

    // The next fight has an outcome and a time of its own, and no pause is left over.
    InGameManager::IS_PAUSE = true;
    // The pause flag is static and would outlive the fight, so it is set on purpose to show that a
    // start clears it along with the outcome and the timer.
    root->GetBattleController()->StartBattle();
    EXPECT_FALSE(root->IS_ENDED_GAME);
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::None);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    run(1.0);
    EXPECT_NEAR(root->GetTimer(), 1, 0.05);
}

// The fight id tells whether a fight has started: it stays the same until a spawn raises it.
TEST_F(HomeSceneTest, ADungeonStartSpawnsOneSecondOfGameTimeLaterAndTheStoryModeSpawnsNothing) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    const int64_t story = controller->fightId();
    // Two seconds is twice the dungeon delay, so a late spawn for the story mode would show up as
    // a new id.
    root->StartBattleDungeon(GameMode::StoryMode, 1, {});
    run(2.0);
    EXPECT_EQ(controller->fightId(), story);
    EXPECT_FALSE(controller->ENABLE_TUT);

    root->StartBattleDungeon(GameMode::BossRaid, 1, {});
    // 0.9 and then 1.1 seconds bracket the one-second delay from both sides.
    run(0.9);
    EXPECT_EQ(controller->fightId(), story);
    run(0.2);
    EXPECT_GT(controller->fightId(), story);
}

TEST_F(HomeSceneTest, TheMinuteReportRepeatsEverySixtySecondsUntilTheBossFight) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    auto reports = [] {
        int count = 0;
        for (const auto& event : sentanalytics::Events())
            count += event.name == "run_process" ? 1 : 0;
        return count;
    };
    // Drops the events sent while the scene was loading, so only what follows is counted.
    sentanalytics::Clear();
    // Steps of 0.1 seconds cover a minute in 600 frames where the normal step needs 3000.
    auto coarse = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            engine.step(0.1);
    };
    root->TrackMinute(60);
    // The checks sit 0.2 seconds before and after each full minute, so rounding in the summed
    // steps cannot move a report across them.
    coarse(59.8);
    EXPECT_EQ(reports(), 0);
    coarse(0.4);
    EXPECT_EQ(reports(), 1);
    coarse(60);
    EXPECT_EQ(reports(), 2);
    // About 120.2 seconds have run, so the report for the third minute is already scheduled. It
    // still arrives, and then two more minutes bring none.
    root->ToFightBossMode();
    coarse(60);
    EXPECT_EQ(reports(), 3);  // the report already due still runs, and schedules no other
    coarse(120);
    EXPECT_EQ(reports(), 3);
    for (const auto& event : sentanalytics::Events())
        if (event.name == "run_process") {
            // This includes the report sent after the switch to the boss fight.
            EXPECT_EQ(sentanalytics::Param(event, "game_mode"), "StoryMode");
        }
}

TEST_F(HomeSceneTest, AWonChapterStartsTheNextOneAboutFourSecondsLaterAndEndsTheWeakening) {
    gameData = DBHelper::GetGameData();
    // Saved before the scene loads, so the fight starts weakened and the 0 read at the end can
    // come only from the win.
    gameData->data->story_mode_boss_nerf_scale = 0.1f;
    DBHelper::SaveGameData(gameData, false);
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    // Taken once the fight has ended but before the next begins, so exactly one start is expected
    // after it.
    const int64_t won = controller->fightId();
    EXPECT_EQ(controller->m_Chapter, 1);
    EXPECT_FALSE(controller->m_LoopNormalWave);
    // The next fight starts between 3.8 and 4.2 seconds after the win.
    run(3.8);
    EXPECT_EQ(controller->fightId(), won);
    run(0.4);
    EXPECT_EQ(controller->fightId(), won + 1);
    EXPECT_EQ(controller->m_WorldID, 1);
    EXPECT_EQ(controller->m_Level, 1);
    EXPECT_EQ(controller->m_Chapter, 2);
    EXPECT_EQ(controller->current_wave_index, 0);
    EXPECT_FALSE(controller->END_GAME);

    // Waits out the delayed write and opens the database again, so these values come from storage
    // and not from the record in memory.
    const auto stored = storedProgress();
    EXPECT_EQ(stored->try_story_mode_chapter->world_id, 1);
    EXPECT_EQ(stored->try_story_mode_chapter->level, 1);
    // The chapter just won is recorded as the tried one, while the fight has already moved on to
    // chapter 2.
    EXPECT_EQ(stored->try_story_mode_chapter->chapter, 1);
    EXPECT_FLOAT_EQ(stored->story_mode_boss_nerf_scale, 0.0f);
}

TEST_F(HomeSceneTest, ANormalWaveLossStartsThePreviousChapterThreeSecondsLater) {
    struct Case {
        int32_t chapter, expected;
    };
    // A loss in chapter 2 falls back to chapter 1. Chapter 1 has none before it in this level and
    // starts again.
    for (const Case c : {Case{2, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.chapter);
        // Saved before the load, because the scene picks its chapter when it starts.
        saveCurrentChapter(1, 1, c.chapter);
        ASSERT_NE(loadHome(), nullptr);
        ASSERT_EQ(controller->m_Chapter, c.chapter);
        // Another popup is open, so no defeat popup holds the next fight.
        SceneHome::Instance()->OnShowPopup();
        // The fight is still on its first wave, so this counts as a loss on a normal wave and the
        // looping flag stays off.
        controller->DoBattleFail("die");
        const int64_t lost = controller->fightId();
        EXPECT_FALSE(controller->m_LoopNormalWave);
        run(2.9);
        EXPECT_EQ(controller->fightId(), lost);
        run(0.2);
        EXPECT_EQ(controller->fightId(), lost + 1);
        EXPECT_EQ(controller->m_Chapter, c.expected);
        EXPECT_FALSE(controller->END_GAME);
        // Ends the popup announced above, so that the show and hide calls stay paired in each
        // case.
        SceneHome::Instance()->OnHidePopup();
    }
    // Two losses at 0.05 each; the boss wave test below ends with 0.05 after a single loss.
    EXPECT_FLOAT_EQ(storedProgress()->story_mode_boss_nerf_scale, 0.1f);
}

TEST_F(HomeSceneTest, ABossWaveLossReplaysTheChapterWithItsNormalWavesLooping) {
    ASSERT_NE(loadHome(), nullptr);
    // Stops as soon as the last wave is reached: the condition is checked before the next kill, so
    // the boss wave is still being fought when the loss comes.
    ASSERT_TRUE(killUntil([&] { return onLastWave(); }));
    controller->DoBattleFail("time");
    const int64_t lost = controller->fightId();
    // Set at the moment of the loss, before the replay starts.
    EXPECT_TRUE(controller->m_LoopNormalWave);
    // A loss on the boss wave waits two seconds, one less than a loss on a normal wave.
    run(1.9);
    EXPECT_EQ(controller->fightId(), lost);
    run(0.2);
    EXPECT_EQ(controller->fightId(), lost + 1);
    EXPECT_EQ(controller->m_Chapter, 1);
    EXPECT_EQ(controller->current_wave_index, 0);
    EXPECT_FLOAT_EQ(storedProgress()->story_mode_boss_nerf_scale, 0.05f);
}

TEST_F(HomeSceneTest, OnTheTestMapAWinOrANormalWaveLossReplaysTheRoom) {
    // Starting from chapter 2 makes a wrong move visible in either direction: a win would lead to
    // 3 and a loss to 1.
    saveCurrentChapter(1, 1, 2);
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    // Set after the load but before the fight ends, since it decides what follows a win or a loss.
    root->IS_TEST_MAP = true;
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    const int64_t won = controller->fightId();
    run(3.1);
    EXPECT_EQ(controller->fightId(), won + 1);
    EXPECT_EQ(controller->m_Chapter, 2);

    controller->DoBattleFail("die");
    run(3.1);
    // One replay after the win and one after the loss, both in the same room.
    EXPECT_EQ(controller->fightId(), won + 2);
    EXPECT_EQ(controller->m_Chapter, 2);
    EXPECT_FALSE(controller->m_LoopNormalWave);
    const auto stored = storedProgress();
    // Neither result reaches the stored progress: no tried chapter is recorded, and the loss adds
    // no weakening.
    EXPECT_EQ(stored->try_story_mode_chapter->chapter, 0);
    EXPECT_FLOAT_EQ(stored->story_mode_boss_nerf_scale, 0.0f);
}

TEST_F(HomeSceneTest, TheQuitEventLogsTheSessionQuit) {
    ASSERT_NE(loadHome(), nullptr);
    sentanalytics::Clear();
    // Losing focus must add no event of its own, which is why the total is checked as well as the
    // quit count.
    engine.sendAppEvent(engine::AppEvent::FocusLost);
    engine.sendAppEvent(engine::AppEvent::Quit);
    int quits = 0;
    for (const auto& event : sentanalytics::Events())
        quits += event.name == "session_quit" ? 1 : 0;
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(sentanalytics::Events().size(), 1u);
}

TEST_F(HomeSceneTest, AResumeCountsDownWholeSecondsOfRealTimeWhileTheFightStandsStill) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    // The countdown writes into this label, so the test supplies one of its own to read from.
    root->m_LbTimerResume = engine::GameObject::create("Countdown")->addComponent<engine::ui::Text>();
    sentanalytics::Clear();
    root->DoPause(true);
    ASSERT_TRUE(InGameManager::IS_PAUSE);
    ASSERT_EQ(sentanalytics::Events().size(), 1u);
    EXPECT_EQ(sentanalytics::Events().front().name, "session_pause");
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const float fightTime = root->GetTimer();
    root->ResumeGame(3);
    std::vector<std::string> shown;
    // At most 250 frames, or 5 seconds, so a countdown that never finishes fails the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 250 && InGameManager::IS_PAUSE; ++frame) {
        const std::string text = root->m_LbTimerResume->text();
        // Kept only when the text changes: each number stays up for many frames, and the list
        // should hold it once.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        engine.step(kFrame);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The 0.2 seconds of loading plus the 3 of the countdown. The real clock runs on while the
    // time scale is 0, and the fight timer has not moved.
    EXPECT_NEAR(engine.clock().realTime, 0.2 + 3.0, 0.1);
    EXPECT_FLOAT_EQ(root->GetTimer(), fightTime);
}

TEST_F(HomeSceneTest, DoubleSpeedToggledTwiceReturnsToTheGameSpeed) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    root->m_ImgX2Speed = engine::GameObject::create("X2")->addComponent<engine::ui::Image>();
    root->UpdateSwitchX2SpeedState();
    EXPECT_TRUE(root->IS_X2_SPEED);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(root->m_ImgX2Speed->alpha(), 1.0f);
    root->UpdateSwitchX2SpeedState();
    EXPECT_FALSE(root->IS_X2_SPEED);
    // Switching off returns to the manager's game speed and not to a fixed 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), InGameManager::getInstance()->GAME_SPEED);
    EXPECT_FLOAT_EQ(root->m_ImgX2Speed->alpha(), 0.5f);
}

TEST(InGameBaseRounding, RoundingTimerTable) {
    struct Case {
        float timer, mod, expected;
    };
    // A step of 0 or 0.5 takes 125.3 up to the next whole second, 126. With a step of 60, 125.3
    // becomes 120 and 59.2 becomes 60, while an exact 120 stays. A step of 90 gives the same 120
    // as a step of 60.
    const Case cases[] = {{125.3f, 60, 120},   {125.3f, 0, 126}, {125.3f, 90, 120},
                          {125.3f, 0.5f, 126}, {59.2f, 60, 60},  {120, 60, 120}};
    for (const Case& c : cases) {
        // A new engine for each case, created before the root object so that no object from an
        // earlier case is left in its world.
        engine::Engine engine;
        InGameBase* root = engine::GameObject::create("root")->addComponent<InGameBase>();
        root->m_Timer = c.timer;
        root->RoundingTimer(c.mod);
        EXPECT_FLOAT_EQ(root->m_Timer, c.expected) << c.timer << " mod " << c.mod;
    }
}

}  // namespace
