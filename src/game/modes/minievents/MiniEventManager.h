// The token refill service of the mini-events: one loop per event, on one-second ticks of real time, that
// runs a refill step while the event is below its cap and its day's fill limit and then ends by itself.
#pragma once

#include <map>

#include "game/core/SingletonObject.h"
#include "game/database/records/MiniEventTables.h"

class MiniEventManager : public SingletonObject<MiniEventManager> {
public:
    static constexpr const char* kObjectName = "MiniEventManager";
    static constexpr float kTickSeconds = 1.0f;

    // The live instance, or a new one on an object of its own kept across scene loads.
    static MiniEventManager* getInstance() { return SingletonObject::getInstance(kObjectName); }

    // Which events have a loop running.
    std::map<MiniEventType, bool> IsReloadingMiniEventToken;

    // StartRefillMiniEventTokenIfPossible for Monopoly, then WhackAMole.
    void StartRefillAllMiniEventToken();
    // Starts the event's loop when the event is open and no loop of it runs; the first step runs at once.
    void StartRefillMiniEventTokenIfPossible(MiniEventType type);
    // False while a loop of the event runs; otherwise true (the event is then listed as not running).
    bool CanStartRefillMiniEventToken(MiniEventType type);
    // Game data and the event's state present, tokens below the cap and the day's fill below its limit.
    static bool CanContinueRefillingMiniEventToken(MiniEventType type);
    // One tick: ends the loop when it cannot continue; otherwise one refill step and the next tick a
    // second of real time later.
    void UpdateRefillMiniEventToken(MiniEventType type);
};
