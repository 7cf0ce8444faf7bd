// The hero's stat trees, their formulas and the recompute that announces the new values. The build from the
// owned items, the heroes' passives and the features (LoadAllStat, the item and feature updates) is in
// hero/HeroMainStatSources.cpp, with the features it reads.
#include "game/database/models/HeroMainStatModel.h"

#include <any>
#include <array>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"

namespace {

using CalcType = MainStatModel::MainStatCalcType;

// Gives the game data only when its inner data is present too, so callers test one pointer and can
// then use gameData->data freely.
std::shared_ptr<DBGameData> progressData() {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData : nullptr;
}

}  // namespace

// ---- build ------------------------------------------------------------------------------------------------

void HeroMainStatModel::InitMainStatModel() {
    struct Tree {
        HeroMainStat stat;
        // Points at the member itself rather than copying the shared pointer, because the build
        // replaces the root with a new node. The leaves are reused, so a leaf pointer held
        // elsewhere stays part of the tree, while an old root pointer does not.
        Node* root;
        CalcType combination;
        std::vector<Node> children;
        bool keepChildren;
    };
    // The child lists copy the shared pointers as they are at this moment. In the multiplicative
    // trees the base slot comes first, since the chain starts from the first non-zero child and
    // treats the later ones as bonuses.
    const std::array<Tree, 10> trees{{
        {HeroMainStat::ATK,
         &atk_total,
         CalcType::multiple,
         {atk_base, atk_weapons, atk_skills, atk_pets, atk_mastery_common, atk_mastery_promotion,
          atk_research, atk_favour, atk_ad_vip, atk_advanced_atk, atk_hero_passive, atk_promotion, atk_relic,
          atk_trait, atk_trait_synergy, atk_gloves},
         false},
        {HeroMainStat::HP,
         &hp_total,
         CalcType::multiple,
         {hp_base, hp_armor, hp_mastery_common, hp_mastery_promotion, hp_research, hp_ad_vip, hp_relic,
          hp_trait, hp_trait_synergy, hp_gloves},
         false},
        {HeroMainStat::HPRecoveryPercent,
         &hp_recovery_percent_total,
         CalcType::additive,
         {hp_recovery_percent_trait_synergy, hp_armor, hp_mastery_common, hp_mastery_promotion, hp_research,
          hp_ad_vip, hp_relic, hp_trait, hp_trait_synergy, hp_gloves},
         false},
        {HeroMainStat::HPRecovery, &hp_recovery_total, CalcType::multiple, {hp_recovery_base}, true},
        {HeroMainStat::ASPD,
         &ASPD_total,
         CalcType::multiple,
         {ASPD_base, ASPD_buff, ASPD_skill_fury, ASPD_dracula_fury, ASPD_mastery_common, ASPD_trait,
          ASPD_gloves},
         false},
        {HeroMainStat::CritDmg,
         &crit_dmg_total,
         CalcType::multiple,
         {crit_dmg_base, crit_dmg_hero_passive, crit_dmg_trait, crit_dmg_trait_synergy, crit_dmg_gloves},
         false},
        {HeroMainStat::ShovelRecharge,
         &graveyard_shovel_charge_spd_total,
         CalcType::additive,
         {graveyard_shovel_charge_spd_research},
         false},
        {HeroMainStat::AdditionMaxShovel,
         &graveyard_shovel_limit_total,
         CalcType::additive,
         {graveyard_shovel_limit_research},
         false},
        {HeroMainStat::ResearchMaterialGain,
         &graveyard_soul_obtain_total,
         CalcType::additive,
         {graveyard_soul_obtain_research},
         false},
        {HeroMainStat::ResearchSpeed,
         &research_spd_total,
         CalcType::additive,
         {research_spd_research},
         false},
    }};
    // Order matters: HPRecoveryPercent must come before HPRecovery, which picks up the new percent
    // root. The nine slots shared by the HP and percent trees are reset twice and end up tagged
    // HPRecoveryPercent; their value is 0 either way.
    for (const Tree& tree : trees) {
        std::vector<Node> children = tree.children;
        // The recovery tree adopts the (already rebuilt) percent tree as its second child.
        if (tree.stat == HeroMainStat::HPRecovery) children.push_back(hp_recovery_percent_total);
        *tree.root = MainStatModel::NewMainStat(tree.stat, tree.combination, 0, children);
        // Every child becomes a zero leaf of the tree's stat; in the recovery tree the children keep their
        // own children, so the percent tree stays a tree.
        for (const Node& child : children)
            child->SetMainStat(tree.stat, CalcType::additive, 0,
                               tree.keepChildren ? child->list_sub_stat : std::nullopt);
    }
}

