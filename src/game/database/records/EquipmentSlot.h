// The player's equipment slots; member names are the slot columns of the equipment row.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class EquipmentSlot : int32_t {
    weapon = 1,
    helmet = 2,
    gloves = 3,
    armor = 4,
    belt = 5,
    boots = 6,
    gear1 = 7,
    gear2 = 8,
};

template <>
struct EnumNames<EquipmentSlot> {
    static constexpr EnumName<EquipmentSlot> entries[] = {
        {EquipmentSlot::weapon, "weapon"}, {EquipmentSlot::helmet, "helmet"},
        {EquipmentSlot::gloves, "gloves"}, {EquipmentSlot::armor, "armor"},
        {EquipmentSlot::belt, "belt"},     {EquipmentSlot::boots, "boots"},
        {EquipmentSlot::gear1, "gear1"},   {EquipmentSlot::gear2, "gear2"},
    };
};
