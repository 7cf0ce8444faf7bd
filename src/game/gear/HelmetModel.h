// A helmet item as a plain record of its own, with its main stat from the configured stat formula.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/ItemRewardData.h"
#include "game/gear/EquipmentSortType.h"

class HelmetModel {
public:
    std::string m_Uid;
    std::string m_PlayerUid;
    std::string m_NameCode;
    int32_t special = 0;
    int32_t m_Level = 0;
    int32_t m_Rarity = 0;
    bool m_OnNew = false;
    EquipmentType m_Type = EquipmentType::helmet;
    std::string main_stat;
    float main_stat_value = 0.0f;

    // main_stat_value := the stat formula of the type and rarity in (base 1, level, rarity); an empty or
    // broken formula gives 0 (logged once per text). Returns the value.
    float CalcMainStat();
    // A negative rarity becomes Common.
    void Normalize();
    // 1 for a weapon, 2 for an armor, 3 for every other type.
    int32_t GetSlotOrder() const;
    // The rarity for ERarity, the type for ESlot and ELevel, 0 otherwise.
    int32_t GetSortValue(EquipmentSortType sortType) const;
    // The type's lower-case name ("helmet").
    std::string GetTypeString() const;

    bool operator==(const HelmetModel&) const = default;
};
