// The per-item gear screens' helper component.
#include "game/screens/gear/EquipmentHelper.h"

namespace UI::Equipment {

void EquipmentHelper::ClickEquipment(const std::shared_ptr<EquipmentModel>& /*equipmentModel*/,
                                     bool /*isEquiped*/) {}

}  // namespace UI::Equipment
