// Which castle feature a cell of the castle hub opens.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class CastleMode : int32_t {
    None = 0,
    Graveyard = 1,
    Research = 2,
    Alchemy = 3,
};

template <>
struct EnumNames<CastleMode> {
    static constexpr EnumName<CastleMode> entries[] = {
        {CastleMode::None, "None"},
        {CastleMode::Graveyard, "Graveyard"},
        {CastleMode::Research, "Research"},
        {CastleMode::Alchemy, "Alchemy"},
    };
};
