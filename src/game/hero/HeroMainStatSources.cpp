// The sources of the hero's stats: the owned gear, skills and pets, the heroes' passives and the features
// that fill their slots, and the full build at start-up.
#include "game/castle/research/CastleResearchUtils.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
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

// This is the number of indices that allStats casts to HeroMainStat, so the last stat it reaches
// is number 32. The count has to keep pace with the enum.
constexpr int32_t kStatCount = 33;

const std::vector<HeroMainStat>& allStats() {
    static const std::vector<HeroMainStat> stats = [] {
        std::vector<HeroMainStat> list;
        for (int32_t i = 0; i < kStatCount; ++i)
            list.push_back(static_cast<HeroMainStat>(i));
        return list;
    }();
    return stats;
}

// The four stats that a change to worn or owned gear can move: ATK through atk_weapons, the HP and
// recovery stats through hp_armor.
const std::vector<HeroMainStat>& gearStats() {
    static const std::vector<HeroMainStat> stats{HeroMainStat::ATK, HeroMainStat::HP,
                                                 HeroMainStat::HPRecovery, HeroMainStat::HPRecoveryPercent};
    return stats;
}

// The stat to recompute after a skill or pet change, as both bring only owned ATK.
const std::vector<HeroMainStat>& atkOnly() {
    static const std::vector<HeroMainStat> stats{HeroMainStat::ATK};
    return stats;
}

// Sets the value of existing nodes and leaves the nodes themselves in place, so trees that hold
// them as children see the 0.
void zero(std::initializer_list<const HeroMainStatModel::Node*> nodes) {
    for (const auto* node : nodes)
        (*node)->value = 0;
}

// The shared pointer returned keeps the record alive while a caller walks the maps inside it.
std::shared_ptr<DBGameData> progressData() {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData : nullptr;
}

}  // namespace

// ---- build ------------------------------------------------------------------------------------------------

void HeroMainStatModel::LoadAllStat() {
    InitMainStatModel();
    LoadStatConfig();
    LoadListEquipment();
    LoadListSkill();
    LoadListPet();
    CalcStatEffect();
    CalcHeroPassive();
    UpdateMasteryStat(false);
    UpdateResearchStat(false);
    UpdateRelicStat(false);
    UpdateTraitStat(false);
    UpdateGlovesStat(false);
    // The only recompute asked for directly in the build. It also works out the power, from stats
    // that are all fresh by then.
    UpdateStat(allStats());
}

// Entries that UpdateEquipment put in earlier are dropped as well, so after this call the map
// holds only what the configuration rows yield.
void HeroMainStatModel::LoadListEquipment() {
    list_equipment_model.clear();
    for (const auto& row : DBHelper::GetListEquipment())
        if (row && row->name_code)
            if (auto model = DBHelper::GetEquipmentModelByNamecode(row))
                list_equipment_model[*row->name_code] = std::move(model);
}

// A skill missed here is not lost for good: GetSkillOwnedEffect tries to build its model again
// when the player owns it.
void HeroMainStatModel::LoadListSkill() {
    list_skill_model.clear();
    for (const auto& row : DBHelper::GetListDBSkill())
        if (row && row->namecode)
            if (auto model = DBHelper::GetSkillModelByNamecode(*row->namecode))
                list_skill_model[*row->namecode] = std::move(model);
}

// There is no second attempt for pets, so an owned pet without an entry adds nothing until
// UpdatePet or another load supplies its model.
void HeroMainStatModel::LoadListPet() {
    list_pet_model.clear();
    for (const auto& row : DBHelper::GetListDBPet())
        if (row && row->namecode)
            if (auto model = DBHelper::GetPetModelByNamecode(*row->namecode))
                list_pet_model[*row->namecode] = std::move(model);
}

// ---- sources ----------------------------------------------------------------------------------------------

std::pair<double, double> HeroMainStatModel::GetGearOwnedEffect() const {
    std::pair<double, double> sum{0.0, 0.0};
    const auto gameData = progressData();
    if (!gameData || !gameData->data->list_owned_equipment) return sum;
    for (const auto& [namecode, level] : *gameData->data->list_owned_equipment) {
        auto it = list_equipment_model.find(namecode);
        // An owned piece without a model is skipped, and the rest of the sum is still returned.
        if (it == list_equipment_model.end() || !it->second) continue;
        sum.first += it->second->GetOwnedStat(HeroMainStat::ATK);
        sum.second += it->second->GetOwnedStat(HeroMainStat::HP);
    }
    return sum;
}

