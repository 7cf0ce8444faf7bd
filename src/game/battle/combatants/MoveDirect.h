// Horizontal directions of movement and expansion, used as a signed x direction.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class MoveDirect : int32_t {
    None = 0,
    Left = -1,
    Right = 1,
};

template <>
struct EnumNames<MoveDirect> {
    static constexpr EnumName<MoveDirect> entries[] = {
        {MoveDirect::None, "None"}, {MoveDirect::Left, "Left"}, {MoveDirect::Right, "Right"}};
};
