// Gloves stats: bases and formulas read once per run, the ratio on every computation.
#include "game/gear/GlovesUtils.h"

#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/TextPieces.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/GlovesHelper.h"

namespace {

struct Cache {
    std::vector<float> baseAtk;
    std::vector<float> baseHp;
    MyUtils::Formula fnAtk;
    MyUtils::Formula fnHp;
};

Cache& cache() {
    static Cache state;
    return state;
}

std::vector<float> readBases(const char* key, const char* fallback) {
    std::vector<float> bases;
    const std::string text = DBHelper::GetConfigString(key, std::string(fallback)).value_or(fallback);
    for (const std::string& piece : SplitPieces(text, '|'))
        bases.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
    return bases;
}

MyUtils::Formula readFormula(const char* key, const char* fallback) {
    return MyUtils::ParseConfigFunc(key, fallback, {"base", "ratio", "level"});
}

double evaluate(const MyUtils::Formula& fn, const std::vector<float>& bases, int32_t rarity, double ratio,
                int32_t level) {
    if (!fn || rarity < 0 || static_cast<size_t>(rarity) >= bases.size()) return 0.0;
    return (*fn)(
               {static_cast<double>(bases[static_cast<size_t>(rarity)]), ratio, static_cast<double>(level)}) /
           100.0;
}

}  // namespace

std::pair<double, double> GlovesUtils::GetGlovesMainStat(int32_t level, int32_t rarity) {
    Cache& c = cache();
    const double ratio = DBHelper::GetConfigFloat("gloves_ratio_value", 1.0667989f);
    if (c.baseAtk.empty()) c.baseAtk = readBases("gloves_base_atk", "123|131|140|149|158|175");
    if (c.baseHp.empty()) c.baseHp = readBases("gloves_base_hp", "11|11|12|13|14|15");
    if (!c.fnAtk) c.fnAtk = readFormula("gloves_fn_atk", "base * ratio^(level - 1 + (level - 1)/6)");
    if (!c.fnHp) c.fnHp = readFormula("gloves_fn_hp", "base * ratio^(level - 1)");
    return {evaluate(c.fnAtk, c.baseAtk, rarity, ratio, level),
            evaluate(c.fnHp, c.baseHp, rarity, ratio, level)};
}

void GlovesUtils::ApplyGlovesStat(HeroMainStatModel& model, bool reload_all_stat) {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data) {
        const auto uid = gameData->data->GetEquippedGlovesUid();
        const auto gloves = uid && !uid->empty() ? DBHelper::GetDBPlayerGlovesByUid(*uid) : nullptr;
        if (gloves) {
            const auto [atk, hp] = GetGlovesMainStat(gloves->level + gloves->enhance_level, gloves->rarity);
            model.atk_gloves->value += atk;
            model.hp_gloves->value += hp;
            for (const auto& [stat, value] : gloves->GetListBonus()) {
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
    if (reload_all_stat) model.UpdateAllStat();
}

void GlovesUtils::ResetCache() {
    cache() = Cache{};
}
