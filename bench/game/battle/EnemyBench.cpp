// Cost of one fixed step (with its frame) of 200 enemies, half walking and half in their attack cycle,
// physics excluded; and of 200 accepted hits with damage numbers off (target: each median under 0.1 ms in a
// release build).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/InGameManager.h"
#include "game/player/GameSetting.h"
#include "game/resources/GamePrefabManager.h"
#include "game/templates/BuiltInResources.h"

namespace {

constexpr int kEnemies = 200;
constexpr double kStep = 0.02;

struct Fight {
    BenchSaveFolder save{"enemy-bench"};
    engine::Engine engine;
    std::vector<EnemyController*> enemies;

    Fight() {
        // The shipped enemy templates and skeletons, with the save's data folder.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BuiltInResources::Register(engine.resources());
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
        GamePrefabManager* prefabs = GamePrefabManager::getInstance();
        for (int i = 0; i < kEnemies; ++i) {
            const EnemyNameCode kind = i % 2 == 0 ? EnemyNameCode::orc1 : EnemyNameCode::slime1;
            const auto prefab = prefabs->GetPrefabEnemy(kind);
            engine::GameObject* object =
                engine.pools().spawn(*prefab, {static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
            auto* enemy = object->getComponent<EnemyController>();
            enemy->SetCalcStat(1e12, 10, 1.5f);
            enemy->ResetData();
            enemy->DoAppear(0);
            enemy->DoActive();
            if (i % 2 == 1) enemy->StartAttack();
            enemies.push_back(enemy);
        }
        engine.step(kStep);
    }
};

void BM_FixedStepOf200Enemies(benchmark::State& state) {
    Fight fight;
    for (auto _ : state)
        fight.engine.step(kStep);
}
BENCHMARK(BM_FixedStepOf200Enemies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_200AcceptedHits(benchmark::State& state) {
    Fight fight;
    InGameManager* manager = InGameManager::getInstance();
    int rounds = 0;
    for (auto _ : state) {
        for (EnemyController* enemy : fight.enemies) {
            DamModel dm;
            dm.m_Dam = 1;
            dm.m_InstanceID = manager->GenDamInstanceID();
            benchmark::DoNotOptimize(enemy->DoHitted(dm));
        }
        // A fight's enemies live a few hundred hits; their histories are emptied off the clock.
        if (++rounds % 50 == 0) {
            state.PauseTiming();
            for (EnemyController* enemy : fight.enemies)
                enemy->m_DamHistory.ResetData();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_200AcceptedHits)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
