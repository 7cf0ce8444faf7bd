// The hero's stat model: one tree of stat nodes per stat that has sources, the configured formulas of the
// others, the stat table of the last computed values and the power rating. Features write their own slots
// (leaves) and ask for a recompute, which posts "OnHeroMainStatChanged". Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/OrderedMap.h"
#include "game/database/models/MainStatModel.h"
#include "game/database/records/HeroMainStat.h"

class EquipmentModel;
class SkillModel;
class PetModel;

class HeroMainStatModel {
public:
    using Node = std::shared_ptr<MainStatModel>;

    // Built-in formula texts, used when the configuration has no entry.
    static constexpr const char* fn_atk =
        "base_atk*(1+sum_owned_effect_atk+equipped_effect_atk)*(1+sum_bonus_atk)";
    static constexpr const char* fn_hp =
        "base_hp*(1+sum_owned_effect_hp+equipped_effect_hp)*(1+sum_bonus_hp)";
    static constexpr const char* fn_hp_recovery =
        "base_hp_recovery*(1+sum_owned_effect_hp+equipped_effect_hp)*(1+sum_bonus_hp)";
    static constexpr const char* fn_aspd = "1+(0.01*(level-1))";
    static constexpr const char* fn_crit_chance = "0.001+(0.1*(level-1))/100";
    static constexpr const char* fn_crit_damage = "0.012+(0.1*(level-1))/100";
    static constexpr const char* fn_double_shot_chance = "0.1*(level-1)/100";
    static constexpr const char* fn_triple_shot_chance = "0.1*(level-1)/100";
    static constexpr const char* fn_advatk = "5*(level-1)/100";
    static constexpr const char* fn_normal_enemy_damage = "2*(level-1)/100";
    static constexpr const char* fn_gold_obtain = "sum_bonus_gold_obtain";
    static constexpr const char* fn_power =
        "2 * atk + 1 * hp + 1480 * ASPD + 66000 * crit_chance + 1830 * crit_dmg";

    // The last computed value of every stat recomputed so far, plus Power.
    OrderedMap<HeroMainStat, double> hero_main_stat;
    OrderedMap<HeroMainStat, Node> all_main_stat;  // not used by the computation
    std::unordered_map<std::string, std::shared_ptr<EquipmentModel>> list_equipment_model;
    std::unordered_map<std::string, std::shared_ptr<SkillModel>> list_skill_model;
    std::unordered_map<std::string, std::shared_ptr<PetModel>> list_pet_model;

    MyUtils::Formula fnATK, fnHP, fnHPRecovery, fnASPD, fnCritChance, fnCritDamage, fnDoubleShotChance,
        fnTripleShotChance, fnADVATK, fnNormalEnemyDamage, fnGoldObtain, fnPower;

    double baseATK = 0, SumOwnedEffectATK = 0, EquippedEffectATK = 0, SumBonusATK = 0;
    double baseHP = 0, SumOwnedEffectHP = 0, EquippedEffectHP = 0, SumBonusHP = 0;
    double baseHPRecovery = 0, buffASPD = 0;
    double SumBonusGoldObtain = 1.0;  // also the battle's gold multiplier per kill
    double skillCooldown = 0;
    double skillCooldownFlyingBox = 0;  // 0.4 while the flying-box cooldown buff runs
    double vipBonusATK = 0, vipBonusHP = 0;

