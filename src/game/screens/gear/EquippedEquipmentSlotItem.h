// The slot of one gear type on the loadout's hero tab: what the player has equipped in that type (a
// name-code weapon, armor or belt, or the equipped pair of gloves), the type's red dot and, on the gloves
// slot, a lock cover until gloves unlock. A tap opens that type's popup. Every refresh reads the game data
// again; the slot keeps only what it shows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"

class EquippedEquipmentSlotItem : public engine::Component {
public:
    static constexpr float kSize = 104.0f;
    // A slot of `type` named `name`: the empty frame with the type's icon, the rarity box with the gear
    // picture and level texts, the dot and, for gloves, the lock cover.
    static engine::GameObject* BuildTemplate(const std::string& name, EquipmentType type);

    engine::Handle<engine::ui::Image> m_Bg;  // rarity box; hidden while the slot is empty
    engine::Handle<engine::ui::Image> m_ImgEquipment;
    engine::Handle<engine::ui::Image> m_IconType;
    engine::Handle<engine::ui::Text> m_Level;
    engine::Handle<engine::ui::Text> m_OptionLevel;  // enhance level of gloves
    engine::Handle<engine::GameObject> panelLock;
    std::string namecode;
    int32_t level = 0;
    EquipmentType equipmentType = EquipmentType::weapon;

    // Weapon, armor and belt show the name code equipped for the type, gloves the equipped pair; the other
    // types are left as they are.
    void LoadEquippedEquipment();
    // Gloves only: the cover shows while the feature is locked.
    void CheckLock();
    // Empty when no gear row has the name code.
    void SetEquipment(const std::string& _namecode, int32_t _level);
    // Empty when the player has no gloves of that uid.
    void SetGloves(const std::string& uid);
    void SetEmpty();
    // The gear rule of the slot's type; gloves items do not feed it.
    void ShowNoti();
    // Weapon, gloves, armor and belt open their popup; the other types do nothing.
    void OnClick();
};
