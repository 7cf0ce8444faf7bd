// Where the configured season event stands in time, whether its buttons and offers show, and the top level
// of its spin items.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"
#include "game/core/SingletonObject.h"
#include "game/core/UpCall.h"

enum class SeasonEventStatus : int32_t { ComingSoon = 0, Available = 1, End = 2 };

namespace SeasonEventCalls {

// The last fetched server time that the event's status is read against. The start-up layer installs it;
// while the slot is empty the device's local time answers.
inline constinit UpCall<engine::DateTime()> ServerTime;

}  // namespace SeasonEventCalls

class SeasonEventManager : public SingletonObject<SeasonEventManager> {
public:
    // The live instance, else a new persistent object "SeasonEventManager". Needs an engine world.
    static SeasonEventManager* getInstance() {
        return SingletonObject<SeasonEventManager>::getInstance("SeasonEventManager");
    }

    // The status by the last fetched server time: before the start ComingSoon, after the end End, Available
    // from the start to the end instants, both included. No event (no row, or a row whose start or end does
    // not read) is ComingSoon. Reads the player's record first, which starts it afresh for a new event code.
    // Sets _OnSeasonEvent.
    static SeasonEventStatus CheckSeasonEvent();
    static bool CheckSeasonEventAvailable() { return CheckSeasonEvent() == SeasonEventStatus::Available; }
    // An event is configured, the server time lies from its show date to its end date (both included) and
    // the feature can unlock.
    static bool CanShowSeasonEventButton();
    // The time the status is read against.
    static engine::DateTime GetServerTime();

    // Raises m_MaxLevelSpinItem to the highest level of the spin item rows.
    void LoadSeasonEventData();
    void Normalize() {}

    // The status of the last check was Available.
    static inline bool _OnSeasonEvent = false;
    int32_t m_MaxLevelSpinItem = 1;
};
