// Fixed-step waits: a condition on the running engine's count of fixed steps.
#include "engine/tasks/FixedStepDelay.h"

#include <cmath>

#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Sums of fixed steps carry rounding error (ten steps of 0.02 s are not exactly 0.2 s), and a duration
// given as a float is a little off its decimal value: a step within a microsecond of the end completes it.
constexpr double kStepSlackSeconds = 1e-6;
// 2^62 steps: far past any run, and room left to add the steps already run.
constexpr double kNeverSteps = 4611686018427387904.0;

}  // namespace

int64_t fixedStepsRun() {
    const Engine* engine = Engine::current();
    return engine != nullptr ? engine->clock().fixedStepCount : 0;
}

int64_t fixedStepsFor(double seconds) {
    const Engine* engine = Engine::current();
    const double step = engine != nullptr ? engine->clock().fixedDeltaTime : 0.02;
    if (!(seconds > kStepSlackSeconds)) return 1;
    const double steps = std::ceil((seconds - kStepSlackSeconds) / step);
    // An endless wait (infinity, or more steps than a run can hold) is one no run reaches.
    if (!(steps < kNeverSteps)) return static_cast<int64_t>(kNeverSteps);
    return steps > 1.0 ? static_cast<int64_t>(steps) : 1;
}

detail::ConditionAwaiter fixedDelay(double seconds) {
    const int64_t due = fixedStepsRun() + fixedStepsFor(seconds);
    return detail::ConditionAwaiter([due] { return fixedStepsRun() >= due; });
}

}  // namespace engine
