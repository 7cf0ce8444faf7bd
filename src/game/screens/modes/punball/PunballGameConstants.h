// The size of the ball board: rows, columns and slots.
#pragma once

#include <cstdint>

class PunballGameConstants {
public:
    static constexpr int32_t MAX_ROW = 8;
    static constexpr int32_t MAX_COLLUMN = 6;
    static constexpr int32_t BOARD_SIZE = MAX_ROW * MAX_COLLUMN;
};
