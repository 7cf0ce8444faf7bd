// Cost of the calendar conversions that time-frame keys and database rows use.
#include <benchmark/benchmark.h>

#include "engine/time/DateTime.h"

namespace {

void BM_DateTimeComponents(benchmark::State& state) {
    engine::DateTime t(2024, 3, 5, 14, 7, 9, 750);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.Year() + t.Month() + t.Day());
        t = t.AddSeconds(1.5);
    }
}
BENCHMARK(BM_DateTimeComponents);

void BM_DateTimeIsoText(benchmark::State& state) {
    engine::DateTime t(2024, 3, 5, 14, 7, 9, 750, engine::DateTimeKind::Utc);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.ToIsoText());
}
BENCHMARK(BM_DateTimeIsoText);

}  // namespace
