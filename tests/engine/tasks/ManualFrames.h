// Drives one scheduler by hand, real time and game time together, for tests without an engine loop.
#pragma once

#include <cstdint>

#include "engine/tasks/Scheduler.h"

namespace enginetest {

struct ManualFrames {
    engine::Scheduler scheduler{1};
    engine::Scheduler::Scope scope{scheduler};
    double now = 0.0;
    uint64_t frame = 0;

    // One frame dt seconds after the last.
    void step(double dt) {
        now += dt;
        ++frame;
        scheduler.beginFrame(now, now, frame);
        scheduler.runFrame(now, now, frame);
        scheduler.runEndOfFrame();
    }
};

}  // namespace enginetest
