// Cost of one skill area hit (radius 1, a 30-entry collider buffer) among 200 enemies standing on a grid
// one unit apart, each struck enemy taking its own damage roll with damage numbers off (target: median
// under 30 us in a release build).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/hero/HeroModel.h"
#include "game/home/GameSetting.h"
#include "game/resources/BuiltInResources.h"
#include "game/resources/GamePrefabManager.h"

namespace {

constexpr int kEnemies = 200;
constexpr double kStep = 0.02;

struct Fight {
    BenchSaveFolder save{"skill-hit-bench"};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    std::vector<EnemyController*> enemies;
    HeroController* hero = nullptr;

    Fight() {
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
        GamePrefabManager* prefabs = GamePrefabManager::getInstance();
        const auto prefab = prefabs->GetPrefabEnemy(EnemyNameCode::orc1);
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
        // The hero stands far from the grid, so only the skill strikes.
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
        engine.step(kStep);
    }
};

void BM_SkillAreaHitAmong200Enemies(benchmark::State& state) {
    Fight fight;
    int rounds = 0;
    int64_t struck = 0;
    for (auto _ : state) {
        struck += SkillHit::DamageAOE(fight.hero, {9.5f, 4.5f}, 1.0f, 30, 2.0);
        // The enemies' hit histories are emptied off the clock, as a fight's enemies live a few hundred hits.
        if (++rounds % 50 == 0) {
            state.PauseTiming();
            for (EnemyController* enemy : fight.enemies)
                enemy->m_DamHistory.ResetData();
            state.ResumeTiming();
        }
    }
    state.counters["struck_per_hit"] =
        benchmark::Counter(static_cast<double>(struck) / static_cast<double>(rounds));
}
BENCHMARK(BM_SkillAreaHitAmong200Enemies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
