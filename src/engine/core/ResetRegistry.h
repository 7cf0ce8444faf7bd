// One list of the process-wide state (services, caches, stores, settings, singletons) and how to put each
// back to its starting state, so a test resets everything with one call instead of keeping its own list.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Resets run by stage, and within a stage in the order they were added: objects that hold services let go
// of them before the services close, and settings go back last.
enum class ResetStage {
    Instances = 0,  // singletons of managers and popups, pending writes
    Caches = 1,     // record caches and cached rows
    Services = 2,   // open connections and files
    Settings = 3,   // settings, preferences and flags
};

// Adds the reset of one piece of process-wide state. `name` is for messages. Adding the same name again
// replaces the earlier reset, so an owner may add itself on every first use.
void addReset(std::string name, ResetStage stage, std::function<void()> reset);

// Adds a reset when made; for namespace-scope registrations of state defined at namespace scope.
struct ResetEntry {
    ResetEntry(std::string name, ResetStage stage, std::function<void()> reset) {
        addReset(std::move(name), stage, std::move(reset));
    }
};

// Runs every reset, in stage order. A reset that throws is logged and the others still run;
// true when none threw.
bool resetProcessState();

}  // namespace engine
