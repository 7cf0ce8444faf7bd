// Cost of a post to a name's observers, and of subscribing and unsubscribing as screens open and close.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"

namespace {

void BM_NotificationPost(benchmark::State& state) {
    engine::NotificationCenter center;
    // Declared before the subscriptions, as the center is, because the observers hold a reference
    // to it: locals are destroyed in reverse order, so both outlive the subscriptions.
    int calls = 0;
    std::vector<engine::Subscription> subs;
    for (int64_t i = 0; i < state.range(0); ++i)
        subs.push_back(center.AddObserver("OnUpdateMoney", [&](const engine::Notification&) { ++calls; }));
    // Fifty other names with one observer each stay the same for every Arg, so the growth from 1
    // to 200 comes from the posted name's own observers.
    for (int i = 0; i < 50; ++i)
        subs.push_back(center.AddObserver("Other" + std::to_string(i), [](const engine::Notification&) {}));
    for (auto _ : state)
        center.PostNotification("OnUpdateMoney", nullptr, engine::NotificationData().set("uid", 7));
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_NotificationPost)->Arg(1)->Arg(20)->Arg(200);

void BM_NotificationSubscribeUnsubscribe(benchmark::State& state) {
    engine::NotificationCenter center;
    std::vector<engine::Subscription> others;
    for (int i = 0; i < 20; ++i)
        others.push_back(center.AddObserver("OnUpdateMoney", [](const engine::Notification&) {}));
    for (auto _ : state) {
        // Lives for one pass, so its destruction at the closing brace is timed together with the
        // AddObserver call.
        auto sub = center.AddObserver("OnUpdateMoney", [](const engine::Notification&) {});
        benchmark::DoNotOptimize(sub.token());
    }
}
BENCHMARK(BM_NotificationSubscribeUnsubscribe);

}  // namespace
