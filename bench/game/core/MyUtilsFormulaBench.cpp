// Configured formulas: compiling a text (once per run per text) against evaluating a compiled one (per
// enemy and per stat each frame); an evaluation should cost well under a microsecond.
#include <benchmark/benchmark.h>

#include "game/core/MyUtilsFormula.h"

namespace {

constexpr const char* kStatText = "base_stat*1.07^(level-1)*(1+(evolve-1)*0.09)";

void BM_CompileStatFormula(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MyUtils::ParseFunc(kStatText, {"base_stat", "level", "evolve"}));
}
BENCHMARK(BM_CompileStatFormula);

void BM_EvaluateStatFormula(benchmark::State& state) {
    const MyUtils::Formula formula = MyUtils::ParseFunc(kStatText, {"base_stat", "level", "evolve"});
    double level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize((*formula)({120.0, level, 3.0}));
        level = level < 100 ? level + 1 : 1;
    }
}
BENCHMARK(BM_EvaluateStatFormula);

void BM_CachedPetFormulaLookup(benchmark::State& state) {
    MyUtils::ResetFormulaCaches();
    for (auto _ : state)
        benchmark::DoNotOptimize(MyUtils::ParsePetFunc("atk*(1+level*0.05)", {"atk", "level"}));
    MyUtils::ResetFormulaCaches();
}
BENCHMARK(BM_CachedPetFormulaLookup);

}  // namespace
