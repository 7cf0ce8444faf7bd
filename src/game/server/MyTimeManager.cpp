// The server-corrected clock over the engine clock.
#include "game/server/MyTimeManager.h"

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"

std::pair<bool, engine::DateTime> MyTimeManager::GetTimeNow() {
    const bool synced = false;
    engine::DateTime now = engine::Clock::Now();
    SimpleLog::Log("Time: server time " + SimpleLog::Text(synced) + " - " + now.ToIsoText());
    return {synced, now};
}
