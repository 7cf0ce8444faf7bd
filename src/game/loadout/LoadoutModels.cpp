// Skill and pet models from their configuration rows and the player's progress record.
#include <algorithm>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/RunState.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/PetHelper.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"
#include "game/resources/ResourceStore.h"

namespace {

// The order of the names is the order of the arguments that ownedEffect passes, level first and
// rarity second. Both places must change together, or formulas would read the wrong values.
const std::vector<std::string>& levelRarity() {
    static const std::vector<std::string> names{"level", "rarity"};
    return names;
}

// An empty owned-effect text (the configuration's default) means no effect.
double ownedEffect(const std::optional<std::string>& text, int32_t level, ItemRarity rarity, bool cached) {
    if (!text || text->empty()) return 0.0;
    try {
        // Pets go through ParsePetFunc and skills through ParseFunc, as the callers' flag says.
        // Rarity enters the formula as its enum number: level * 2 + rarity at level 5 with rarity
        // number 3 gives 13.
        const MyUtils::Formula formula =
            cached ? MyUtils::ParsePetFunc(*text, levelRarity()) : MyUtils::ParseFunc(*text, levelRarity());
        return (*formula)({static_cast<double>(level), static_cast<double>(static_cast<int32_t>(rarity))});
    } catch (const MyUtils::FormulaError& e) {
        // A formula that fails is reported and counts as 0, so one bad configuration text does not
        // stop the model from being built.
        MyUtils::ReportFormulaFailure(*text, e.what());
        return 0.0;
    }
}

// The authored model of a skill without a row, copied for the caller; null when there is none.
std::shared_ptr<SkillModel> storedSkill(const std::string& namecode) {
    const auto stored = SkillConfig::Load(namecode);
    return stored && stored->skillData ? std::make_shared<SkillModel>(*stored->skillData) : nullptr;
}

}  // namespace

double SkillModel::CalcOwnedEffect() const {
    return ownedEffect(owned_effect_formula, m_Level, m_Rarity, false);
}

// A code that names no skill becomes None. Only the name and level are set here; the stats keep
// their old values until CalcStat runs.
void SkillModel::SetSkill(const std::string& code, int32_t level) {
    m_NameCode = EnumFromName<SkillNameCode>(code).value_or(SkillNameCode::None);
    m_Level = level;
}

void SkillModel::CalcStat() {
    CalcStat(DBHelper::GetDBSkillByNamecode(EnumToString(m_NameCode)));
}

// Level, rarity, formula and value list must be set beforehand. Only the first value is replaced,
// and it is computed from the row and not from the old value, so repeated calls do not compound.
// Without a row the list stays as it is.
void SkillModel::CalcStat(const std::shared_ptr<DBSkill>& row) {
    m_OwnedAtk = CalcOwnedEffect();
    if (row && !list_value.empty()) list_value[0] = SkillUtils::GetSkillStatValue(row, m_Level);
}

double PetModel::CalcOwnedEffect() const {
    return ownedEffect(owned_effect_formula, m_Level, m_Rarity, true);
}

double PetModel::CalcAtkRatio() const {
    return ownedEffect(atk_ratio_formula, m_Level, m_Rarity, true);
}

// The ratio has to be computed before the attack that uses it: a hero ATK of 200 with a ratio of
// 0.5 gives the pet 100. Outside a run, or when the hero has no ATK entry, m_Atk keeps its earlier
// value.
void PetModel::CalcStat() {
    m_AtkRatio = CalcAtkRatio();
    m_OwnedAtk = CalcOwnedEffect();
    const RunState* run = RunState::Running();
    if (run == nullptr) return;
    const auto& stats = run->RunHeroMainStats();
    if (const double* atk = stats.get(HeroMainStat::ATK)) m_Atk = *atk * m_AtkRatio;
}

// The level and unlock state come from the player's progress, and the full model is looked up for
// its rarity. For a pet with no model the method stops after the name code, leaving the other
// fields untouched.
void PetModel::SetPet(const std::string& namecode, int32_t) {
    m_NameCode = EnumFromName<PetNameCode>(namecode).value_or(PetNameCode::None);
    const auto full = DBHelper::GetPetModelByNamecode(namecode);
    if (!full) return;
    m_Rarity = full->m_Rarity;
    m_Level = DBHelper::GetPetLevel(namecode);
    m_Unlocked = DBHelper::IsPetUnlock(namecode);
}

// Takes the rarity straight from the given row, with no second lookup. The formulas and the stats
// derived from them are not filled here.
void PetModel::SetPetFromDB(const DBPet& dbPet) {
    const std::string namecode = dbPet.namecode.value_or(std::string());
    m_NameCode = EnumFromName<PetNameCode>(namecode).value_or(PetNameCode::None);
    m_Rarity = static_cast<ItemRarity>(dbPet.rarity);
    m_Level = DBHelper::GetPetLevel(namecode);
    m_Unlocked = DBHelper::IsPetUnlock(namecode);
}

