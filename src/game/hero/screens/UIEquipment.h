// The equipment screen's root view, as far as the hero side goes: it reloads the current hero after the
// heroes popup closes and opens that popup from its hero tab. The popup's hero figure is placed under it.
#pragma once

#include "engine/core/Component.h"

class UIEquipment : public engine::Component {
public:
    // Reloads the run state's current hero and selects it again in the equipment scene, then refreshes the
    // home screen's loadout notices.
    void OnReloadEquipment();
    // Opens the heroes popup over this screen.
    void OnSelectTabHero();
};
