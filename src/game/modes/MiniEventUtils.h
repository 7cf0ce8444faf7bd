// The token mini-events and the name code that keys each one's state and configuration rows.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/EnumNames.h"

enum class MiniEventType : int32_t {
    Monopoly = 0,
    WhackAMole = 1,
    MatchThree = 2,
    TileConnect = 3,
    PunBall = 4,
};

template <>
struct EnumNames<MiniEventType> {
    static constexpr EnumName<MiniEventType> entries[] = {
        {MiniEventType::Monopoly, "Monopoly"},     {MiniEventType::WhackAMole, "WhackAMole"},
        {MiniEventType::MatchThree, "MatchThree"}, {MiniEventType::TileConnect, "TileConnect"},
        {MiniEventType::PunBall, "PunBall"},
    };
};

class MiniEventUtils {
public:
    // "mini_event_" and the member name in lower case ("mini_event_whackamole").
    static std::string GetMiniEventNameCode(MiniEventType type);
};
