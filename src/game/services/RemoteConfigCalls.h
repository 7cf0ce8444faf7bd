// What the remote configuration asks of the game-server client above it. The client installs its answers at
// start-up; while a slot is empty the call does nothing and answers the value given below.
#pragma once

#include <string>

#include "game/core/UpCall.h"

namespace RemoteConfigCalls {

// The configuration set the fetched values chose: the client takes it for its requests and starts logging
// request timings.
inline constinit UpCall<void(const std::string& configSetName)> ConfigSetChosen;
// The fetched values are applied: the client reads its request time-outs from them.
inline constinit UpCall<void()> TimeOutsFetched;
// Seconds since the game opened, in hundredths (0).
inline constinit UpCall<double()> SecondsSinceOpen;

}  // namespace RemoteConfigCalls
