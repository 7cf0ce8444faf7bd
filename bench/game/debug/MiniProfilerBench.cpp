// The frame-rate overlay's per-frame work while collecting: the measurement with its label refresh, at a
// reading in the warning band. A release build forces the test mode off, so there the measurement's own
// refresh only hides the overlay; the frame then refreshes the labels itself, as a shown overlay does.
// Reports the heap allocations per frame; the target allows none beyond the three label texts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/loop/Engine.h"
#include "engine/loop/TimeSmoothing.h"
#include "engine/resources/Resources.h"
#include "game/core/Constants.h"
#include "game/ui/MyMiniProfiler.h"

namespace {

void BM_MiniProfilerFrame(benchmark::State& state) {
    engine::Engine engine;
    Constants::TEST_MODE = true;  // the labels refresh only in test mode (forced off in release builds)
    MyMiniProfiler* overlay = MyMiniProfiler::getInstance();
    if (overlay == nullptr) {
        state.SkipWithError("no overlay");
        return;
    }
    // A steady 33 fps: every frame counts as a warning, so the warning label changes every frame.
    engine.runFrames(engine::FrameTimeAverage::kFrames, 1.0 / 33.0);
    overlay->StartCollectData();
    const uint64_t before = benchalloc::count();
    const bool labelsRefreshed = Constants::TEST_MODE;  // by UpdateFPS itself
    for (auto _ : state) {
        overlay->UpdateFPS();
        if (!labelsRefreshed) overlay->RefreshLabels();
    }
    const double perFrame =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = perFrame;
    state.counters["warning_count"] = overlay->m_CountWarningFPS;
    if (perFrame > 3.0) state.SkipWithError("the measurement allocates beyond its label texts");
    Constants::TEST_MODE = false;
}
BENCHMARK(BM_MiniProfilerFrame);

}  // namespace
