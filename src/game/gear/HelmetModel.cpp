// The helmet record's main stat and orders.
#include "game/gear/HelmetModel.h"

#include <vector>

#include "game/core/EnumNames.h"
#include "game/core/MyUtilsFormula.h"
#include "game/gear/EquipmentTables.h"
#include "game/resources/NamePart.h"

// Computes a helmet's main stat and gives its sort values and type name. CalcMainStat finds the
// formula by type and rarity, and stores its result as well as returning it. The stored value does
// not follow later changes of level, rarity or type, so those need another call. A negative rarity
// is used as it stands unless Normalize ran first.
float HelmetModel::CalcMainStat() {
    const std::string formula = DBHelper::GetEquipmentCalcStat(m_Type, static_cast<ItemRarity>(m_Rarity));
    main_stat_value = 0.0f;
    if (formula.empty()) return main_stat_value;
    try {
        static const std::vector<std::string> kVariables{"base", "level", "rarity"};
        // The values follow the order of kVariables: base, level, rarity.
        main_stat_value = static_cast<float>((*MyUtils::ParseEquipmentFunc(formula, kVariables))(
            {1.0, static_cast<double>(m_Level), static_cast<double>(m_Rarity)}));
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(formula, e.what());
    }
    return main_stat_value;
}

void HelmetModel::Normalize() {
    if (m_Rarity < 0) m_Rarity = 0;
}

int32_t HelmetModel::GetSlotOrder() const {
    switch (m_Type) {
        case EquipmentType::weapon:
            return 1;
        case EquipmentType::armor:
            return 2;
        // A helmet, the type a new record starts with, lands here and gets 3.
        default:
            return 3;
    }
}

int32_t HelmetModel::GetSortValue(EquipmentSortType sortType) const {
    switch (sortType) {
        case EquipmentSortType::ERarity:
            return m_Rarity;
        case EquipmentSortType::ESlot:
        case EquipmentSortType::ELevel:
            return static_cast<int32_t>(m_Type);
    }
    return 0;
}

std::string HelmetModel::GetTypeString() const {
    return ToLowerAscii(std::string(EnumToString(m_Type)));
}