namespace DBHelper {

RecordList<DBSkill> GetListDBSkill() {
    return GetList<DBSkill>();
}

// A configuration row takes precedence over the authored model. The result is null when neither
// exists, so callers must test it.
std::shared_ptr<SkillModel> GetSkillModelByNamecode(const std::string& namecode) {
    const auto row = GetDBSkillByNamecode(namecode);
    return row ? GetSkillModelByNamecode(row) : storedSkill(namecode);
}

// Builds the full model, and the order matters: the level comes before the required shards, which
// depend on it, and CalcStat comes last because it reads the level, rarity, formula and value
// list.
std::shared_ptr<SkillModel> GetSkillModelByNamecode(const std::shared_ptr<DBSkill>& row) {
    if (!row) return nullptr;
    const std::string namecode = row->namecode.value_or(std::string());
    auto model = std::make_shared<SkillModel>();
    model->m_NameCode = EnumFromName<SkillNameCode>(namecode).value_or(SkillNameCode::None);
    model->m_Rarity = static_cast<ItemRarity>(row->rarity);
    model->m_Cooldown = row->cooldown;
    model->m_Duration = row->duration;
    model->m_Level = GetSkillLevel(namecode);
    model->owned_effect_formula = GetConfigString("skill_owned_effect", std::string());
    model->m_Unlocked = IsSkillUnlock(namecode);
    model->m_Equiped = IsSkillEquiped(namecode);
    model->m_Shard = GetSkillShard(namecode);
    model->m_RequireShard = GetSkillShardRequire(namecode, model->m_Level);
    if (row->data) model->list_value = row->data->list_value;
    model->CalcStat(row);
    return model;
}

// The caller supplies the game data and the rows, so a loop over many skills can fetch them once
// and reuse them. A skill without a row still falls back to its authored model.
std::shared_ptr<SkillModel> GetSkillModelByNamecodeQuick(const std::shared_ptr<DBGameData>& gameData,
                                                         const std::string& namecode,
                                                         const RecordList<DBSkill>& rows) {
    const auto row = GetDBSkillByNamecode(namecode, rows);
    return row ? GetSkillModelByNamecodeQuick(gameData, row) : storedSkill(namecode);
}

// Fills only the name, rarity, level and shard counts. Cooldown, duration, effect values and the
// unlocked and equipped flags stay at their defaults, so code that needs those has to use
// GetSkillModelByNamecode.
std::shared_ptr<SkillModel> GetSkillModelByNamecodeQuick(const std::shared_ptr<DBGameData>& gameData,
                                                         const std::shared_ptr<DBSkill>& row) {
    if (!row) return nullptr;
    const std::string namecode = row->namecode.value_or(std::string());
    auto model = std::make_shared<SkillModel>();
    model->m_NameCode = EnumFromName<SkillNameCode>(namecode).value_or(SkillNameCode::None);
    model->m_Rarity = static_cast<ItemRarity>(row->rarity);
    model->m_Level = GetSkillLevel(gameData, namecode);
    model->m_Shard = GetSkillShard(gameData, namecode);
    model->m_RequireShard = GetSkillShardRequire(namecode, model->m_Level);
    return model;
}

RecordList<DBPet> GetListDBPet() {
    return GetList<DBPet>();
}

std::shared_ptr<PetModel> GetPetModelByNamecode(const std::string& namecode) {
    const auto row = GetDBPetByNamecode(namecode);
    if (!row) {
        // The authored model is copied into a new object, so the caller's changes do not reach the
        // stored configuration.
        const auto stored = PetConfig::Load(namecode);
        return stored && stored->petData ? std::make_shared<PetModel>(*stored->petData) : nullptr;
    }
    auto model = std::make_shared<PetModel>();
    model->m_NameCode = EnumFromName<PetNameCode>(namecode).value_or(PetNameCode::None);
    model->m_Rarity = static_cast<ItemRarity>(row->rarity);
    model->m_Level = GetPetLevel(namecode);
    model->m_ASPD = row->aspd;
    // The attack ratio is configured per rank: rank 3 reads the key pet_atk_ratio_3. If the text
    // comes back empty, the ratio is 0, and so is the pet's attack during a run that has a hero
    // ATK.
    std::string ratioKey = "pet_atk_ratio_";
    ratioKey += std::to_string(row->rank);
    model->atk_ratio_formula = GetConfigString(ratioKey, std::string());
    model->owned_effect_formula = GetConfigString("pet_owned_effect", std::string());
    model->m_Unlocked = IsPetUnlock(namecode);
    model->m_Equiped = IsPetEquiped(namecode);
    model->m_Shard = GetPetShard(namecode);
    model->m_RequireShard = GetPetShardRequire(namecode, model->m_Level);
    // Runs after the level, rarity and both formulas are in place, since it evaluates them at
    // once.
    model->CalcStat();
    // A row without a class leaves the model's default class.
    if (row->pet_class) model->pet_class = row->GetPetClasses();
    return model;
}

// The first call for a record that has no equipped map creates an empty one and saves it unforced,
// so even this getter can write. The map is returned by value: changing the result does not equip
// anything. Without a progress record the result is empty and nothing is saved.
OrderedMap<int32_t, std::optional<std::string>> GetListEquipedPet() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return {};
    auto& equipped = gameData->data->equiped_pet;
    if (!equipped) {
        equipped.emplace();
        SaveGameData(gameData, false);
    }
    return *equipped;
}

// The name code is also the template's file name under the pets folder, so the two have to match
// exactly.
std::optional<engine::Template> GetPetByNamecode(const std::string& namecode) {
    return ResourceStore::LoadTemplate("Prefabs/GamePlay/Characters/Pets/" + namecode);
}

}  // namespace DBHelper
