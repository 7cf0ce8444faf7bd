// Cost of one engine frame without drawing while 300 damage numbers rise and fade and 200 health bars catch
// up (target: median under 0.3 ms in a release build).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/TextDMGEffect.h"

namespace {

constexpr int kTexts = 300;
constexpr int kBars = 200;
constexpr double kFrame = 1.0 / 60.0;
// Frames of one catch-up (0.2 s): every show and catch-up is started again after it, off the clock.
constexpr int kRestartEvery = 12;

void BM_FrameWithDamageNumbersAndBars(benchmark::State& state) {
    engine::Engine engine;
    TextDMGEffect::RegisterTemplate(engine.resources());
    const auto prefab = engine.resources().loadTemplate(TextDMGEffect::kTemplatePath);
    std::vector<TextDMGEffect*> texts;
    for (int i = 0; i < kTexts; ++i)
        texts.push_back(TextDMGEffect::Spawn(prefab,
                                             {static_cast<float>(i % 20), static_cast<float>(i / 20), 0},
                                             -(i + 1) * 13.0, i % 3 == 0, false, i % 7 == 0));
    std::vector<BloodBar*> bars;
    for (int i = 0; i < kBars; ++i)
        bars.push_back(BloodBar::Create(engine::GameObject::create("Character"),
                                        {static_cast<float>(i % 20), static_cast<float>(i / 20), 0}));
    engine.step(kFrame);
    const auto restart = [&] {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] != nullptr)
                texts[i]->Show(-(static_cast<double>(i) + 1) * 13.0, false, false, false);
        for (BloodBar* bar : bars) {
            bar->SetValue(1, false);
            bar->SetValue(0.4, true);
        }
    };
    restart();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kRestartEvery == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        engine.step(kFrame);
    }
}
BENCHMARK(BM_FrameWithDamageNumbersAndBars)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
