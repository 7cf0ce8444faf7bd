// How a tile map grows, and the vertical directions of its expansion.
#pragma once

#include <cstdint>

enum class MapExpandType : int32_t {
    Infinity = 0,      // no walls or expansion triggers; tiles grow in every direction
    Square = 1,        // a closed field with walls on all four sides
    OnlyVertical = 2,  // side walls; the field grows upward and downward
};

enum class MoveDirectVertical : int32_t {
    None = 0,
    Down = -1,
    Up = 1,
};
