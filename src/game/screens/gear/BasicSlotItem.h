// The equipment slot bound to one equipment (a private copy of it): its picture, level, rarity box and the
// power-up icon when the gear rules say the next level is affordable. An empty slot shows the default
// picture of its kind. Every part is set by the screen's template.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gear/EquipmentModel.h"

class BasicSlotItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Image> imgRarity;
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<engine::GameObject> bgSelected;
    engine::Handle<engine::ui::Button> itemButton;
    engine::Handle<engine::ui::Image> imgGear;
    engine::Handle<engine::ui::Image> iconPowerUp;
    std::shared_ptr<EquipmentModel> equipmentModel;  // the slot's own copy; none for an empty slot
    EquipmentType equipmentType = EquipmentType::weapon;
    std::string e_name_code;
    // Called by a click with the bound equipment (none for an empty slot).
    std::function<void(std::shared_ptr<EquipmentModel>)> ActionClickEquipment;
    bool showLevelUp = true;
    bool showInfo = true;

    // Binds a copy of the equipment (none: an empty slot of `defaultType`) and redraws.
    void SetEquipmentModel(const EquipmentModel* model, EquipmentType defaultType);
    void UpdateUI();
    void ResetEmptyItem(EquipmentType type);
    // The configured look of the equipment; always true. A gear picture already shown is kept.
    bool SetConfigEquipment(const std::string& nameCode);
    // "Lv " and the level; empty below 1.
    void ShowLevel(int32_t level);
    // The rarity box of the bound equipment's rarity.
    void SetColorQuality();
    void ShowRarity(ItemRarity ignored);
    // Green when gold is enough, red otherwise; nothing on a slot without the icon.
    void ShowPowerUp(bool isShow, bool enough_gold, bool is_max_level);
    // The click step of the slot's button.
    void ClickSlot();
};
