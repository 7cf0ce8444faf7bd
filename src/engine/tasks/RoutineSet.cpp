// The routines of one owner, kept as roots on the current scheduler.
#include "engine/tasks/RoutineSet.h"

#include <algorithm>
#include <utility>

namespace engine {

RoutineSet::~RoutineSet() {
    stopAll();
}

RoutineSet& RoutineSet::operator=(RoutineSet&& other) noexcept {
    if (this != &other) {
        stopAll();
        routines_ = std::move(other.routines_);
    }
    return *this;
}

RoutineId RoutineSet::start(Task<void> routine) {
    prune();
    auto root = Scheduler::current().startRoot(std::move(routine), {}, "Routine");
    if (!root) return 0;
    if (!root->finished) routines_.push_back(root);
    return root->id;
}

bool RoutineSet::stop(RoutineId id) {
    for (auto& root : routines_) {
        if (root->id != id) continue;
        if (!alive(*root)) return false;
        root->scheduler->destroyRoot(*root);
        return true;
    }
    return false;
}

void RoutineSet::stopAll() {
    // Destroying one routine may run destructors that start or stop others: work on a snapshot.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& root : routines) {
        if (alive(*root)) root->scheduler->destroyRoot(*root);
        // One that stopped itself mid-step is destroyed at its next suspension; keep counting it till then.
        if (!root->finished) routines_.push_back(root);
    }
}

size_t RoutineSet::running() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& root) { return alive(*root); }));
}

bool RoutineSet::isRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [id](const auto& root) { return root->id == id && alive(*root); });
}

void RoutineSet::prune() {
    std::erase_if(routines_, [](const auto& root) { return root->finished; });
}

}  // namespace engine
