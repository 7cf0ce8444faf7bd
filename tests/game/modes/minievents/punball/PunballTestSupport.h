// The ball board's scene in a headless engine (720 x 1280, 0.01 s frames, fixed steps of 0.02 s, a seeded
// random) over a saved-state set-up: the shipped assets and templates, the battle's physics layers, and
// the scene loaded by its name through the scene loader.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/database/GameRulesFixture.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/modes/punball/PunballGameController.h"
#include "game/screens/modes/punball/ScenePunBall.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace punballtest {

// SetUp leaves a loaded scene with no game started; each test calls StartGame or uses the start
// control itself.
class PunballSceneTest : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 0.01;

    PunballSceneTest() { engine::Screen::setSize(720, 1280); }
    ~PunballSceneTest() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
        // The folders are set before the resources are registered and the scene is loaded, so both
        // find the shipped files.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        ScenePunBall::Register(engine.scenes());
        // A fixed seed gives the same waves on every run.
        engine::random().reseed(20261230);
        bool loaded = false;
        SceneConfig::getInstance()->LoadSceneAsyncSimple(SceneConfig::SCENE_PUN_BALL,
                                                         [&loaded] { loaded = true; });
        engine.runUntil([&loaded] { return loaded; }, 50, kFrame);
        engine.step(kFrame);
        board = engine::findFirst<PunballGameController>();
        ASSERT_TRUE(loaded);
        ASSERT_NE(board, nullptr);
        // Player() dereferences this without a check, so a missing player has to stop the test
        // here.
        ASSERT_NE(board->playerController.get(), nullptr);
    }
    void TearDown() override {
        // The time scale is global and would carry over into the next test.
        engine::Time::setTimeScale(1.0f);
        GameRulesTest::TearDown();
    }

    void Run(double seconds) {
        // The sum of steps drifts: ten times 0.01 ends just below 0.1, and without the 1e-9 an
        // eleventh frame would run.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }
    // This counts filled slots. Spawned counts live pool objects, so comparing the two shows
    // enemies that are alive but not filed.
    int32_t EnemiesOnBoard() const {
        int32_t count = 0;
        for (int32_t i = 0; i < PunballGameConstants::BOARD_SIZE; ++i)
            count += board->EnemyAt(i) != nullptr ? 1 : 0;
        return count;
    }
    static int32_t Spawned(const char* templateName) {
        return engine::ObjectPools::current()->spawnedCount(templateName);
    }
    PunballPlayerController& Player() const { return *board->playerController.get(); }

    // The engine comes first because the systems below are built on it, and they are destroyed
    // before it.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::ui::UiDriver driver{engine, input, kFrame};
    // A plain pointer, found in SetUp; a reload of the scene makes it stale.
    PunballGameController* board = nullptr;
};

}  // namespace punballtest
