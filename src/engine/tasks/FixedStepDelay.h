// A game-time wait counted in fixed steps: what decides a fight waits on it, so how long it lasts does not
// depend on the frame rate.
#pragma once

#include <cstdint>

#include "engine/tasks/Awaitables.h"

namespace engine {

// Fixed steps the running engine has run so far; 0 without an engine.
int64_t fixedStepsRun();
// Fixed steps that make up `seconds` of game time at the running engine's step: the first count that
// reaches it within a microsecond, at least one (also for 0, negative or NaN).
int64_t fixedStepsFor(double seconds);

// Resumes in the routine pass of the frame whose fixed steps complete `seconds` of game time since the wait
// began; 0 = the next fixed step. At time scale 0 no fixed step runs, so the wait holds while the game is
// paused, and without a running engine it never resumes.
detail::ConditionAwaiter fixedDelay(double seconds);

}  // namespace engine
