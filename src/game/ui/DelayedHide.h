// A popup's hide that completes a little real time after it is asked for (while its hide animation plays),
// unless it is cancelled first: by a new show, or by a removal that completes the hide at once.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tasks/Scheduler.h"

class DelayedHide {
public:
    // Runs `finish` once, `seconds` of real time from now, while `owner` lives. A request while one is
    // pending is ignored.
    void Request(const engine::Component& owner, double seconds, std::function<void()> finish);
    bool Pending() const { return id_.valid(); }
    // The pending completion, if any, never runs.
    void Cancel();

private:
    engine::DelayedCallId id_;
};
