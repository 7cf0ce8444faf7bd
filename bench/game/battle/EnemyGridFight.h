// The fight the skill benches strike into: 200 orc1 enemies too tough to die on a grid one unit apart
// (x 0 to 19, y 0 to 9) and a Knight standing far from it, over the shipped assets with damage numbers off.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "engine/storage/Folders.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameSetting.h"
#include "game/resources/GamePrefabManager.h"
#include "game/templates/BuiltInResources.h"

class EnemyGridFight {
public:
    static constexpr int kEnemies = 200;

    BenchSaveFolder save;
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    std::vector<EnemyController*> enemies;
    HeroController* hero = nullptr;

    // The save, the shipped assets and the battle layers; no enemy or hero yet.
    explicit EnemyGridFight(const std::string& saveName) : save(saveName) {
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
    }

    void SpawnEnemies() {
        const auto prefab = GamePrefabManager::getInstance()->GetPrefabEnemy(EnemyNameCode::orc1);
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject* object =
                engine.pools().spawn(*prefab, {static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
            auto* enemy = object->getComponent<EnemyController>();
            enemy->SetCalcStat(1e15, 10, 0);
            enemy->ResetData();
            enemy->DoAppear(0);
            enemy->DoActive();
            enemies.push_back(enemy);
        }
    }

    // The hero stands far from the grid, so only the measured work strikes.
    void SpawnHero() {
        engine::GameObject* heroObject =
            engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/Knight/Knight");
        heroObject->transform().setPosition({-50.0f, 0.0f, 0.0f});
        hero = heroObject->getComponent<HeroController>();
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_MaxHP = 500;
        record.m_Dmg = 100;
        record.m_CritChance = 0.2;
        record.m_CritDmg = 1;
        hero->SetHeroData(record);
        hero->ResetHero();
    }

    // Empties the enemies' hit histories.
    void ForgetHits() {
        for (EnemyController* enemy : enemies)
            enemy->m_DamHistory.ResetData();
    }
};
