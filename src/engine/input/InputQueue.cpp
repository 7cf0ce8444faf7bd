// Thread-safe input queue.
#include "engine/input/InputQueue.h"

#include <utility>

namespace engine {

// Hands events from pushing threads to the frame loop under one mutex; draining swaps buffers,
// which keeps the lock short and reuses the caller's storage.
void InputQueue::push(InputEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

void InputQueue::drain(std::vector<InputEvent>& out) {
    out.clear();
    std::lock_guard lock(mutex_);
    out.swap(events_);
}

size_t InputQueue::size() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

}  // namespace engine
