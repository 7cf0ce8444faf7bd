// Owned and equipped effects of a gear piece from its formulas.
#include "game/gear/EquipmentModel.h"

#include <cctype>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/core/MyUtilsFormula.h"

namespace {

// Formulas are configuration: an empty text means no effect, a broken one is reported once and gives 0.
double evaluate(const std::optional<std::string>& text, double level, double rarity) {
    if (!text || text->empty()) return 0.0;
    try {
        // The order of these names must match the values passed below, since they are paired by
        // position: level 10 and rarity 2 go in as {10, 2}. Swapping one list alone would give
        // wrong numbers without an error.
        static const std::vector<std::string> kVariables{"level", "rarity"};
        return (*MyUtils::ParseEquipmentFunc(*text, kVariables))({level, rarity});
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(*text, e.what());
        return 0.0;
    }
}

}  // namespace

void EquipmentModel::CalcStat() {
    // Other types leave before either formula is evaluated, so a broken formula is not reported
    // for them.
    if (m_Type != EquipmentType::weapon && m_Type != EquipmentType::armor) return;
    const double level = static_cast<double>(m_Level);
    // The formulas see the rarity as its enum number, so renumbering ItemRarity would change the
    // effects of existing gear.
    const double rarity = static_cast<double>(static_cast<int32_t>(m_Rarity));
    const double owned = evaluate(owned_effect_formula, level, rarity);
    const double equipped = evaluate(equipped_effect_formula, level, rarity);
    const bool weapon = m_Type == EquipmentType::weapon;
    // Both stats are written each time, so a second run leaves no old value behind. An owned
    // result of 0.2 gives a weapon ATK 0.2 and HP 0, and an armor the reverse.
    owned_effect->ATK = weapon ? owned : 0.0;
    owned_effect->HP = weapon ? 0.0 : owned;
    equipped_effect->ATK = weapon ? equipped : 0.0;
    equipped_effect->HP = weapon ? 0.0 : equipped;
}

std::shared_ptr<EquipmentModel> EquipmentModel::Clone() const {
    // The member-wise copy still points at the source's effect records; the two assignments below
    // replace them. A missing record becomes a default one, so the stat getters can be used on any
    // clone.
    auto copy = std::make_shared<EquipmentModel>(*this);
    copy->owned_effect =
        std::make_shared<EquipmentStatEffect>(owned_effect ? *owned_effect : EquipmentStatEffect{});
    copy->equipped_effect =
        std::make_shared<EquipmentStatEffect>(equipped_effect ? *equipped_effect : EquipmentStatEffect{});
    return copy;
}

// The effect record is read without a null check. A new model and a clone both have one, so code
// that replaces the pointer must not leave it empty.
double EquipmentModel::GetOwnedStat(HeroMainStat stat) const {
    return stat == HeroMainStat::ATK ? owned_effect->ATK : owned_effect->HP;
}

double EquipmentModel::GetEquippedStat(HeroMainStat stat) const {
    return stat == HeroMainStat::ATK ? equipped_effect->ATK : equipped_effect->HP;
}

double EquipmentModel::GetCompareOwnedStat(const EquipmentModel& other, HeroMainStat stat) const {
    // Positive means this piece is better: 0.30 against 0.25 gives 0.05.
    return GetOwnedStat(stat) - other.GetOwnedStat(stat);
}

double EquipmentModel::GetCompareEquippedStat(const EquipmentModel* other, HeroMainStat stat) const {
    return other ? GetEquippedStat(stat) - other->GetEquippedStat(stat) : GetEquippedStat(stat);
}

std::string EquipmentModel::GetTypeString() const {
    std::string name(EnumToString(m_Type));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
