// Name codes of the mini-events.
#include "game/modes/MiniEventUtils.h"

std::string MiniEventUtils::GetMiniEventNameCode(MiniEventType type) {
    std::string name = EnumToString(type);
    // Only the ASCII letters A to Z are lowered, so the locale plays no part.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return "mini_event_" + name;
}
