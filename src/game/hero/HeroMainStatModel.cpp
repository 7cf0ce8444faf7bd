// Building, recomputing and announcing the hero's stats.
#include "game/database/models/HeroMainStatModel.h"

#include <any>
#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "game/castle/CastleResearchUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/GlovesUtils.h"
#include "game/hero/HeroUtils.h"
#include "game/loadout/MasteryUtils.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/RelicUtils.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/TraitUtils.h"

namespace {

using CalcType = MainStatModel::MainStatCalcType;
// The stats are taken to be numbered 0 to 32 without a gap, because allStats casts each index
// straight to HeroMainStat. An enumerator added after 32 is passed over by a full update until
// this count is raised.
constexpr int32_t kStatCount = 33;

// The list is built on the first call and shared by reference afterwards, so a full update does
// not fill a new vector each time.
const std::vector<HeroMainStat>& allStats() {
    static const std::vector<HeroMainStat> stats = [] {
        std::vector<HeroMainStat> list;
        for (int32_t i = 0; i < kStatCount; ++i)
            list.push_back(static_cast<HeroMainStat>(i));
        return list;
    }();
    return stats;
}

// Gear changes two slots, atk_weapons and hp_armor. hp_armor is a child of the HP tree and also of
// the percent tree that HPRecovery adopts, so an armour change moves the recovery as well. With
// HPRecovery left out of this list, its stored value would stay at the old figure until the next
// full update.
const std::vector<HeroMainStat>& gearStats() {
    static const std::vector<HeroMainStat> stats{HeroMainStat::ATK, HeroMainStat::HP,
                                                 HeroMainStat::HPRecovery, HeroMainStat::HPRecoveryPercent};
    return stats;
}

// Skills and pets write atk_skills and atk_pets, which are children of the ATK tree alone, so
// recomputing ATK is enough after either changes. The power follows anyway, since recompute works
// it out on each run.
const std::vector<HeroMainStat>& atkOnly() {
    static const std::vector<HeroMainStat> stats{HeroMainStat::ATK};
    return stats;
}

// Takes the addresses of the node handles, so the list holds plain pointers and no handle is
// copied. The handles must already point to nodes, as each one is dereferenced without a test.
void zero(std::initializer_list<const HeroMainStatModel::Node*> nodes) {
    for (const auto* node : nodes)
        (*node)->value = 0;
}

// Folds two tests into one: a non-null result means that the record and its data are both there,
// so callers dereference data without testing it again.
std::shared_ptr<DBGameData> progressData() {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData : nullptr;
}

}  // namespace

// ---- build ------------------------------------------------------------------------------------------------

void HeroMainStatModel::LoadAllStat() {
    // The tree build sets every child to 0, so it has to come before any source is written; run
    // later, it would wipe the gear, skill and feature values.
    InitMainStatModel();
    LoadStatConfig();
    LoadListEquipment();
    LoadListSkill();
    LoadListPet();
    // The effect sums look up models by name code, so the three maps are filled first. This
    // matters most for skills: GetSkillOwnedEffect takes an owned skill without a model for an
    // unknown one and removes it from its equipped slot, so an empty map would cost the player the
    // equipped skills.
    CalcStatEffect();
    CalcHeroPassive();
    // The feature updates get false because the UpdateStat at the end recomputes every stat once,
    // after all the slots are filled.
    UpdateMasteryStat(false);
    UpdateResearchStat(false);
    UpdateRelicStat(false);
    UpdateTraitStat(false);
    UpdateGlovesStat(false);
    UpdateStat(allStats());
}

