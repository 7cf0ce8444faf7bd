// Gloves stats: bases and formulas read once per run, the ratio on every computation; the boost-table
// bonuses and their texts.
#include "game/gear/GlovesUtils.h"

#include <algorithm>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/text/NumberFormat.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/TextPieces.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/GlovesHelper.h"
#include "game/resources/LanguageUtils.h"

namespace {

// Computes the attack and health of gloves, adds the equipped pair to a hero's stat model, and
// turns boost-table rows into bonuses and their texts. GetGlovesMainStat fills this shared cache
// when a part is first needed and evaluates both formulas from it; ApplyGlovesStat builds on that
// result. The ratio is not cached, so a new ratio counts at the next computation, while new bases
// or formulas count only after the cache is cleared.
struct Cache {
    std::vector<float> baseAtk;
    std::vector<float> baseHp;
    MyUtils::Formula fnAtk;
    MyUtils::Formula fnHp;
};

Cache& cache() {
    static Cache state;
    // Registered on the first use of the cache; before that there is nothing to clear.
    static const engine::ResetEntry reset("gloves bases and formulas", engine::ResetStage::Caches,
                                          [] { state = Cache{}; });
    return state;
}

std::vector<float> readBases(const char* key, const char* fallback) {
    std::vector<float> bases;
    const std::string text = DBHelper::GetConfigString(key, std::string(fallback)).value_or(fallback);
    // A piece that is not a number becomes 0 instead of being dropped, which keeps the later bases
    // at their rarity: "11|x|12" gives 11, 0, 12.
    for (const std::string& piece : SplitPieces(text, '|'))
        bases.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
    return bases;
}

MyUtils::Formula readFormula(const char* key, const char* fallback) {
    // The order of these names must match the order of the values evaluateGloves passes.
    return MyUtils::ParseConfigFunc(key, fallback, {"base", "ratio", "level"});
}

double evaluateGloves(const MyUtils::Formula& fn, const std::vector<float>& bases, int32_t rarity,
                      double ratio, int32_t level) {
    // The negative check must come before the cast below, which would turn -1 into a huge index
    // and so pick the last base.
    if (!fn || rarity < 0 || bases.empty()) return 0.0;
    // With the six built-in bases, rarity 8 is held to index 5, which is 175 for attack.
    const size_t index = std::min(static_cast<size_t>(rarity), bases.size() - 1);
    try {
        // The formulas work in percent and callers get fractions: at level 1 the built-in attack
        // exponent is 0, so rarity 0 gives 123 / 100 = 1.23.
        return (*fn)({static_cast<double>(bases[index]), ratio, static_cast<double>(level)}) / 100.0;
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(fn->text(), e.what());
        return 0.0;
    }
}

// fn_value of a boost row at `level`; 0 (reported) when it does not compile or evaluateGloves.
double boostValue(const std::string& formula, int32_t level) {
    try {
        return (*MyUtils::ParseFunc(formula, std::string("level")))({static_cast<double>(level)});
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(formula, e.what());
        return 0.0;
    }
}

}  // namespace

std::pair<double, double> GlovesUtils::GetGlovesMainStat(int32_t level, int32_t rarity) {
    Cache& c = cache();
    const double ratio = DBHelper::GetConfigFloat("gloves_ratio_value", 1.0667989f);
    // An empty list or a null formula stands for "not read yet", so each of the four parts is
    // filled on its own.
    if (c.baseAtk.empty()) c.baseAtk = readBases("gloves_base_atk", "123|131|140|149|158|175");
    if (c.baseHp.empty()) c.baseHp = readBases("gloves_base_hp", "11|11|12|13|14|15");
    // At level 7 the built-in attack exponent is 6 + 6/6 = 7 against 6 for health, so attack grows
    // faster with level.
    if (!c.fnAtk) c.fnAtk = readFormula("gloves_fn_atk", "base * ratio^(level - 1 + (level - 1)/6)");
    if (!c.fnHp) c.fnHp = readFormula("gloves_fn_hp", "base * ratio^(level - 1)");
    return {evaluateGloves(c.fnAtk, c.baseAtk, rarity, ratio, level),
            evaluateGloves(c.fnHp, c.baseHp, rarity, ratio, level)};
}

// The gloves slots are added to, not overwritten, so the pair counts once only if they were
// cleared before the call.
void GlovesUtils::ApplyGlovesStat(HeroMainStatModel& model, bool reload_all_stat) {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data) {
        const auto uid = gameData->data->GetEquippedGlovesUid();
        const auto gloves = uid && !uid->empty() ? DBHelper::GetDBPlayerGlovesByUid(*uid) : nullptr;
        if (gloves) {
            // The same level sum as in GlovesModel::CalcStat; the two must agree, or the gloves
            // view and the hero's stats would differ.
            const auto [atk, hp] = GetGlovesMainStat(gloves->level + gloves->enhance_level, gloves->rarity);
            model.atk_gloves->value += atk;
            model.hp_gloves->value += hp;
            for (const auto& [stat, value] : gloves->GetListBonus()) {
                // Bonus lines are stored in percent, so 12 adds 0.12. The main stats above are
                // fractions already and are not divided again.
                const double fraction = value / 100.0;
                if (stat == HeroMainStat::ATK)
                    model.atk_gloves->value += fraction;
                else if (stat == HeroMainStat::HP)
                    model.hp_gloves->value += fraction;
                else if (stat == HeroMainStat::CritDmg)
                    model.crit_dmg_gloves->value += fraction;
                else if (stat == HeroMainStat::SkillDmg)
                    model.skill_dmg_gloves->value += fraction;
            }
        }
    }
    // Stands outside the checks above, so the recompute also happens when no gloves are equipped.
    if (reload_all_stat) model.UpdateAllStat();
}

std::vector<GloveBonusModel> GlovesUtils::GetAllGloveBonusModelByLevel(int32_t level) {
    std::vector<GloveBonusModel> list;
    for (const auto& row : DBHelper::GetList<DBChallengeBalrogBoost>())
        if (row) list.push_back(GloveBonusModel::FromRow(*row, level, &boostValue));
    return list;
}

std::optional<GloveBonusModel> GlovesUtils::GetGloveBonusModel(const std::string& namecode, int32_t level) {
    // The first row with the name code decides, and only that row is converted.
    for (const auto& row : DBHelper::GetList<DBChallengeBalrogBoost>())
        if (row && row->namecode == namecode) return GloveBonusModel::FromRowByName(*row, level, &boostValue);
    return std::nullopt;
}

std::string GlovesUtils::GetGloveBonusDesc(const GloveBonusModel& model) {
    const std::string stat = model.stat.value_or(std::string());
    const std::string key = stat == "GradeIncrease" ? std::string("Grade") : stat;
    std::string number = engine::formatFixed(model.value, 0);
    // The percent sign is added before the colour, so it is coloured with the number: 15 of
    // value_type 1 reads "15%" before any colour.
    if (model.value_type == 1) number += "%";
    if (model.special == 1) number = "<color=yellow>" + number + "</color>";
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Stats) + " +" + number;
}

// The next GetGlovesMainStat reads the settings again; models computed earlier keep their numbers
// until their own CalcStat runs.
void GlovesUtils::ResetCache() {
    cache() = Cache{};
}
