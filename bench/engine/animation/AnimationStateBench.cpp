// Cost of one frame of skeletal animation states: figures looping a run with footstep events while a
// one-shot attack replays on a second track as soon as it completes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationState.h"

namespace {

std::shared_ptr<const engine::SkeletonData> figureData() {
    engine::SkeletonData data = engine::SkeletonData::makeDefault("Bench");
    data.animations.push_back(
        {"run", 0.6667, {{"Foot_step", 0.1667, 0, 0.0f, {}}, {"Foot_step", 0.5, 0, 0.0f, {}}}});
    data.animations.push_back({"attack", 0.4, {{"fire", 0.1, 0, 0.0f, {}}}});
    return std::make_shared<const engine::SkeletonData>(std::move(data));
}

void BM_AnimationStateFrame(benchmark::State& state) {
    const auto data = figureData();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<engine::AnimationState>> figures;
    int64_t events = 0;
    for (size_t i = 0; i < count; ++i) {
        auto figure = std::make_unique<engine::AnimationState>(data);
        engine::AnimationState* raw = figure.get();
        raw->setAnimation(0, "run", true);
        raw->setAnimation(1, "attack", false);
        raw->onEvent([&events](engine::TrackEntry, const engine::AnimationEvent&) { ++events; });
        raw->onComplete([raw](engine::TrackEntry entry) {
            if (entry.trackIndex() == 1) raw->setAnimation(1, "attack", false);
        });
        // Spread the figures over the run so their events fall on different frames.
        raw->update(static_cast<double>(i % 40) / 60.0);
        figures.push_back(std::move(figure));
    }
    for (auto _ : state)
        for (auto& figure : figures)
            figure->update(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_AnimationStateFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
