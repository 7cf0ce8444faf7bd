// Cost of one frame of timed-event nodes: 1,000 operating nodes with 10 events each, moving and turning
// (target: under 1 ms median in the release build).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/Node.h"

namespace {

using ActionSystem::Actions;
using ActionSystem::Node;

// Ten lasting events of mixed kinds and periods: some fire every frame, most wait.
void scheduleTen(Node& node, int64_t& counter, int32_t seed) {
    const float phase = static_cast<float>(seed % 7) * 0.01f;
    node.schedule(Actions::repeatForever([&counter] { ++counter; }, 0.0f, 0.0f));
    node.schedule(Actions::repeatForever([](Node& n) { n.palstance = -n.palstance; }, 0.5f, phase));
    node.schedule(Actions::repeatForever([&counter] { ++counter; }, 0.1f, phase));
    node.schedule(Actions::repeatForever([&counter] { ++counter; }, 0.25f, 0.0f));
    node.schedule(Actions::repeatUntil([&counter] { ++counter; }, 0.2f, [] { return false; }, phase));
    node.schedule(Actions::callFuncIf([&counter] { ++counter; }, [] { return true; }, 0.3f, 0, phase));
    node.schedule(Actions::callFunc([&counter] { ++counter; }, 1e6f, 1, 0.0f));
    node.schedule(Actions::callFunc([&counter] { ++counter; }, 2.0f, 0, phase));
    node.schedule(Actions::repeatForever(
        [](Node& n) {
            n.addVelocity({0.0f, 0.01f, 0.0f}, 0.0f);
        },
        1.0f, phase));
    node.schedule(Actions::repeatForever(
        {Actions::callFunc([&counter] { ++counter; }, 0.4f, 1, 0.0f), Actions::delay(0.6f)}));
}

void BM_SchedulerFrameOfOperatingNodes(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int32_t>(state.range(0));
    int64_t counter = 0;
    for (int32_t i = 0; i < count; ++i) {
        Node* node = engine::GameObject::create("Node")->addComponent<Node>();
        node->setAwake(true);
        node->setVelocity(engine::Vec3{1.0f, 0.5f, 0.0f}, 0.0f);
        node->setPalstance(1.0f);
        scheduleTen(*node, counter, i);
    }
    engine.runFrames(120);  // starts, and the repeated sequences settle into their cycles
    for (auto _ : state)
        engine.step(1.0 / 60.0);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SchedulerFrameOfOperatingNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
