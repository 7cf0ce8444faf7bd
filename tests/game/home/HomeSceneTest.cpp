// Covers the home scene: loading it builds the battle scene root, which starts the story fight of the
// saved chapter with the hero, the camera rig and the shipped room; the fight timer runs in game time.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeScene.h"
#include "game/home/SceneHome.h"
#include "game/resources/BuiltInResources.h"
#include "game/scene/SceneConfig.h"

namespace {

class HomeSceneTest : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    HomeSceneTest() { engine::Screen::setSize(360, 640); }
    ~HomeSceneTest() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(20261227);
        DBHelper::ClearHeroCaches();
        makeGuest();
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight"), herotest::heroConfig(2, "Archer")});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        HomeScene::Register(engine.scenes());
    }
    void TearDown() override {
        DBHelper::ClearHeroCaches();
        GameRulesTest::TearDown();
    }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
};

TEST_F(HomeSceneTest, LoadingTheSceneStartsTheSavedStoryChapterWithTheHero) {
    const auto load = engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
    run(0.2);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(SceneConfig::GetCurScene(), SceneConfig::SCENE_HOME);
    ASSERT_NE(SceneHome::Instance(), nullptr);
    InGameBase* root = InGameBase::instance.get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->m_IsStartMission);
    BattleController* controller = root->GetBattleController();
    ASSERT_NE(controller, nullptr);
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

    run(2.0);
    bool shown = false;
    for (const auto& enemy : controller->listAliveEnemy)
        shown = shown || (enemy && enemy->IS_ALIVE);
    EXPECT_TRUE(shown);
    EXPECT_NEAR(root->GetTimer(), 2.2, 0.1);
}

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
    root->SetTimer(-1);
    EXPECT_NEAR(root->GetTimer(), 11, 0.05);
    EXPECT_TRUE(root->DoRoomComplete());
    EXPECT_FALSE(root->DoRoomComplete());
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::MissionComplete);
    const float ended = root->GetTimer();
    run(1.0);
    EXPECT_FLOAT_EQ(root->GetTimer(), ended);
}

TEST(InGameBaseRounding, RoundingTimerTable) {
    struct Case {
        float timer, mod, expected;
    };
    const Case cases[] = {{125.3f, 60, 120},   {125.3f, 0, 126}, {125.3f, 90, 120},
                          {125.3f, 0.5f, 126}, {59.2f, 60, 60},  {120, 60, 120}};
    for (const Case& c : cases) {
        engine::Engine engine;
        InGameBase* root = engine::GameObject::create("root")->addComponent<InGameBase>();
        root->m_Timer = c.timer;
        root->RoundingTimer(c.mod);
        EXPECT_FLOAT_EQ(root->m_Timer, c.expected) << c.timer << " mod " << c.mod;
    }
}

}  // namespace
