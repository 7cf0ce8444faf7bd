// A component of the per-item gear screens. Equipping from those screens is done by their own popups, so its
// click operation has nothing to do.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/gear/EquipmentModel.h"

namespace UI::Equipment {

class EquipmentHelper : public engine::Component {
public:
    // Reads neither argument and changes nothing.
    void ClickEquipment(const std::shared_ptr<EquipmentModel>& equipmentModel, bool isEquiped);
};

}  // namespace UI::Equipment
