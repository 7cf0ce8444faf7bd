// The campaign scene in a headless engine (360 x 640, fixed step) over a saved-state set-up with a local
// guest: the built-in resources, the battle's physics layers, the assets folder and a level 3 Knight as the
// current hero.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/SceneCampaign.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace campaigntest {

class CampaignSceneTest : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    CampaignSceneTest() { engine::Screen::setSize(360, 640); }
    ~CampaignSceneTest() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        DBHelper::ClearHeroCaches();
        makeGuest();
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight")});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        SceneCampaign::Register(engine.scenes());
        auto hero = std::make_shared<HeroModel>();
        hero->m_NameCode = "Knight";
        hero->m_Level = 3;
        hero->m_MaxHP = 500;
        hero->m_HP = 500;
        hero->m_Dmg = 40;
        hero->m_MoveSpeed = 3;
        GameDataManager::getInstance()->m_CurHero = hero;
    }
    void TearDown() override {
        DBHelper::ClearHeroCaches();
        GameRulesTest::TearDown();
    }

    // Loads the campaign scene and steps once past its start; null when it did not load.
    SceneCampaign* loadCampaign() {
        engine.scenes().loadSceneAsync(SceneCampaign::kSceneName);
        engine.runUntil([] { return engine::findFirst<SceneCampaign>() != nullptr; }, 20, kFrame);
        engine.step(kFrame);
        return engine::findFirst<SceneCampaign>();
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

}  // namespace campaigntest
