// Cost of generating one sub-wave of 60 enemies (three groups of 20) from warm pools: group spawners,
// records, scaled stats, jittered placement and entrances (target: median under 0.2 ms in a release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemySubwaveController.h"
#include "game/battle/session/BattleController.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/resources/GamePrefabManager.h"
#include "game/templates/BuiltInResources.h"

namespace {

// Times how EnemySubwaveController turns a sub-wave description into spawned enemies. Scene
// registers the resources, saves one enemy record per kind and describes the groups, then
// generates and clears once before measuring. Each measured pass calls generate(), which collects
// the enemies through a callback, and clear() hands them back to the pools with the clock stopped.
// The two must alternate, since the spawned list is both the count to check and the list to
// return.
constexpr EnemyNameCode kKinds[] = {EnemyNameCode::orc1, EnemyNameCode::slime1, EnemyNameCode::orc2};
constexpr int32_t kPerGroup = 20;

struct Scene {
    BenchSaveFolder save{"subwave-bench"};
    engine::Engine engine;
    std::shared_ptr<EnemySubwaveModel> subwave = std::make_shared<EnemySubwaveModel>();
    std::vector<EnemyController*> spawned;
    BattleController* battle = nullptr;

    Scene() {
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BuiltInResources::Register(engine.resources());
        // The fight the enemies belong to, first in the scene as in a battle.
        battle = engine::GameObject::create("BattleController")->addComponent<BattleController>();
        RecordList<DBEnemy> rows;
        int32_t id = 0;
        // These codes name the same three kinds as kKinds, so the two lists have to change
        // together.
        for (const char* code : {"orc1", "slime1", "orc2"}) {
            auto row = std::make_shared<DBEnemy>();
            row->id = ++id;
            row->name_code = code;
            row->hp = 60;
            row->atk = 8;
            row->move_speed = 1.4f;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        for (EnemyNameCode kind : kKinds) {
            auto group = std::make_shared<EnemyGroupModel>();
            group->m_EnemyNamecode = kind;
            group->m_NumberEnemy = kPerGroup;
            group->m_DeltaTime = 0.25f;
            subwave->m_ListGroupData->push_back(group);
        }
        // Warm: the templates loaded, their pools filled, and one generation returned.
        generate();
        // Also empties the spawned list; otherwise the first measured pass would count 120 enemies
        // instead of 60.
        clear();
    }

    // Uses a new runner object for each pass and destroys it afterwards, so creating and
    // destroying it are part of the measured time. The runner works on a clone of the sub-wave,
    // which leaves the description in Scene for the next pass.
    void generate() {
        engine::GameObject* object = engine::GameObject::create("EnemySubwave");
        auto* runner = object->addComponent<EnemySubwaveController>();
        runner->battleController = battle;
        runner->m_EnemySpawnPos = {2.5f, 0.0f, 0.0f};
        runner->m_EnemySubwaveData = subwave->Clone();
        runner->Initialize();
        runner->m_HPScale = 2;
        runner->m_ATKScale = 3;
        // Captures this, so the Scene must stay in place while a runner can still call it.
        runner->m_OnSpawnEnemy = [this](EnemyController* enemy) { spawned.push_back(enemy); };
        benchmark::DoNotOptimize(runner->GenarateListEnemies());
        engine::destroy(object);
    }

    // Despawns through the pools instead of destroying, which is what keeps them warm for the next
    // generate(). The pointers are dropped right after, as the pools may hand the same objects out
    // again.
    void clear() {
        for (EnemyController* enemy : spawned)
            engine.pools().despawn(&enemy->gameObject());
        spawned.clear();
        engine.step(0.02);
    }
};

void BM_GenerateSubwaveOf60Enemies(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.generate();
        state.PauseTiming();
        // Expects 20 * 3 = 60 enemies; with another count the run is reported as an error, not as
        // a time for different work.
        if (scene.spawned.size() != kPerGroup * std::size(kKinds)) state.SkipWithError("not 60 enemies");
        scene.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateSubwaveOf60Enemies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