// Gives each total a new root over its source leaves and sets the leaves to 0. The leaves are
// members that other methods write directly, while CalcStat reads the results through the roots,
// so a value set on a leaf reaches the total at the next calculation. Slots filled by other code,
// such as ASPD_buff, also return to 0 here.
void HeroMainStatModel::InitMainStatModel() {
    struct Tree {
        HeroMainStat stat;
        Node* root;
        CalcType combination;
        std::vector<Node> children;
        // True for the recovery tree alone, whose second child is itself a tree. Clearing that
        // child's list would cut the recovery off from its percent sources.
        bool keepChildren;
    };
    // The order counts in one place: the HPRecoveryPercent entry stands before HPRecovery, because
    // the latter picks up the root that the former has just created. Every HP child except hp_base
    // is also a child of the percent tree, so one value written to hp_relic, for example, counts
    // in both totals.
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
    for (const Tree& tree : trees) {
        // Works on a copy because the table is const and the recovery tree still has a child to
        // add.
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

// Each call names a configuration key, a default formula and the formula's parameters. The values
// are later passed by position, so the order of the names here must agree with the order at the
// call: CalcPower passes ATK, HP, ASPD, crit chance and crit damage, just as fnPower lists them.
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
    // Assigned last, which lets CalcStat and CalcPower use a set fnPower as the sign that the
    // whole group has been loaded.
    fnPower = ParseConfigFunc("power_calc", fn_power, {"atk", "hp", "ASPD", "crit_chance", "crit_dmg"});
}

// Rebuilds the map from the configuration rows, keyed by name code. A row without a code, or one
// that yields no model, gets no entry, and the sums then skip that item.
void HeroMainStatModel::LoadListEquipment() {
    list_equipment_model.clear();
    for (const auto& row : DBHelper::GetListEquipment())
        if (row && row->name_code)
            if (auto model = DBHelper::GetEquipmentModelByNamecode(row))
                list_equipment_model[*row->name_code] = std::move(model);
}

// The same rebuild for skills. Clearing first drops models whose rows have gone, so those skills
// count as unknown in GetSkillOwnedEffect.
void HeroMainStatModel::LoadListSkill() {
    list_skill_model.clear();
    for (const auto& row : DBHelper::GetListDBSkill())
        if (row && row->namecode)
            if (auto model = DBHelper::GetSkillModelByNamecode(*row->namecode))
                list_skill_model[*row->namecode] = std::move(model);
}

// Pets without a model only drop out of the ATK sum; unlike skills, they are not removed from the
// progress record.
void HeroMainStatModel::LoadListPet() {
    list_pet_model.clear();
    for (const auto& row : DBHelper::GetListDBPet())
        if (row && row->namecode)
            if (auto model = DBHelper::GetPetModelByNamecode(*row->namecode))
                list_pet_model[*row->namecode] = std::move(model);
}

// ---- sources ----------------------------------------------------------------------------------------------

std::pair<double, double> HeroMainStatModel::GetGearOwnedEffect() const {
    // The first number is the ATK sum and the second the HP sum, in both gear methods. Both stay 0
    // when there is no progress record or no map to read.
    std::pair<double, double> sum{0.0, 0.0};
    const auto gameData = progressData();
    if (!gameData || !gameData->data->list_owned_equipment) return sum;
    // The level in the record is not used here; what counts is the figure the model returns.
    for (const auto& [namecode, level] : *gameData->data->list_owned_equipment) {
        auto it = list_equipment_model.find(namecode);
        if (it == list_equipment_model.end() || !it->second) continue;
        sum.first += it->second->GetOwnedStat(HeroMainStat::ATK);
        sum.second += it->second->GetOwnedStat(HeroMainStat::HP);
    }
    return sum;
}

// Adds the equipped bonus on top of the owned one, so a piece that is owned and worn counts
// through both methods. With 20 owned ATK and 50 equipped ATK it brings 70 to atk_weapons.
std::pair<double, double> HeroMainStatModel::GetGearEquippedEffect() const {
    std::pair<double, double> sum{0.0, 0.0};
    const auto gameData = progressData();
    if (!gameData || !gameData->data->equipped_equipemnt) return sum;
    for (const auto& [slot, namecode] : *gameData->data->equipped_equipemnt) {
        // A slot can exist in the map without holding an item.
        if (!namecode) continue;
        auto it = list_equipment_model.find(*namecode);
        if (it == list_equipment_model.end() || !it->second) continue;
        sum.first += it->second->GetEquippedStat(HeroMainStat::ATK);
        sum.second += it->second->GetEquippedStat(HeroMainStat::HP);
    }
    return sum;
}

// Sums the ATK of the owned skills, but is more than a getter: it can also change the progress
// record. A skill found without a model is taken out of the slot that holds it, and the record is
// then saved. That is why the method is not const, unlike the pet and gear sums.
double HeroMainStatModel::GetSkillOwnedEffect() {
    const auto gameData = progressData();
    if (!gameData || !gameData->data->list_owned_skill) return 0.0;
    DBUserProperty& data = *gameData->data;
    double sum = 0;
    std::vector<std::string> unknown;
    for (const auto& [namecode, level] : *data.list_owned_skill) {
        auto it = list_skill_model.find(namecode);
        if (it != list_skill_model.end() && it->second)
            sum += it->second->m_OwnedAtk;
        else
            unknown.push_back(namecode);
    }
    // The usual case ends here, without touching or saving the record.
    if (unknown.empty()) return sum;
    for (const std::string& namecode : unknown) {
        if (!data.equiped_skill) break;
        for (const auto& [slot, held] : *data.equiped_skill) {
            if (held != namecode) continue;
            data.RemoveSkillEquiped(slot);
            // Leaves the walk as soon as the entry is removed, since the map being walked has just
            // changed. At most one slot is therefore cleared for each unknown skill.
            break;
        }
    }
    DBHelper::SaveGameData(gameData, false);
    return sum;
}

double HeroMainStatModel::GetPetOwnedEffect() const {
    const auto gameData = progressData();
    if (!gameData || !gameData->data->list_owned_pet) return 0.0;
    double sum = 0;
    for (const auto& [namecode, level] : *gameData->data->list_owned_pet) {
        auto it = list_pet_model.find(namecode);
        if (it != list_pet_model.end() && it->second) sum += it->second->m_OwnedAtk;
    }
    return sum;
}

// Refreshes the four item slots together, whichever item changed. The values are assigned, not
// added, so repeated calls do not pile up. Only the slots change here: a caller must follow with
// UpdateStat for the totals, the power and the event to catch up.
void HeroMainStatModel::CalcStatEffect() {
    const auto owned = GetGearOwnedEffect();
    const auto equipped = GetGearEquippedEffect();
    atk_weapons->value = owned.first + equipped.first;
    atk_skills->value = GetSkillOwnedEffect();
    atk_pets->value = GetPetOwnedEffect();
    hp_armor->value = owned.second + equipped.second;
}

// The passives arrive as one map for all heroes. Only ATK and CritDmg are taken from it, each into
// its own slot, and the totals change at the next UpdateStat.
void HeroMainStatModel::CalcHeroPassive() {
    const OrderedMap<HeroMainStat, double> passive = HeroUtils::CalcAllHeroActivePassive();
    if (const double* atk = passive.get(HeroMainStat::ATK)) atk_hero_passive->value = *atk;
    if (const double* crit = passive.get(HeroMainStat::CritDmg)) crit_dmg_hero_passive->value = *crit;
}

// ---- feature updates --------------------------------------------------------------------------------------

void HeroMainStatModel::UpdateMasteryStat(bool reload_all_stat) {
    zero({&ASPD_mastery_common, &atk_mastery_common, &hp_mastery_common, &hp_recovery_mastery_common,
          &atk_mastery_promotion, &hp_mastery_promotion, &hp_recovery_mastery_promotion});
    MasteryUtils::ApplyMasteryStat(*this, reload_all_stat);
}

void HeroMainStatModel::UpdateResearchStat(bool reload_all_stat) {
    zero({&atk_research, &hp_research, &hp_recovery_research, &graveyard_shovel_charge_spd_research,
          &graveyard_shovel_limit_research, &graveyard_soul_obtain_research, &research_spd_research});
    CastleResearchUtils::ApplyResearchStat(*this, reload_all_stat);
}

void HeroMainStatModel::UpdateRelicStat(bool reload_all_stat) {
    zero({&atk_relic, &hp_relic});
    RelicUtils::ApplyRelicStat(*this, reload_all_stat);
}

// Takes a total from the caller and hands it to the relic rules. It clears the same two slots as
// the other overload, so either may follow the other without the bonuses adding up.
void HeroMainStatModel::UpdateRelicStat(double totalRelicStat, bool reload_all_stat) {
    zero({&atk_relic, &hp_relic});
    RelicUtils::ApplyRelicStat(*this, totalRelicStat, reload_all_stat);
}

void HeroMainStatModel::UpdateTraitStat(bool reload_all_stat) {
    // The gold, skill damage and pet damage slots are not children of the trees, so
    // InitMainStatModel does not reset them and they return to 0 here.
    zero({&atk_trait, &atk_trait_synergy, &hp_trait, &hp_trait_synergy, &gold_obtain_trait,
          &gold_obtain_trait_synergy, &crit_dmg_trait, &crit_dmg_trait_synergy, &skill_dmg_trait,
          &pet_dmg_trait, &hp_recovery_percent_trait_synergy});
    TraitUtils::ApplyTraitStat(*this, reload_all_stat);
}

void HeroMainStatModel::UpdateGlovesStat(bool reload_all_stat) {
    zero(
        {&atk_gloves, &hp_gloves, &crit_dmg_gloves, &gold_obtain_gloves, &pet_dmg_gloves, &skill_dmg_gloves});
    GlovesUtils::ApplyGlovesStat(*this, reload_all_stat);
}

// ---- recompute
// ----------------------------------------------------------------------------------------------

void HeroMainStatModel::UpdateAllStat() {
    CalcStatEffect();
    CalcHeroPassive();
    UpdateStat(allStats());
}

void HeroMainStatModel::UpdateStat(const std::vector<HeroMainStat>& stats) {
    recompute(stats, true);
}

// The event is still posted and the values are still stored; the only difference is a "noti" entry
// set to false in the payload.
void HeroMainStatModel::UpdateStatWithoutNoti(const std::vector<HeroMainStat>& stats) {
    recompute(stats, false);
}

// Stores each requested stat, then works out the power from the stored values and posts one event
// for the whole list. Stats not in the list keep their last stored value and enter the power with
// it, so a caller must name every stat that its change affects.
void HeroMainStatModel::recompute(const std::vector<HeroMainStat>& stats, bool noti) {
    OrderedMap<HeroMainStat, double> list_update_stat;
    for (HeroMainStat stat : stats) {
        const double v = CalcStat(stat);
        hero_main_stat.set(stat, v);
        list_update_stat.set(stat, v);
    }
    // Read before CalcPower, which overwrites current_power; taken afterwards, the old and new
    // power in the event would be equal.
    const double old = current_power;
    const double power = CalcPower();
    // Stored after the loop, because the power depends on the values the loop has just written.
    hero_main_stat.set(HeroMainStat::Power, power);
    // Without an engine (tools, start-up before the first scene) there is no bus and nobody to tell.
    if (engine::World::current() == nullptr) return;
    IngameNotificationCenter::Values payload{{"stat", stats},
                                             {"list_update_stat", std::move(list_update_stat)},
                                             {"power", power},
                                             {"old_power", old}};
    // The key is added only for the quiet case, so a listener finds no "noti" entry in a normal
    // update.
    if (!noti) payload.emplace("noti", false);
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, &payload);
}

