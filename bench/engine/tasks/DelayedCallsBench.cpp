// Cost of one scheduler frame while 5,000 delayed calls wait, with none or a few of them due.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/tasks/Scheduler.h"

namespace {

constexpr int kPending = 5000;
constexpr double kFrame = 1.0 / 60.0;

// 5,000 calls spread over 100 to 200 s, so none falls due while the benchmark runs.
void BM_RunFrameWith5000PendingCalls(benchmark::State& state) {
    engine::Scheduler scheduler(1);
    int fired = 0;
    for (int i = 0; i < kPending; ++i) {
        const engine::TimeKind kind = i % 2 == 0 ? engine::TimeKind::Game : engine::TimeKind::Real;
        scheduler.callDelayed(100.0 + i * 0.02, kind, [&fired] { ++fired; });
    }
    uint64_t frame = 0;
    double now = 0.0;
    scheduler.runFrame(now, now, frame);  // moves the new calls into the heaps
    for (auto _ : state) {
        ++frame;
        now += 1e-9;  // time moves, but not up to any call
        scheduler.runFrame(now, now, frame);
    }
    if (fired != 0 || scheduler.pendingDelayedCalls() != kPending) state.SkipWithError("a call fell due");
}
BENCHMARK(BM_RunFrameWith5000PendingCalls);

// The same backlog at 60 frames per second, with calls falling due and being rescheduled each frame.
void BM_RunFrameWith5000PendingCallsSomeDue(benchmark::State& state) {
    engine::Scheduler scheduler(1);
    double now = 0.0;
    uint64_t frame = 0;
    struct Reschedule {
        engine::Scheduler* scheduler;
        void operator()() const {
            scheduler->callDelayed(5.0, engine::TimeKind::Game, Reschedule{scheduler});
        }
    };
    for (int i = 0; i < kPending; ++i) {
        scheduler.callDelayed(i * 0.001, engine::TimeKind::Game, Reschedule{&scheduler});
    }
    for (auto _ : state) {
        ++frame;
        now += kFrame;
        scheduler.runFrame(now, now, frame);
    }
    if (scheduler.pendingDelayedCalls() != kPending) state.SkipWithError("a call was lost");
}
BENCHMARK(BM_RunFrameWith5000PendingCallsSomeDue);

}  // namespace
