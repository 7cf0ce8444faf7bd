// The game-event logger's cost on the calling thread: an event with ten parameters of the usual kinds is
// copied, gets the chapter, is handed to the analytics worker and passes the conversion check. The worker
// sends on its own thread; the target is a median under 5 microseconds per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/tasks/Scheduler.h"
#include "game/account/OfflineMgr.h"
#include "game/services/TkGameLog.h"

namespace {

void BM_LogEventTenParameters(benchmark::State& state) {
    engine::Scheduler scheduler{1};
    engine::Scheduler::Scope scope{scheduler};
    BenchSaveFolder save("game-log");
    OfflineMgr::InitData("bench-player");
    const AnalyticsValues data{{"world", 3},
                               {"level", 2},
                               {"chapter", 5},
                               {"room", "room_3_2_5"},
                               {"hero", "hero_knight"},
                               {"gold", int64_t{125000}},
                               {"time", 93.5f},
                               {"ratio", 0.75},
                               {"revived", false},
                               {"price", AnalyticsValue::FromText("4.99")}};
    uint32_t logged = 0;
    for (auto _ : state) {
        TkGameLog::LogEvent("run_process", data);
        // Keeps the queue short, as in play; not timed.
        if (++logged % 256 == 0) {
            state.PauseTiming();
            TkGameLog::WaitUntilSent(10);
            state.ResumeTiming();
        }
    }
    TkGameLog::Shutdown();
}
BENCHMARK(BM_LogEventTenParameters)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