// Overwrites the stored value and nothing else: no tree, no power and no event. The next recompute
// that includes this stat replaces the value.
void HeroMainStatModel::UpdateStat(HeroMainStat stat, double value) {
    hero_main_stat.set(stat, value);
}

// A stat that has not been stored yet reads 0, and the power formula then gets 0 for it.
double HeroMainStatModel::GetHeroMainStat(HeroMainStat stat) const {
    const double* value = hero_main_stat.get(stat);
    return value ? *value : 0.0;
}

int32_t HeroMainStatModel::upgradeLevel(HeroMainStat stat) const {
    const auto gameData = progressData();
    // Without a progress record the stat counts as level 1, so the base formulas still give
    // starting values: 10 ATK and 110 HP.
    return gameData ? gameData->data->GetMainUpgradeLevel(stat) : 1;
}

// For formulas with one parameter. A formula that is not set gives 0 instead of being called.
double HeroMainStatModel::formula(const MyUtils::Formula& fn, double x) const {
    return fn ? (*fn)({x}) : 0.0;
}

// Sets the base slot from the upgrade level where the stat has one, then evaluates the tree. The
// result is returned but not kept in hero_main_stat; recompute does that. A stat without a case
// gives 0.
double HeroMainStatModel::CalcStat(HeroMainStat stat) {
    if (!fnPower) LoadStatConfig();
    const int32_t level = upgradeLevel(stat);
    const double L = static_cast<double>(level);
    switch (stat) {
        case HeroMainStat::ATK: {
            // Linear in the level: level 1 gives 10 and level 5 gives 50.
            const int32_t base = 10 * level;
            baseATK = base;
            atk_base->value = base;
            return atk_total->CalcValue();
        }
        case HeroMainStat::HP: {
            // The same slope as ATK on top of a fixed 100, so level 5 gives 150.
            const int32_t base = 10 * level + 100;
            baseHP = base;
            hp_base->value = base;
            return hp_total->CalcValue();
        }
        case HeroMainStat::HPRecovery: {
            // Level 1 gives 7.0 and each further level adds 0.7, so level 11 gives 14.0.
            const float base = 6.3f + 0.7f * static_cast<float>(level);
            baseHPRecovery = base;
            hp_recovery_base->value = base;
            // The percent tree is a child of the recovery tree, so it is evaluated first; its
            // return value is not needed here.
            hp_recovery_percent_total->CalcValue();
            return hp_recovery_total->CalcValue();
        }
        case HeroMainStat::ASPD:
            ASPD_base->value = formula(fnASPD, L);
            return ASPD_total->CalcValue();
        case HeroMainStat::CritDmg:
            crit_dmg_base->value = formula(fnCritDamage, L);
            return crit_dmg_total->CalcValue();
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
            // The stat is the share of the cooldown that remains: reductions of 0.3 and 0.2 leave
            // 0.5. Reductions that reach or pass 1 in total, such as 0.7 and 0.4, give 0 and never
            // a negative share.
            const double x = 1.0 - skillCooldown - skillCooldownFlyingBox;
            return x > 0 ? x : 0.0;
        }
        case HeroMainStat::GoldObtain:
            // Depends on the collected bonus and not on an upgrade level.
            return formula(fnGoldObtain, SumBonusGoldObtain);
        case HeroMainStat::AdditionMaxShovel:
            return graveyard_shovel_limit_total->CalcValue();
        case HeroMainStat::ShovelRecharge:
            return graveyard_shovel_charge_spd_total->CalcValue();
        case HeroMainStat::ResearchMaterialGain:
            return graveyard_soul_obtain_total->CalcValue();
        case HeroMainStat::ResearchSpeed:
            return research_spd_total->CalcValue();
        default:
            return 0.0;
    }
}

