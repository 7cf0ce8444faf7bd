// The home scene in a headless engine over a saved-state set-up with a local guest: two configured heroes,
// the built-in templates, the shipped package folder (its enemy rows once the scene has opened the save) and
// the battle physics layers; the random service seeded. Loading the scene starts the story fight of the saved
// chapter.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/ShippedEnemyRows.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameBase.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeScene.h"
#include "game/home/SceneHome.h"
#include "game/scene/SceneConfig.h"
#include "game/server/MyTimeManager.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace hometest {

class HomeSceneFixture : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    HomeSceneFixture() { engine::Screen::setSize(360, 640); }
    ~HomeSceneFixture() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(20261227);
        DBHelper::ClearHeroCaches();
        gameData = makeGuest();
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

    // Loads the home scene and lets its fight start.
    InGameBase* loadHome() {
        engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
        engine.step(kFrame);
        // The scene's start opens the save afresh: the enemy rows go in after it, before the first spawn.
        enemytest::SaveShippedEnemyRows();
        run(0.2 - kFrame);
        InGameBase* root = InGameBase::instance.get();
        if (root != nullptr) controller = root->GetBattleController();
        // The hero takes no hits: these tests end their fights by hand.
        if (root != nullptr)
            if (HeroController* hero = root->m_Hero.get()) hero->CAN_HITTED = false;
        return root;
    }
    void saveCurrentChapter(int32_t world, int32_t level, int32_t chapter) {
        auto current = DBHelper::GetGameData();
        current->data->current_story_mode_chapter = StoryModeChapterData::Make(world, level, chapter);
        DBHelper::SaveGameData(current, false);
    }
    // Kills every enemy that has appeared, frame by frame, until `done` holds (at most `seconds`).
    template <class F>
    bool killUntil(F&& done, double seconds = 120) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            for (const auto& enemy : controller->listAliveEnemy)
                if (EnemyController* e = enemy.get(); e != nullptr && e->IS_ALIVE) e->DoDie();
            engine.step(kFrame);
        }
        return done();
    }
    bool onLastWave() const {
        return controller->current_wave_index ==
               static_cast<int32_t>(controller->roomModel->m_ListWaveData->size()) - 1;
    }
    // The stored progress record as the next start reads it.
    std::shared_ptr<DBUserProperty> storedProgress() {
        run(DBHelper::GetGameDataWriteDelay() + 0.5);
        openDatabase();
        return DBHelper::GetGameData()->data;
    }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    std::shared_ptr<DBGameData> gameData;
    BattleController* controller = nullptr;
};

// The home scene loaded with its fight started, and the clock taken as synced with the server.
class HomeLoadedFixture : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        HomeSceneFixture::TearDown();
    }

    SceneHome* home = nullptr;
};

}  // namespace hometest
