// The local time corrected by the game server's clock. The server client installs the answer at start-up
// (the device's local time plus the server's offset once it is known, else the device's local time); while
// the slot is empty the time is the device's local time.
#pragma once

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/UpCall.h"

namespace ServerClock {

inline constinit UpCall<engine::DateTime()> Answer;

inline engine::DateTime Now() {
    return Answer ? Answer.callOr(engine::DateTime()) : engine::Clock::Now();
}

}  // namespace ServerClock
