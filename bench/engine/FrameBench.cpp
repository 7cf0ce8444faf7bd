// Cost of one frame of the loop with many active components (target: under 1 ms for 10,000).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"

namespace {

struct EmptyUpdate : engine::Component {
    void update() override {}
};

struct NoSteps : engine::Component {};

template <class C>
void frameWith(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::create("Object")->addComponent<C>();
    engine.step(1.0 / 60.0);  // starts
    for (auto _ : state)
        engine.step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}

// Every component overrides update with an empty body: one virtual call each per frame.
void BM_FrameEmptyUpdates(benchmark::State& state) {
    frameWith<EmptyUpdate>(state);
}
BENCHMARK(BM_FrameEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Components that override no per-frame step are never visited.
void BM_FrameComponentsWithoutSteps(benchmark::State& state) {
    frameWith<NoSteps>(state);
}
BENCHMARK(BM_FrameComponentsWithoutSteps)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
