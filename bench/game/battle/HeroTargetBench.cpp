// Cost of one hero target search among 200 enemies all within reach (target: median under 20 us in a
// release build).
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/player/GameSetting.h"
#include "game/resources/GamePrefabManager.h"
#include "game/templates/BuiltInResources.h"

namespace {

// Builds one fixed crowd around a hero, then times nothing but the closest-enemy query. Search
// does the setup in its constructor: folders, physics layers and built-in resources first, since
// the hero and the pooled enemies are created from them, then one engine step. The timed loop
// calls GetClosestInRadius over and over on that unchanged scene.
constexpr int kEnemies = 200;

struct Search {
    BenchSaveFolder save{"hero-target-bench"};
    engine::Engine engine;
    // Takes the engine by reference, so it must stay declared after it; destruction then runs the
    // other way round.
    engine::PhysicsWorld physics{engine};
    HeroController* hero = nullptr;

    Search() {
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BattlePhysicsLayers::Apply(physics.layers());
        BuiltInResources::Register(engine.resources());
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
        engine::GameObject* heroObject =
            engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/Knight/Knight");
        hero = heroObject->getComponent<HeroController>();
        const auto prefab = GamePrefabManager::getInstance()->GetPrefabEnemy(EnemyNameCode::orc1);
        // Spread over a disc of radius 3.5 around the hero, so every enemy stands within reach.
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = static_cast<float>(i) * 2.399963f;
            // The square root spreads the enemies evenly by area instead of crowding the centre.
            // For i = 0 the radius is 3.5 * sqrt(0.0025) = 0.175, and for i = 199 about 3.496, so
            // it stays below 3.5.
            const float r = 3.5f * std::sqrt((static_cast<float>(i) + 0.5f) / kEnemies);
            engine::GameObject* object =
                engine.pools().spawn(*prefab, {r * std::cos(angle), r * std::sin(angle), 0.0f});
            auto* enemy = object->getComponent<EnemyController>();
            enemy->SetCalcStat(1e12, 10, 0);
            enemy->ResetData();
            enemy->DoAppear(0);
            enemy->DoActive();
        }
        // Last engine step of the setup; the measured loop does not step.
        engine.step(0.02);
        physics.syncTransforms();
    }
};

void BM_HeroTargetSearchAmong200Enemies(benchmark::State& state) {
    Search search;
    for (auto _ : state)
        benchmark::DoNotOptimize(search.hero->GetClosestInRadius(HeroController::kAttackRadius));
}
BENCHMARK(BM_HeroTargetSearchAmong200Enemies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
