// The six equipped gear slots of a hero, bound to the player's equipped-slot row. A slot whose column names
// no stored item is hidden; a locked hero shows none.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/screens/gear/EquipmentHelper.h"

class HeroModel;
struct DBPlayerEquipment;

class PlayerEquipmentUI : public engine::Component {
public:
    static constexpr float kSlotSize = 110.0f;

    engine::Handle<BasicSlotItem> slotWeapon, slotHelmet, slotGloves, slotArmor, slotBelt, slotBoots;
    engine::Handle<UI::Equipment::EquipmentHelper> equipmentHelper;

    // The widget with its six slots (weapon, helmet, gloves left; armor, belt, boots right) under `parent`.
    static PlayerEquipmentUI* Create(engine::GameObject* parent);

    void ShowSlots(bool isShow);
    // The stored equipped slots for an unlocked hero; all six hidden for a locked one (or none).
    void LoadData(const HeroModel* heroModel);
    void SetData(const DBPlayerEquipment& row);
    // Reloads every slot whose column holds `uid`.
    void UpdateEquipmentItem(const std::string& uid);

private:
    struct Column {
        engine::Handle<BasicSlotItem> PlayerEquipmentUI::*widget;
        EquipmentType type;
    };
    static const std::array<Column, 6> kColumns;

    static const std::optional<std::string>& columnOf(const DBPlayerEquipment& row, EquipmentType type);
    void LoadEquipment(const std::string& uid, BasicSlotItem* widget, EquipmentType defaultType);
};
