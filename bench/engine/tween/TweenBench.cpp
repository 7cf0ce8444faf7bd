// Cost of one tween update of a busy frame: 2,000 running float tweens, plain and with target checks.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 2000;
constexpr double kFrame = 1.0 / 60.0;

void BM_TweenUpdate2000Floats(benchmark::State& state) {
    engine::TweenManager tweens;
    // Sized once and never resized, since each tween's getter and setter keep a raw pointer to an
    // element and a reallocation would leave them dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        tweens
            .to([value] { return *value; }, [value](float v) { *value = v; }, 1.0f + static_cast<float>(i),
                2.0f)
            .setLoops(-1, engine::LoopType::Yoyo)
            .setEase(i % 2 == 0 ? engine::Ease::OutQuad : engine::Ease::InOutSine);
    }
    // One update before timing keeps first-update work out of the measured loop.
    tweens.update(kFrame, kFrame);
    for (auto _ : state) {
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // The tweens loop without end (-1), so the count should still equal kTweens; a lower figure
    // means the loop timed less work.
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_TweenUpdate2000Floats)->Unit(benchmark::kMicrosecond);

// Each tween bound to a target that is asked whether it lives, as object-bound tweens are.
void BM_TweenUpdate2000FloatsWithTargets(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<float> values(kTweens, 0.0f);
    // char and not bool, because std::vector<bool> packs its elements into bits and offers no
    // address for the check to keep. The flags stay 1, so each check answers that its target
    // lives.
    std::vector<char> alive(kTweens, 1);
    for (int i = 0; i < kTweens; ++i) {
        const size_t at = static_cast<size_t>(i);
        float* value = &values[at];
        const char* flag = &alive[at];
        tweens.to([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 2.0f)
            .setLoops(-1, engine::LoopType::Restart)
            .setTarget(value, [flag] { return *flag != 0; })
            .setIgnoreTimeScale(i % 2 == 0);
    }
    tweens.update(kFrame, kFrame);
    for (auto _ : state) {
        // Both time steps are equal, so even tweens, which ignore the time scale, advance as far
        // as odd ones.
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_TweenUpdate2000FloatsWithTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
