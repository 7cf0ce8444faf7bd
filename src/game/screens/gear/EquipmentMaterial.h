// One material cell of the gear inventory: the material's icon and count, and its info text for a tooltip.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"

class EquipmentMaterial : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/EquipmentMaterial";
    static constexpr float kSize = 100.0f;
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Image> imgItem;
    engine::Handle<engine::ui::Text> txtValue;
    // Run by a click with the cell.
    std::function<void(EquipmentMaterial*)> ClickAction;
    std::string _e_name_code;

    // The material of that name code, with its small icon.
    void SetEquipmentNameCode(const std::string& code);
    // The material of a gear type (its lower-case name), with the type's picture.
    void SetEquipmentType(EquipmentType type);
    // Shows the count.
    void SetValue(int32_t value);
    // The text of "info_m_<code>" in the Equipment category, the key itself when untranslated.
    std::string GetInfo() const;
    void Click();
};
