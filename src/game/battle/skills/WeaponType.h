// The hero weapons that bring their own weapon perk.
#pragma once

#include <cstdint>

enum class WeaponType : int32_t {
    Crossbow = 0,
    MagicStaff = 1,
    OldSword = 2,
    IronMace = 3,
    SwordOfLight = 4,
};
