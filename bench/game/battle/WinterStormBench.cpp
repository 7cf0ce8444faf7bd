// Cost of the winter storm's work in one frame while its sweep goes through 200 living enemies: the tick
// countdown and the next hit of the sweep (each tick starts a new sweep of all 200), with damage numbers
// off (target: median under 20 us in a release build).
#include <benchmark/benchmark.h>

#include <memory>

#include "EnemyGridFight.h"
#include "engine/core/GameObject.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/Skill_winter_verflow.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"

namespace {

constexpr float kFrame = 0.02f;

struct Storm : EnemyGridFight {
    Skill_winter_verflow* storm = nullptr;

    Storm() : EnemyGridFight("winter-storm-bench") {
        auto* battle = engine::GameObject::create("BattleController")->addComponent<BattleController>();
        SpawnEnemies();
        for (EnemyController* enemy : enemies)
            battle->listAliveEnemy.emplace_back(enemy);
        SpawnHero();
        battle->hero = hero;
        engine.step(kFrame);

        auto model = std::make_shared<SkillModel>();
        model->m_NameCode = SkillNameCode::winter_verflow;
        model->m_Duration = 6;
        model->list_value = {100};
        const auto skill = SkillUtils::GetSkillByNamecode("winter_verflow", model);
        storm = dynamic_cast<Skill_winter_verflow*>(skill->Spawn(nullptr, hero, 0));
        storm->StartSkill();
        // The engine is not stepped from here on: the frames measured are the storm's own work.
    }
};

void BM_WinterStormFrameOver200Enemies(benchmark::State& state) {
    Storm fight;
    int64_t frames = 0;
    for (auto _ : state) {
        fight.storm->OnFrame(kFrame);
        // The enemies' hit histories are emptied off the clock, as a fight's enemies live a few hundred hits.
        if (++frames % 2000 == 0) {
            state.PauseTiming();
            fight.ForgetHits();
            state.ResumeTiming();
        }
    }
    state.counters["sweeping"] = fight.storm->Sweeping() ? 1 : 0;
}
BENCHMARK(BM_WinterStormFrameOver200Enemies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
