// The kinds of graveyard event; only the tool-use event has rules and rewards.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class GraveyardEventType : int32_t {
    UseTools = 0,
    Other = 1,
};

template <>
struct EnumNames<GraveyardEventType> {
    static constexpr EnumName<GraveyardEventType> entries[] = {
        {GraveyardEventType::UseTools, "UseTools"},
        {GraveyardEventType::Other, "Other"},
    };
};
