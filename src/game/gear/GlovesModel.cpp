// A pair of gloves from its row and kind, and the gloves view's JSON form.
#include "game/gear/GlovesModel.h"

#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesUtils.h"

namespace {

// The kind's boost formula; null (reported once) when it does not compile.
MyUtils::Formula boostFormula(const DBGloves& kind) {
    // A kind without a formula is an ordinary case and is not reported, unlike a text that fails
    // to compile.
    if (!kind.fn_skill_boost || kind.fn_skill_boost->empty()) return nullptr;
    try {
        // The formula has one variable, so CalcStat must pass exactly one value.
        return MyUtils::ParseGloveFunc(*kind.fn_skill_boost, {"level"});
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(*kind.fn_skill_boost, e.what());
        return nullptr;
    }
}

}  // namespace

void GlovesModel::SetGlove(const DBPlayerGloves& row) {
    // The local pointer keeps the kind alive during the call below, which copies what it needs and
    // stores no pointer to it.
    const auto kind = row.name_code ? DBHelper::GetDBGlovesByNamecode(*row.name_code) : nullptr;
    SetGlove(row, kind.get());
}

// Overwrites everything but m_Equipped, so a model can be reused for another pair. Without a kind
// the old skill name and formula are cleared too. CalcStat has to stay last because it reads the
// levels, rarity and formula set here.
void GlovesModel::SetGlove(const DBPlayerGloves& row, const DBGloves* definition) {
    uid = row.uid;
    playerUid = row.playerUid;
    m_Namecode = row.name_code;
    m_Level = row.level;
    m_EnhanceLevel = row.enhance_level;
    m_Rarity = static_cast<ItemRarity>(row.rarity);
    m_ListBonus = row.GetListBonus();
    m_SkillNameBoost = definition != nullptr ? definition->skill_name : std::nullopt;
    fn_skill_boost = definition != nullptr ? boostFormula(*definition) : nullptr;
    CalcStat();
}

void GlovesModel::CalcStat() {
    // Item level 10 with enhance level 3 is computed at 13, for the main stats and the boost
    // alike.
    const int32_t level = m_Level + m_EnhanceLevel;
    const auto [atk, hp] = GlovesUtils::GetGlovesMainStat(level, static_cast<int32_t>(m_Rarity));
    m_ATK = atk;
    m_HP = hp;
    // Cleared first, so a missing or failing formula leaves 0 and not the value of the former
    // level.
    m_SkillBoostValue = 0;
    if (!fn_skill_boost) return;
    try {
        m_SkillBoostValue = (*fn_skill_boost)({static_cast<double>(level)});
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(fn_skill_boost->text(), e.what());
    }
}

// Sets the enhance level instead of adding to it: with item level 5, a call with 2 computes at 7
// and a later call with 3 at 8.
void GlovesModel::UpdateLevel(int32_t enhance_level) {
    m_EnhanceLevel = enhance_level;
    CalcStat();
}

const RecordFields<GlovesModel>& GlovesModel::fields() {
    // The boost formula is not among the fields, so a model filled from them alone has none, and
    // CalcStat would then set its boost to 0.
    static const auto list = RecordFields<GlovesModel>::plain()
                                 .field("uid", &GlovesModel::uid)
                                 .field("playerUid", &GlovesModel::playerUid)
                                 .field("m_Namecode", &GlovesModel::m_Namecode)
                                 .field("m_Rarity", &GlovesModel::m_Rarity)
                                 .field("m_Level", &GlovesModel::m_Level)
                                 .field("m_EnhanceLevel", &GlovesModel::m_EnhanceLevel)
                                 .field("m_Equipped", &GlovesModel::m_Equipped)
                                 .field("m_ATK", &GlovesModel::m_ATK)
                                 .field("m_HP", &GlovesModel::m_HP)
                                 .field("m_SkillNameBoost", &GlovesModel::m_SkillNameBoost)
                                 .field("m_SkillBoostValue", &GlovesModel::m_SkillBoostValue)
                                 .field("m_ListBonus", &GlovesModel::m_ListBonus);
    return list;
}
