// Opening the popup of a gear type from a slot: one entry for the name-code gear (weapon, armor, belt) and
// one for gloves. The popups install the answers at start-up; while an entry is empty a tap opens nothing.
#pragma once

#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

namespace GearPopupCalls {

inline constinit UpCall<void(EquipmentType type)> ShowGearPopup;
inline constinit UpCall<void()> ShowGlovesPopup;

}  // namespace GearPopupCalls
