// Cost of one skill area hit (radius 1, a 30-entry collider buffer) among 200 enemies standing on a grid
// one unit apart, each struck enemy taking its own damage roll with damage numbers off (target: median
// under 30 us in a release build).
#include <benchmark/benchmark.h>

#include "EnemyGridFight.h"
#include "game/battle/skills/SkillHit.h"

namespace {

constexpr double kStep = 0.02;

struct Fight : EnemyGridFight {
    Fight() : EnemyGridFight("skill-hit-bench") {
        SpawnEnemies();
        SpawnHero();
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
            fight.ForgetHits();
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