// The names in braces fix the order in which a caller must pass the arguments. fnPower is assigned
// last, and CalcStat and CalcPower take an unset fnPower as the sign that this load has not run.
void HeroMainStatModel::LoadStatConfig() {
    using MyUtils::ParseConfigFunc;
    fnATK = ParseConfigFunc("hero_main_stat_atk", fn_atk,
                            {"base_atk", "sum_owned_effect_atk", "equipped_effect_atk", "sum_bonus_atk"});
    fnHP = ParseConfigFunc("hero_main_stat_hp", fn_hp,
                           {"base_hp", "sum_owned_effect_hp", "equipped_effect_hp", "sum_bonus_hp"});
    fnHPRecovery =
        ParseConfigFunc("hero_main_stat_hp_recovery", fn_hp_recovery,
                        {"base_hp_recovery", "sum_owned_effect_hp", "equipped_effect_hp", "sum_bonus_hp"});
    fnASPD = ParseConfigFunc("hero_main_stat_aspd", fn_aspd, {"level"});
    fnCritChance = ParseConfigFunc("hero_main_stat_crit_chance", fn_crit_chance, {"level"});
    fnCritDamage = ParseConfigFunc("hero_main_stat_crit_damage", fn_crit_damage, {"level"});
    fnDoubleShotChance =
        ParseConfigFunc("hero_main_stat_double_shot_chance", fn_double_shot_chance, {"level"});
    fnTripleShotChance =
        ParseConfigFunc("hero_main_stat_triple_shot_chance", fn_triple_shot_chance, {"level"});
    fnADVATK = ParseConfigFunc("hero_main_stat_advatk", fn_advatk, {"level"});
    fnNormalEnemyDamage =
        ParseConfigFunc("hero_main_stat_normal_enemy_damage", fn_normal_enemy_damage, {"level"});
    fnGoldObtain = ParseConfigFunc("hero_main_stat_gold_obtain", fn_gold_obtain, {"sum_bonus_gold_obtain"});
    fnPower = ParseConfigFunc("power_calc", fn_power, {"atk", "hp", "ASPD", "crit_chance", "crit_dmg"});
}

// ---- recompute --------------------------------------------------------------------------------------------

void HeroMainStatModel::UpdateStat(const std::vector<HeroMainStat>& stats) {
    recompute(stats, true);
}

// The event is still posted; only the payload differs.
void HeroMainStatModel::UpdateStatWithoutNoti(const std::vector<HeroMainStat>& stats) {
    recompute(stats, false);
}

// Works in a fixed order: the stats go into the table first, because CalcPower reads its inputs
// from there, and the event goes out last, so listeners already see the new table and power.
void HeroMainStatModel::recompute(const std::vector<HeroMainStat>& stats, bool noti) {
    OrderedMap<HeroMainStat, double> list_update_stat;
    for (HeroMainStat stat : stats) {
        const double v = CalcStat(stat);
        hero_main_stat.set(stat, v);
        list_update_stat.set(stat, v);
    }
    // Taken before CalcPower, which overwrites current_power.
    const double old = current_power;
    const double power = CalcPower();
    // Power goes into the table but is not added to list_update_stat; listeners get it under its
    // own key.
    hero_main_stat.set(HeroMainStat::Power, power);
    // Without an engine (tools, start-up before the first scene) there is no bus and nobody to tell.
    if (engine::World::current() == nullptr) return;
    IngameNotificationCenter::Values payload{{"stat", stats},
                                             {"list_update_stat", std::move(list_update_stat)},
                                             {"power", power},
                                             {"old_power", old}};
    // The key exists only in the quiet form, so a listener has to read its absence as a normal
    // notice.
    if (!noti) payload.emplace("noti", false);
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, &payload);
}

// Leaves the trees and the power alone, so the next recompute of this stat replaces the value.
void HeroMainStatModel::UpdateStat(HeroMainStat stat, double value) {
    hero_main_stat.set(stat, value);
}

// Because a missing entry reads as 0, CalcPower can run before every stat has been computed; the
// missing ones simply add nothing under the built-in formula.
double HeroMainStatModel::GetHeroMainStat(HeroMainStat stat) const {
    const double* value = hero_main_stat.get(stat);
    return value ? *value : 0.0;
}

// Without progress data the level is 1, which gives the starting values, for example a base ATK of
// 10 and a base HP of 110.
int32_t HeroMainStatModel::upgradeLevel(HeroMainStat stat) const {
    const auto gameData = progressData();
    return gameData ? gameData->data->GetMainUpgradeLevel(stat) : 1;
}

// For formulas with a single argument; one that is not set counts as 0.
double HeroMainStatModel::formula(const MyUtils::Formula& fn, double x) const {
    return fn ? (*fn)({x}) : 0.0;
}

