// The routines of one owner (a component): started at once, stopped together on disable or destroy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {

// 0 = no routine.
using RoutineId = uint64_t;

class RoutineSet {
public:
    RoutineSet() = default;
    // Stops every routine still running.
    ~RoutineSet();
    RoutineSet(RoutineSet&& other) noexcept = default;
    RoutineSet& operator=(RoutineSet&& other) noexcept;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;

    // Runs the first step at once (until the first suspension) on Scheduler::current().
    // Returns 0 for an empty task; a routine that finishes in its first step is no longer running.
    RoutineId start(Task<void> routine);
    // A stopped routine is destroyed where it is suspended and never resumed. A routine that stops itself
    // is destroyed at its next suspension. Returns false when the routine had finished or was stopped.
    bool stop(RoutineId id);
    void stopAll();
    size_t running() const;
    bool isRunning(RoutineId id) const;

private:
    static bool alive(const detail::RootState& root) { return !root.finished && !root.stopRequested; }
    void prune();

    std::vector<std::shared_ptr<detail::RootState>> routines_;
};

}  // namespace engine
