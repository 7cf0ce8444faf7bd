// Opening the popup of a gear type (weapon, armor, belt, gloves) from a slot. The popups install the answer
// at start-up; while the slot is empty a tap opens nothing.
#pragma once

#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

namespace GearPopupCalls {

inline constinit UpCall<void(EquipmentType type)> ShowGearPopup;

}  // namespace GearPopupCalls
