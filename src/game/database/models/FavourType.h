// The favours earned by watching ads; member names key the player's favour records.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class FavourType : int32_t {
    midas = 0,
    kratos = 1,
    hestia = 2,
    vip = 3,
};

template <>
struct EnumNames<FavourType> {
    static constexpr EnumName<FavourType> entries[] = {
        {FavourType::midas, "midas"},
        {FavourType::kratos, "kratos"},
        {FavourType::hestia, "hestia"},
        {FavourType::vip, "vip"},
    };
};
