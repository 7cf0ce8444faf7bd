// Names of the mini-events as their configuration rows spell them.
#pragma once

#include <string>

#include "game/database/records/MiniEventTables.h"

class MiniEventUtils {
public:
    // MiniEventNameCode: "mini_event_" + the member name in lower case ("mini_event_whackamole").
    static std::string GetMiniEventNameCode(MiniEventType type) { return MiniEventNameCode(type); }
};
