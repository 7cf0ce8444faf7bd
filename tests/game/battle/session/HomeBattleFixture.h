// The home scene with its battle in a headless engine over a saved-state set-up with a local guest: the
// scene's own battle screen (status display, boss warning, skill bar), the shipped enemy rows and the
// random service seeded. The fight is ended by hand: the hero takes no hits.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/ShippedEnemyRows.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/UIBossWarning.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeScene.h"
#include "game/scene/SceneConfig.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace homebattletest {

class HomeBattleTest : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    HomeBattleTest() { engine::Screen::setSize(360, 640); }
    ~HomeBattleTest() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(20261228);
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

    // Loads the home scene at story chapter 1-1-`chapter`; null when its battle root is missing.
    InGameBase* loadHome(int32_t chapter = 1) {
        auto gameData = DBHelper::GetGameData();
        gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(1, 1, chapter);
        DBHelper::SaveGameData(gameData, false);
        engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
        engine.step(kFrame);
        enemytest::SaveShippedEnemyRows();
        run(0.2 - kFrame);
        root = InGameBase::instance.get();
        if (root == nullptr) return nullptr;
        controller = root->GetBattleController();
        status = root->uiBattleStatus.get();
        warning = root->m_UIBossWarning.get();
        if (HeroController* hero = root->m_Hero.get()) hero->CAN_HITTED = false;
        return root;
    }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }
    // Steps until `done` holds, at most `seconds`; whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            engine.step(kFrame);
        }
        return done();
    }
    // Kills the enemies that have appeared until the fight reaches `done` (at most `seconds`).
    bool killUntil(const std::function<bool()>& done, double seconds = 120) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            for (const auto& handle : controller->listAliveEnemy)
                if (EnemyController* enemy = handle.get(); enemy != nullptr && enemy->IS_ALIVE)
                    enemy->DoDie();
            engine.step(kFrame);
        }
        return done();
    }
    bool onBossWave() const {
        const auto& waves = controller->roomModel->m_ListWaveData;
        const int32_t index = controller->current_wave_index;
        return waves && index >= 0 && index < static_cast<int32_t>(waves->size()) &&
               (*waves)[static_cast<size_t>(index)]->m_WaveType == WaveType::Boss;
    }

    engine::DrawList frame() {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
        return list;
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    InGameBase* root = nullptr;
    BattleController* controller = nullptr;
    UIBattleStatus* status = nullptr;
    UIBossWarning* warning = nullptr;
};

}  // namespace homebattletest
