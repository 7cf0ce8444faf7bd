// An equipment the player owns, as the interface reads it so far: name code, level, rarity and slot kind.
// The gear rules grow on top of this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/ItemRewardData.h"

class EquipmentModel {
public:
    std::string m_NameCode;
    int32_t m_Level = 0;
    ItemRarity m_Rarity = ItemRarity::Common;
    EquipmentType m_Type = EquipmentType::weapon;

    // An independent copy.
    std::shared_ptr<EquipmentModel> Clone() const { return std::make_shared<EquipmentModel>(*this); }
};
