// The queue between whoever reports input (the window backend, a test) and the frame loop, which drains it
// at the start of each frame. Any thread may push.
#pragma once

#include <mutex>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
public:
    void push(InputEvent event);
    // Moves every queued event, oldest first, into `out` (which is cleared first).
    void drain(std::vector<InputEvent>& out);
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::vector<InputEvent> events_;
};

}  // namespace engine
