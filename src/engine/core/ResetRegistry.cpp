// The registered resets of process-wide state.
#include "engine/core/ResetRegistry.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Keeps a process-wide list of named reset actions and runs them on request. addReset fills the
// list under a mutex, swapping the action in place when the name is already there;
// resetProcessState runs a copy ordered by stage and turns failures into log lines and a false
// result.
struct Entry {
    std::string name;
    ResetStage stage;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& registry() {
    // Built on first call, so static objects in other source files can register before this one is
    // initialised.
    static Registry r;
    return r;
}

}  // namespace

void addReset(std::string name, ResetStage stage, std::function<void()> reset) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it =
        std::find_if(r.entries.begin(), r.entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != r.entries.end()) {
        it->stage = stage;
        it->reset = std::move(reset);
        return;
    }
    r.entries.push_back({std::move(name), stage, std::move(reset)});
}

bool resetProcessState() {
    std::vector<Entry> entries;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        // Copied so the mutex is free while resets run; one that calls addReset would otherwise
        // block on it.
        entries = r.entries;
    }
    // A reset may add entries (a service made on first use); they take effect from the next call.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.stage < b.stage; });
    bool ok = true;
    for (const Entry& entry : entries) {
        try {
            entry.reset();
        } catch (const std::exception& e) {
            ok = false;
            log::error("Reset of {} failed: {}", entry.name, e.what());
        } catch (...) {
            ok = false;
            log::error("Reset of {} failed", entry.name);
        }
    }
    return ok;
}

}  // namespace engine
