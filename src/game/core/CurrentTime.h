// Where the core utilities read the current time. Until the engine's clock service is in the build, the
// app (or a test) installs the source here; this is the one place to re-point at that service.
#pragma once

#include <functional>

#include "engine/time/DateTime.h"

namespace CurrentTime {

// Returns the current UTC time.
using Source = std::function<engine::DateTime()>;

// An empty source uninstalls the current one.
void SetSource(Source source);

// The current time as a UTC value. Throws std::logic_error when no source is installed: reading a clock
// that is not there is a wiring fault, not a time.
engine::DateTime UtcNow();

}  // namespace CurrentTime