// Works from the stored stats, not from the trees, so the stats must be recomputed and stored
// first. It also copies the power into the progress record and has the record saved, which means
// that each recompute leads to a save call.
double HeroMainStatModel::CalcPower() {
    if (!fnPower) LoadStatConfig();
    const double power =
        (*fnPower)({GetHeroMainStat(HeroMainStat::ATK), GetHeroMainStat(HeroMainStat::HP),
                    GetHeroMainStat(HeroMainStat::ASPD), GetHeroMainStat(HeroMainStat::CritChance),
                    GetHeroMainStat(HeroMainStat::CritDmg)});
    current_power = power;
    if (auto gameData = progressData()) {
        gameData->data->hero_power = power;
        DBHelper::SaveGameData(gameData, false);
    }
    return power;
}

// ---- item updates -----------------------------------------------------------------------------------------

void HeroMainStatModel::UpdateEquipment(const std::string& namecode, std::shared_ptr<EquipmentModel> model) {
    if (!model) model = DBHelper::GetEquipmentModelByNamecode(namecode);
    if (!model) return;
    list_equipment_model[namecode] = std::move(model);
    CalcStatEffect();
    UpdateStat(gearStats());
}

// Stores all models before a single recompute, so a batch posts one event instead of one for each
// item. An empty batch does nothing, while one holding only null entries still recomputes.
void HeroMainStatModel::UpdateEquipment(const std::vector<std::shared_ptr<EquipmentModel>>& models) {
    if (models.empty()) return;
    for (const auto& model : models)
        if (model) list_equipment_model[model->m_NameCode] = model;
    CalcStatEffect();
    UpdateStat(gearStats());
}

