// Per-frame number labels: the cached small-number path and the letter-group path of NumberHelper, and the
// untuned AbbrevationUtils for comparison.
#include <benchmark/benchmark.h>

#include "game/core/AbbrevationUtils.h"
#include "game/core/NumberHelper.h"

namespace {

void BM_NumberHelperSmallNumber(benchmark::State& state) {
    // The counter wraps through `i % 1000`, so the inputs run 0 to 999 and then repeat: pass 1000
    // asks for 0 again.
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberHelper::ToStringScientific(static_cast<double>(i % 1000), 0, false));
        ++i;
    }
}
BENCHMARK(BM_NumberHelperSmallNumber);

void BM_NumberHelperLetterGroup(benchmark::State& state) {
    double value = 1234567.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberHelper::ToStringScientific(value, 0, true));
        // The sum grows on every pass, 1234567, 1235580, 1236593 and so on, so no two passes
        // format the same number.
        value += 1013.0;
    }
}
BENCHMARK(BM_NumberHelperLetterGroup);

void BM_NumberHelperTimer(benchmark::State& state) {
    float seconds = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberHelper::NumberToStringScientific(seconds));
        seconds += 0.016f;
    }
}
BENCHMARK(BM_NumberHelperTimer);

void BM_FrameRateLabel(benchmark::State& state) {
    // Both arguments are constant, so this times repeated requests for one and the same label.
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberHelper::FPSToStringScientific(57, 60));
}
BENCHMARK(BM_FrameRateLabel);

void BM_AbbreviateNumber(benchmark::State& state) {
    // Same start and step as the letter-group case, so both formatters are timed over the same
    // sequence of values.
    double value = 1234567.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AbbrevationUtils::AbbreviateNumber(value, 2, 4, 3));
        value += 1013.0;
    }
}
BENCHMARK(BM_AbbreviateNumber);

}  // namespace
