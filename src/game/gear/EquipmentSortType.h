// The orders a gear list can be asked for.
#pragma once

#include <cstdint>

enum class EquipmentSortType : int32_t { ERarity = 0, ESlot = 1, ELevel = 2 };
