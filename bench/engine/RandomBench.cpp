// Cost of the draws a fight makes each frame: whole-number and real ranges, and unit-circle points.
#include <benchmark/benchmark.h>

#include "engine/random/Random.h"

namespace {

void BM_RandomWholeRange(benchmark::State& state) {
    // Built once outside the loop, so the timing covers the draws alone.
    engine::Random random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.Range(0, 1000));
}
BENCHMARK(BM_RandomWholeRange);

void BM_RandomRealRange(benchmark::State& state) {
    engine::Random random(2);
    // Float arguments pick the real-number range, where the int arguments above pick the
    // whole-number one.
    for (auto _ : state)
        benchmark::DoNotOptimize(random.Range(-1.5f, 2.5f));
}
BENCHMARK(BM_RandomRealRange);

void BM_RandomInsideUnitCircle(benchmark::State& state) {
    engine::Random random(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.InsideUnitCircle());
}
BENCHMARK(BM_RandomInsideUnitCircle);

void BM_RandomServiceStreamLookup(benchmark::State& state) {
    engine::RandomService service(4);
    // gameplay() is called on every pass, so the time holds both getting the stream and one draw;
    // BM_RandomWholeRange gives the draw on a generator already at hand.
    for (auto _ : state)
        benchmark::DoNotOptimize(service.gameplay().Range(0, 10));
}
BENCHMARK(BM_RandomServiceStreamLookup);

}  // namespace
