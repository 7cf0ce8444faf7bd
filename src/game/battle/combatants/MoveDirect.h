// Horizontal directions of movement and expansion.
#pragma once

#include <cstdint>

enum class MoveDirect : int32_t {
    None = 0,
    Left = -1,
    Right = 1,
};