    // ATK tree.
    Node atk_total = newNode(), atk_base = newNode(), atk_weapons = newNode(), atk_skills = newNode(),
         atk_pets = newNode(), atk_mastery_common = newNode(), atk_mastery_promotion = newNode(),
         atk_research = newNode(), atk_favour = newNode(), atk_ad_vip = newNode(),
         atk_advanced_atk = newNode(), atk_hero_passive = newNode(), atk_promotion = newNode(),
         atk_relic = newNode(), atk_trait = newNode(), atk_trait_synergy = newNode(), atk_gloves = newNode();
    // HP tree; its nine bonus slots also sit in the HP-recovery-percent tree.
    Node hp_total = newNode(), hp_base = newNode(), hp_armor = newNode(), hp_mastery_common = newNode(),
         hp_mastery_promotion = newNode(), hp_research = newNode(), hp_ad_vip = newNode(),
         hp_relic = newNode(), hp_trait = newNode(), hp_trait_synergy = newNode(), hp_gloves = newNode();
    Node hp_recovery_percent_total = newNode(), hp_recovery_percent_trait_synergy = newNode();
    Node hp_recovery_total = newNode(), hp_recovery_base = newNode();
    Node ASPD_total = newNode(), ASPD_base = newNode(), ASPD_buff = newNode(), ASPD_skill_fury = newNode(),
         ASPD_dracula_fury = newNode(), ASPD_mastery_common = newNode(), ASPD_trait = newNode(),
         ASPD_gloves = newNode();
    Node crit_dmg_total = newNode(), crit_dmg_base = newNode(), crit_dmg_hero_passive = newNode(),
         crit_dmg_trait = newNode(), crit_dmg_trait_synergy = newNode(), crit_dmg_gloves = newNode();
    Node graveyard_shovel_charge_spd_total = newNode(), graveyard_shovel_charge_spd_research = newNode();
    Node graveyard_shovel_limit_total = newNode(), graveyard_shovel_limit_research = newNode();
    Node graveyard_soul_obtain_total = newNode(), graveyard_soul_obtain_research = newNode();
    Node research_spd_total = newNode(), research_spd_research = newNode();
    // Slots outside the trees, declared for their writers.
    Node atk_fallen_warrior_boost = newNode(), hp_fallen_warrior_boost = newNode(),
         gold_obtain_total = newNode(), gold_obtain_trait = newNode(), gold_obtain_trait_synergy = newNode(),
         gold_obtain_gloves = newNode(), hp_recovery_armor = newNode(),
         hp_recovery_mastery_common = newNode(), hp_recovery_mastery_promotion = newNode(),
         hp_recovery_research = newNode(), hp_recovery_ad_vip = newNode(), skill_dmg_total = newNode(),
         skill_dmg_trait = newNode(), skill_dmg_gloves = newNode(), pet_dmg_total = newNode(),
         pet_dmg_trait = newNode(), pet_dmg_gloves = newNode();

    double current_power = 0;

    // The full build at start-up: trees, formulas, item maps, every source and feature, then all stats.
    void LoadAllStat();
    // Builds the ten trees, zeroing every slot in them.
    void InitMainStatModel();
    // Compiles the formulas from the configuration (built-in texts when absent).
    void LoadStatConfig();
    void LoadListEquipment();
    void LoadListSkill();
    void LoadListPet();

    // Gear, skill and pet owned-effect slots.
    void CalcStatEffect();
    // The heroes' owned effects on ATK and CritDmg.
    void CalcHeroPassive();

    // Zero the feature's slots and let the feature refill them (then recompute all with reload_all_stat).
    void UpdateMasteryStat(bool reload_all_stat);
    void UpdateResearchStat(bool reload_all_stat);
    void UpdateRelicStat(bool reload_all_stat);
    void UpdateRelicStat(double totalRelicStat, bool reload_all_stat);
    void UpdateTraitStat(bool reload_all_stat);
    void UpdateGlovesStat(bool reload_all_stat);

    // The sources, then every stat in enum order.
    void UpdateAllStat();
    // Recomputes the given (distinct) stats and the power and posts "OnHeroMainStatChanged" before
    // returning; the no-notice form adds "noti" = false to the payload.
    void UpdateStat(const std::vector<HeroMainStat>& stats);
    void UpdateStatWithoutNoti(const std::vector<HeroMainStat>& stats);
    // Writes the table entry only.
    void UpdateStat(HeroMainStat stat, double value);

    // 0 for a stat never computed.
    double GetHeroMainStat(HeroMainStat stat) const;
    double CalcStat(HeroMainStat stat);
    // From the stat table; also stored as the progress record's hero_power (saved without a forced write).
    double CalcPower();

    // Item updates: replace map entries, recompute the owned-effect slots and a fixed stat list. A missing
    // model, an empty name or list does nothing.
    void UpdateEquipment(const std::string& namecode, std::shared_ptr<EquipmentModel> model);
    void UpdateEquipment(const std::vector<std::shared_ptr<EquipmentModel>>& models);
    void UpdateSkill(const std::string& namecode, std::shared_ptr<SkillModel> model);
    void UpdateSkill(const std::vector<std::shared_ptr<SkillModel>>& models);
    void UpdatePet(const std::string& namecode, std::shared_ptr<PetModel> model);
    void UpdatePet(const std::vector<std::shared_ptr<PetModel>>& models);
    void UpdatePet(const std::vector<std::string>& namecodes);

    // (ATK, HP) sums over owned and over equipped gear.
    std::pair<double, double> GetGearOwnedEffect() const;
    std::pair<double, double> GetGearEquippedEffect() const;
    // Unknown owned skills are taken out of the equipped slots (the game data is saved); they stay owned.
    double GetSkillOwnedEffect();
    double GetPetOwnedEffect() const;

private:
    static Node newNode() { return std::make_shared<MainStatModel>(); }
    void recompute(const std::vector<HeroMainStat>& stats, bool noti);
    double formula(const MyUtils::Formula& fn, double x) const;
    int32_t upgradeLevel(HeroMainStat stat) const;
};
