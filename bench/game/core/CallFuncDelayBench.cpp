// Cost of the shared delayed calls: scheduling one owned call, and a frame in which 200 of them fall due
// (the busiest a screen change gets).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/core/CallFuncDelay.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Target : engine::Component {
    int hits = 0;
};

// A frame running 200 calls owned by a live target, each scheduled the frame before.
void BM_FrameWith200DueCalls(benchmark::State& state) {
    engine::Engine engine;
    auto* target = engine::GameObject::create("Target")->addComponent<Target>();
    const engine::AliveCheck alive = target->aliveCheck();
    engine.step(kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 200; ++i)
            CallFuncDelay::CallFunc(
                0.0f, i % 2 == 0, [target] { ++target->hits; }, alive);
        state.ResumeTiming();
        engine.step(kFrame);
    }
    if (target->hits != 200 * static_cast<int>(state.iterations())) state.SkipWithError("a call was lost");
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200DueCalls)->Unit(benchmark::kMicrosecond);

// Scheduling alone: the service lookup, the owner and failure wrappers, and the scheduler's insert.
void BM_ScheduleOneCall(benchmark::State& state) {
    engine::Engine engine;
    auto* target = engine::GameObject::create("Target")->addComponent<Target>();
    const engine::AliveCheck alive = target->aliveCheck();
    int64_t scheduled = 0;
    for (auto _ : state) {
        CallFuncDelay::CallFunc(
            1.0f, false, [target] { ++target->hits; }, alive);
        if (++scheduled % 10000 == 0) {
            state.PauseTiming();
            engine.runFrames(61, kFrame);  // let them run so the backlog stays small
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScheduleOneCall);

}  // namespace
