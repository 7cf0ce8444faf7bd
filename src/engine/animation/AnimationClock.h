// The frame time animation and effect components advance by: game time, or real time when they ignore the
// game's time scale. Read at double precision so steps land exactly on authored times.
#pragma once

namespace engine {

// Seconds of this frame from the running engine's clock; 0 when no engine runs.
double animationFrameDelta(bool unscaledTime);

}  // namespace engine
