// A headless stand-in for the frame loop: drives one scheduler with exact binary time steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/Scheduler.h"

namespace engine::testing {

struct FrameDriver {
    explicit FrameDriver(size_t workerThreads = 2) : scheduler(workerThreads), scope(scheduler) {}

    // One frame: begin, `update` (game code), the scheduler pass, end of frame.
    void step(double dt = 0.125, const std::function<void()>& update = {}) {
        ++frame;
        realTime += dt;
        gameTime += dt * timeScale;
        scheduler.beginFrame(gameTime, realTime, frame);
        if (update) update();
        scheduler.runFrame(gameTime, realTime, frame);
        scheduler.runEndOfFrame();
    }
    void steps(int count, double dt = 0.125) {
        for (int i = 0; i < count; ++i)
            step(dt);
    }

    Scheduler scheduler;
    Scheduler::Scope scope;
    double timeScale = 1.0;
    double gameTime = 0.0;
    double realTime = 0.0;
    uint64_t frame = 0;
};

// Where and when each step of a test ran.
struct Trace {
    struct Mark {
        std::string label;
        uint64_t frame;
        std::thread::id thread;
    };

    explicit Trace(const FrameDriver& d) : driver(d) {}
    void mark(std::string label) {
        marks.push_back({std::move(label), driver.frame, std::this_thread::get_id()});
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const Mark& m : marks)
            out.push_back(m.label);
        return out;
    }

    const FrameDriver& driver;
    std::vector<Mark> marks;
};

// Counts destructions, so a test sees that a suspended frame was freed.
struct FrameGuard {
    explicit FrameGuard(int& counter) : destroyed(counter) {}
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { ++destroyed; }
    int& destroyed;
};

}  // namespace engine::testing