// The new model goes into the map before CalcStatEffect, since the sum reads the ATK from there.
void HeroMainStatModel::UpdateSkill(const std::string& namecode, std::shared_ptr<SkillModel> model) {
    if (!model) model = DBHelper::GetSkillModelByNamecode(namecode);
    if (!model) return;
    list_skill_model[namecode] = std::move(model);
    CalcStatEffect();
    UpdateStat(atkOnly());
}

void HeroMainStatModel::UpdateSkill(const std::vector<std::shared_ptr<SkillModel>>& models) {
    if (models.empty()) return;
    // The map is keyed by strings, so the enum is turned into its name. That name must equal the
    // name code in the owned list, or the sum will not find the model.
    for (const auto& model : models)
        if (model) list_skill_model[std::string(EnumToString(model->m_NameCode))] = model;
    CalcStatEffect();
    UpdateStat(atkOnly());
}

void HeroMainStatModel::UpdatePet(const std::string& namecode, std::shared_ptr<PetModel> model) {
    if (!model) model = DBHelper::GetPetModelByNamecode(namecode);
    if (!model) return;
    list_pet_model[namecode] = std::move(model);
    CalcStatEffect();
    UpdateStat(atkOnly());
}

void HeroMainStatModel::UpdatePet(const std::vector<std::shared_ptr<PetModel>>& models) {
    if (models.empty()) return;
    for (const auto& model : models)
        if (model) list_pet_model[std::string(EnumToString(model->m_NameCode))] = model;
    CalcStatEffect();
    UpdateStat(atkOnly());
}

// Builds the models itself. Empty codes and codes that yield no model are skipped, leaving an
// earlier entry as it was, and the recompute still runs for the rest.
void HeroMainStatModel::UpdatePet(const std::vector<std::string>& namecodes) {
    if (namecodes.empty()) return;
    for (const std::string& namecode : namecodes) {
        if (namecode.empty()) continue;
        if (auto model = DBHelper::GetPetModelByNamecode(namecode))
            list_pet_model[namecode] = std::move(model);
    }
    CalcStatEffect();
    UpdateStat(atkOnly());
}