// Walks the equipped slots and not the owned list, so the bonus comes from what is worn. A slot
// with no item, or with an item that has no model, adds nothing.
std::pair<double, double> HeroMainStatModel::GetGearEquippedEffect() const {
    std::pair<double, double> sum{0.0, 0.0};
    const auto gameData = progressData();
    if (!gameData || !gameData->data->equipped_equipemnt) return sum;
    for (const auto& [slot, namecode] : *gameData->data->equipped_equipemnt) {
        if (!namecode) continue;
        auto it = list_equipment_model.find(*namecode);
        if (it == list_equipment_model.end() || !it->second) continue;
        sum.first += it->second->GetEquippedStat(HeroMainStat::ATK);
        sum.second += it->second->GetEquippedStat(HeroMainStat::HP);
    }
    return sum;
}

// Adds up the owned ATK, filling gaps in list_skill_model on the way, and then unequips the skills
// for which no model could be had. The sum does not include those skills. Both the map and the
// progress record may therefore differ after the call.
double HeroMainStatModel::GetSkillOwnedEffect() {
    const auto gameData = progressData();
    if (!gameData || !gameData->data->list_owned_skill) return 0.0;
    DBUserProperty& data = *gameData->data;
    double sum = 0;
    std::vector<std::string> unknown;
    for (const auto& [namecode, level] : *data.list_owned_skill) {
        auto it = list_skill_model.find(namecode);
        // A map not yet filled, or filled before the row was added, holds no model for a skill that has a
        // row: build it here rather than take the skill for one whose configuration has gone.
        if (it == list_skill_model.end() || !it->second)
            if (const auto row = DBHelper::GetDBSkillByNamecode(namecode))
                if (auto model = DBHelper::GetSkillModelByNamecode(row))
                    it = list_skill_model.insert_or_assign(namecode, std::move(model)).first;
        // By now a missing model has had its second chance. A skill still without one has no row,
        // or a row from which no model could be built, and both cases are treated alike.
        if (it != list_skill_model.end() && it->second)
            sum += it->second->m_OwnedAtk;
        else
            unknown.push_back(namecode);
    }
    // Tracks whether a slot was really cleared. A skill that is unknown but not equipped changes
    // nothing in the record, so it causes no save on each recalculation.
    bool removed = false;
    for (const std::string& namecode : unknown) {
        if (!data.equiped_skill) break;
        for (const auto& [slot, held] : *data.equiped_skill) {
            if (held != namecode) continue;
            // Logged before the removal, while the slot taken from the map entry can still be
            // read.
            SimpleLog::LogWarning("HeroMainStatModel: skill", namecode,
                                  "has no configuration row; unequipped from slot", slot);
            data.RemoveSkillEquiped(slot);
            removed = true;
            // The map has just been changed, so the walk must not go on. The outer loop starts a
            // new walk for the next name.
            break;
        }
    }
    // One save covers all the removals.
    if (removed) DBHelper::SaveGameData(gameData, false);
    return sum;
}

// Read-only, unlike the skill sum: a pet without a model is passed over and the record stays as it
// is.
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

// Each slot gets a fresh sum over everything owned, so calling this again without a change gives
// the same values. For example, owned gear ATK of 30 and equipped ATK of 45 put 75 into
// atk_weapons.
void HeroMainStatModel::CalcStatEffect() {
    const auto owned = GetGearOwnedEffect();
    const auto equipped = GetGearEquippedEffect();
    atk_weapons->value = owned.first + equipped.first;
    atk_skills->value = GetSkillOwnedEffect();
    atk_pets->value = GetPetOwnedEffect();
    hp_armor->value = owned.second + equipped.second;
}

// Writes into slots of the ATK and CritDmg trees, so both stats need recomputing afterwards;
// LoadAllStat and UpdateAllStat do so with the full list.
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

// Covers the three hero stats, the three graveyard bonuses and the research speed, since one set
// of research rules serves them all.
void HeroMainStatModel::UpdateResearchStat(bool reload_all_stat) {
    zero({&atk_research, &hp_research, &hp_recovery_research, &graveyard_shovel_charge_spd_research,
          &graveyard_shovel_limit_research, &graveyard_soul_obtain_research, &research_spd_research});
    CastleResearchUtils::ApplyResearchStat(*this, reload_all_stat);
}

// Leaves the relic total to the relic rules, whereas the overload below is given it by the caller.
void HeroMainStatModel::UpdateRelicStat(bool reload_all_stat) {
    zero({&atk_relic, &hp_relic});
    RelicUtils::ApplyRelicStat(*this, reload_all_stat);
}

