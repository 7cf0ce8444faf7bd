// Names of the mini-events as their configuration rows spell them.
#pragma once

#include <string>

#include "game/database/records/MiniEventTables.h"

class MiniEventUtils {
public:
    // "mini_event_" + the member name in lower case ("mini_event_whackamole").
    static std::string GetMiniEventNameCode(MiniEventType type) {
        std::string name = "mini_event_" + EnumToString(type);
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return name;
    }
};
