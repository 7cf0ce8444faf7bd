// Fixed-step waits: their length in fixed steps whatever the frame time, the step slack of float durations,
// the next step for 0, and the hold at time scale 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/FixedStepDelay.h"

namespace engine {
namespace {

struct Waiter : Component {};

// The fixed-step count at which the routine resumed, -1 while it waits.
Task<void> waitFixed(double seconds, int64_t& resumedAt) {
    co_await fixedDelay(seconds);
    resumedAt = fixedStepsRun();
}

struct FramePattern {
    std::string name;
    std::vector<double> frames;  // repeated
};

std::vector<double> jittered() {
    std::mt19937 draws(7);
    std::uniform_real_distribution<double> frame(1.0 / 90.0, 1.0 / 25.0);
    std::vector<double> frames;
    for (int i = 0; i < 64; ++i)
        frames.push_back(frame(draws));
    return frames;
}

TEST(FixedStepDelay, ResumesInTheFrameWhoseFixedStepsCompleteItAtAnyFrameTime) {
    const FramePattern patterns[] = {
        {"1/50", {1.0 / 50.0}}, {"1/60", {1.0 / 60.0}},   {"1/45", {1.0 / 45.0}},
        {"1/30", {1.0 / 30.0}}, {"jittered", jittered()},
    };
    for (const FramePattern& pattern : patterns) {
        Engine engine;
        auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
        engine.step(pattern.frames[0]);
        const int64_t begun = fixedStepsRun();
        int64_t resumedAt = -1;
        owner->startRoutine(waitFixed(0.1, resumedAt));
        size_t next = 1;
        while (resumedAt < 0 && fixedStepsRun() < begun + 20) {
            const int64_t before = fixedStepsRun();
            engine.step(pattern.frames[next++ % pattern.frames.size()]);
            // Not before the fifth step has run, and in the frame that ran it.
            if (resumedAt < 0) {
                EXPECT_LT(fixedStepsRun(), begun + 5) << pattern.name;
            } else {
                EXPECT_LT(before, begun + 5) << pattern.name;
            }
        }
        EXPECT_GE(resumedAt, begun + 5) << pattern.name;
    }
}

TEST(FixedStepDelay, StepCountsOfDurations) {
    Engine engine;
    struct Case {
        double seconds;
        int64_t steps;
    } const cases[] = {
        {0.0, 1},   {-1.0, 1}, {0.02, 1},
        {0.021, 2}, {0.2, 10}, {static_cast<double>(0.2f), 10},
        {0.5, 25},  {1.8, 90}, {static_cast<double>(1.2f), 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedStepsFor(c.seconds), c.steps) << c.seconds;
    EXPECT_EQ(fixedStepsFor(std::nan("")), 1);
    EXPECT_EQ(fixedStepsFor(std::numeric_limits<double>::infinity()), int64_t{1} << 62);
    EXPECT_EQ(fixedStepsFor(1e300), int64_t{1} << 62);
}

TEST(FixedStepDelay, HoldsWhileTimeScaleIsZero) {
    Engine engine;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    int64_t resumedAt = -1;
    owner->startRoutine(waitFixed(0.0, resumedAt));
    engine.clock().timeScale = 0.0f;
    engine.runFrames(10, 1.0 / 60.0);
    EXPECT_EQ(resumedAt, -1);
    engine.clock().timeScale = 1.0f;
    engine.runFrames(2, 1.0 / 50.0);
    EXPECT_EQ(resumedAt, 1) << "0 is the next fixed step";
}

}  // namespace
}  // namespace engine
