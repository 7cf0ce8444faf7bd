// Cost of the invariant number texts: exact-decimal fixed and general formats, shortest digits, parsing.
#include <benchmark/benchmark.h>

#include "engine/text/NumberFormat.h"

namespace {

void BM_FormatFixedTwoDecimals(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::formatFixed(value, 2));
        value += 0.37;
    }
}
BENCHMARK(BM_FormatFixedTwoDecimals);

// A value with a long exact expansion (about 1070 fractional digits) is the worst case of the fixed path.
void BM_FormatFixedTinyValue(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::formatFixed(4.9406564584124654e-324, 2));
}
BENCHMARK(BM_FormatFixedTinyValue);

void BM_FormatGeneralFloat(benchmark::State& state) {
    float value = 0.125f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::formatGeneral(value));
        value += 0.01f;
    }
}
BENCHMARK(BM_FormatGeneralFloat);

void BM_FormatShortestDouble(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::formatShortest(value, true));
        value += 0.3;
    }
}
BENCHMARK(BM_FormatShortestDouble);

void BM_ParseDouble(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::parseDouble(" 2.5e3 "));
}
BENCHMARK(BM_ParseDouble);

}  // namespace