void HeroMainStatModel::UpdateRelicStat(double totalRelicStat, bool reload_all_stat) {
    zero({&atk_relic, &hp_relic});
    RelicUtils::ApplyRelicStat(*this, totalRelicStat, reload_all_stat);
}

// The percent synergy slot belongs to the recovery percent tree, so it reaches HPRecovery through
// that tree.
void HeroMainStatModel::UpdateTraitStat(bool reload_all_stat) {
    zero({&atk_trait, &atk_trait_synergy, &hp_trait, &hp_trait_synergy, &gold_obtain_trait,
          &gold_obtain_trait_synergy, &crit_dmg_trait, &crit_dmg_trait_synergy, &skill_dmg_trait,
          &pet_dmg_trait, &hp_recovery_percent_trait_synergy});
    TraitUtils::ApplyTraitStat(*this, reload_all_stat);
}

// Only the six slots named here are cleared before the gloves rules run; the slots of other
// features keep their values.
void HeroMainStatModel::UpdateGlovesStat(bool reload_all_stat) {
    zero(
        {&atk_gloves, &hp_gloves, &crit_dmg_gloves, &gold_obtain_gloves, &pet_dmg_gloves, &skill_dmg_gloves});
    GlovesUtils::ApplyGlovesStat(*this, reload_all_stat);
}

// ---- recompute --------------------------------------------------------------------------------------------

void HeroMainStatModel::UpdateAllStat() {
    CalcStatEffect();
    CalcHeroPassive();
    UpdateStat(allStats());
}

// ---- item updates -----------------------------------------------------------------------------------------

void HeroMainStatModel::UpdateEquipment(const std::string& namecode, std::shared_ptr<EquipmentModel> model) {
    if (!model) model = DBHelper::GetEquipmentModelByNamecode(namecode);
    if (!model) return;
    list_equipment_model[namecode] = std::move(model);
    CalcStatEffect();
    UpdateStat(gearStats());
}

void HeroMainStatModel::UpdateEquipment(const std::vector<std::shared_ptr<EquipmentModel>>& models) {
    // Returns before the recompute, so an empty batch causes neither a save nor an event.
    if (models.empty()) return;
    for (const auto& model : models)
        if (model) list_equipment_model[model->m_NameCode] = model;
    CalcStatEffect();
    UpdateStat(gearStats());
}

// A null model asks for one to be built from the name code. When that fails too, the earlier map
// entry is kept and nothing is recomputed.
void HeroMainStatModel::UpdateSkill(const std::string& namecode, std::shared_ptr<SkillModel> model) {
    if (!model) model = DBHelper::GetSkillModelByNamecode(namecode);
    if (!model) return;
    list_skill_model[namecode] = std::move(model);
    CalcStatEffect();
    UpdateStat(atkOnly());
}

// Here the key comes from the model and not from the caller, through the enum's name. If two
// models share a name, the later one stays.
void HeroMainStatModel::UpdateSkill(const std::vector<std::shared_ptr<SkillModel>>& models) {
    if (models.empty()) return;
    for (const auto& model : models)
        if (model) list_skill_model[std::string(EnumToString(model->m_NameCode))] = model;
    CalcStatEffect();
    UpdateStat(atkOnly());
}

// Follows the skill path with the pet map: store the model, refresh the sums, then recompute ATK
// and with it the power.
void HeroMainStatModel::UpdatePet(const std::string& namecode, std::shared_ptr<PetModel> model) {
    if (!model) model = DBHelper::GetPetModelByNamecode(namecode);
    if (!model) return;
    list_pet_model[namecode] = std::move(model);
    CalcStatEffect();
    UpdateStat(atkOnly());
}

// Null entries are skipped one by one, so a gap in the list does not stop the models after it.
void HeroMainStatModel::UpdatePet(const std::vector<std::shared_ptr<PetModel>>& models) {
    if (models.empty()) return;
    for (const auto& model : models)
        if (model) list_pet_model[std::string(EnumToString(model->m_NameCode))] = model;
    CalcStatEffect();
    UpdateStat(atkOnly());
}

void HeroMainStatModel::UpdatePet(const std::vector<std::string>& namecodes) {
    if (namecodes.empty()) return;
    for (const std::string& namecode : namecodes) {
        if (namecode.empty()) continue;
        // Only a model that was really built replaces the entry; on failure the pet goes on
        // counting with its former model, if it had one.
        if (auto model = DBHelper::GetPetModelByNamecode(namecode))
            list_pet_model[namecode] = std::move(model);
    }
    // Outside the loop, so any number of pets costs one pass over the sums and posts one event.
    CalcStatEffect();
    UpdateStat(atkOnly());
}