// For a stat with a base slot, writes that slot from the upgrade level and evaluates the tree from
// its total; the other slots keep what the features last stored. Other stats come from a formula,
// a plain field or a research tree. The result is only returned: recompute puts it into the table.
double HeroMainStatModel::CalcStat(HeroMainStat stat) {
    if (!fnPower) LoadStatConfig();
    const int32_t level = upgradeLevel(stat);
    const double L = static_cast<double>(level);
    switch (stat) {
        case HeroMainStat::ATK: {
            // Level 25 gives 250; with 0.2 in atk_weapons, 0.1 in atk_skills and 0 elsewhere the
            // tree yields 250 x 1.2 x 1.1 = 330.
            const int32_t base = 10 * level;
            baseATK = base;
            atk_base->value = base;
            return atk_total->CalcValue();
        }
        case HeroMainStat::HP: {
            const int32_t base = 10 * level + 100;
            baseHP = base;
            hp_base->value = base;
            return hp_total->CalcValue();
        }
        case HeroMainStat::HPRecovery: {
            // Computed in float and then widened to double. Level 1 gives about 7, level 11 about
            // 14.
            const float base = 6.3f + 0.7f * static_cast<float>(level);
            baseHPRecovery = base;
            hp_recovery_base->value = base;
            hp_recovery_percent_total->CalcValue();
            // The percent total is the second child of this chain: a base of 14 and percent slots
            // summing to 0.5 give 14 x 1.5 = 21.
            return hp_recovery_total->CalcValue();
        }
        case HeroMainStat::ASPD:
            // With the built-in text level 1 gives 1 and level 11 gives 1.1.
            ASPD_base->value = formula(fnASPD, L);
            return ASPD_total->CalcValue();
        case HeroMainStat::CritDmg:
            crit_dmg_base->value = formula(fnCritDamage, L);
            return crit_dmg_total->CalcValue();
        // From here to NormalEnemyDmg there is no tree: the level alone decides the value, so no
        // feature slot can change it.
        case HeroMainStat::CritChance:
            return formula(fnCritChance, L);
        case HeroMainStat::DoubleShotChance:
            return formula(fnDoubleShotChance, L);
        case HeroMainStat::TripleShotChance:
            return formula(fnTripleShotChance, L);
        case HeroMainStat::ADVATK:
            return formula(fnADVATK, L);
        case HeroMainStat::NormalEnemyDmg:
            return formula(fnNormalEnemyDamage, L);
        case HeroMainStat::SkillCooldown: {
            // The share of the cooldown that remains. The two reductions add up rather than
            // multiply: 0.2 and 0.4 leave 0.4, and a total of 1 or more is held at 0.
            const double x = 1.0 - skillCooldown - skillCooldownFlyingBox;
            return x > 0 ? x : 0.0;
        }
        case HeroMainStat::GoldObtain:
            // The argument is the bonus sum, not the level; the built-in text returns it
            // unchanged, so the initial sum of 1.0 gives 1.0.
            return formula(fnGoldObtain, SumBonusGoldObtain);
        // This tree and the next three are sums with a single research slot, so the result is
        // whatever that slot holds.
        case HeroMainStat::AdditionMaxShovel:
            return graveyard_shovel_limit_total->CalcValue();
        case HeroMainStat::ShovelRecharge:
            return graveyard_shovel_charge_spd_total->CalcValue();
        case HeroMainStat::ResearchMaterialGain:
            return graveyard_soul_obtain_total->CalcValue();
        case HeroMainStat::ResearchSpeed:
            return research_spd_total->CalcValue();
        default:
            // HPRecoveryPercent has a tree but no case, so it gives 0 here; its sum can be read
            // from hp_recovery_percent_total after HPRecovery has been computed.
            return 0.0;
    }
}

double HeroMainStatModel::CalcPower() {
    if (!fnPower) LoadStatConfig();
    // The arguments must keep the order of the names given for fnPower in LoadStatConfig. With the
    // built-in text, ATK 10, HP 110, ASPD 1, crit chance 0.001 and crit damage 0.012 give 20 + 110
    // + 1480 + 66 + 21.96 = 1697.96.
    const double power =
        (*fnPower)({GetHeroMainStat(HeroMainStat::ATK), GetHeroMainStat(HeroMainStat::HP),
                    GetHeroMainStat(HeroMainStat::ASPD), GetHeroMainStat(HeroMainStat::CritChance),
                    GetHeroMainStat(HeroMainStat::CritDmg)});
    current_power = power;
    // Without progress data the power is still kept in current_power and returned; only the record
    // is skipped.
    if (auto gameData = progressData()) {
        gameData->data->hero_power = power;
        DBHelper::SaveGameData(gameData, false);
    }
    return power;
}
