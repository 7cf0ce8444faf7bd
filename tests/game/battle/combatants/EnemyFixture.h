// A battle scene (see BattleFixture) with the shipped enemy templates and skeletons in the test's package
// folder, and enemies spawned from their pools the way the group spawner does it.
#pragma once

#include <filesystem>

#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleFixture.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameManager.h"
#include "game/resources/GamePrefabManager.h"
#include "support/TestFolders.h"

namespace enemytest {

class EnemyTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        battletest::BattleTest::SetUp();
        const std::filesystem::path assets = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets";
        std::filesystem::create_directories(folder / "package");
        for (const char* sub : {"templates", "animation"})
            std::filesystem::copy(
                assets / sub, folder / "package" / sub,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        engine::SkeletonData::clearCache();
        BattlePhysicsLayers::Apply(physics.layers());
        GamePrefabManager::getInstance()->LoadSinglePrefab();
        // The hero stands where the scene put it: enemies come to it.
        fighter->m_HeroData->m_MoveSpeed = 0;
        fighter->ResetHero();
        InGameManager::getInstance()->m_Hero = fighter;
    }

    // An enemy of the kind at `at`, with the given health, speed and cooldown, appearing after `delay`.
    EnemyController* spawn(EnemyNameCode kind, engine::Vec3 at, double hp = 50, float speed = 2,
                           float cooldown = 1, float delay = 0) {
        const auto prefab = GamePrefabManager::getInstance()->GetPrefabEnemy(kind);
        EXPECT_TRUE(prefab.has_value());
        engine::GameObject* object = engine::ObjectPools::current()->spawn(*prefab, at);
        auto* enemy = object->getComponent<EnemyController>();
        enemy->m_EnemyData->m_CoolDownATK = cooldown;
        enemy->SetCalcStat(hp, 10, speed);
        enemy->SetSpawnPosition(at);
        enemy->ResetData();
        InGameManager::ChangeTargetAttack(enemy);
        enemy->DoAppear(delay);
        enemy->DoActive();
        return enemy;
    }

    engine::PhysicsWorld physics{engine};

    DamModel hit(double dam, float knockback = 0, engine::Vec2 direct = {}) {
        DamModel dm;
        dm.m_Dam = dam;
        dm.m_DamType = DamType::Bullet;
        dm.m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
        dm.m_Knockback = knockback;
        dm.m_ImpactDirect = direct;
        return dm;
    }
};

}  // namespace enemytest
