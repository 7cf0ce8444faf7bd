// Active-skill values by level, descriptions, the local enhance and upgrade test, and the loading of a
// skill's object template.
#include "game/loadout/SkillUtils.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/NumberFormat.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/RelicUtils.h"
#include "game/loadout/SkillFightCalls.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"

namespace {

// Computes skill values by level, builds their descriptions, applies a local enhance and loads
// skill templates. The values start from the table row and grow by a fixed step per level, while
// enhancing and the upgrade test work on the cached game data through DBHelper. Loading goes from
// name code to path to template, then hands the template and a skill record to the fight through
// SkillFightCalls.
struct Step {
    std::string_view code;
    double step;
};
constexpr Step kSteps[] = {{"magic_coin", 0.05},      {"meteorite", 0.5},       {"magic_ball", 0.11},
                           {"lightning_strike", 0.2}, {"eagle_hugs_bomb", 0.3}, {"explosion_trap", 5.5},
                           {"winter_verflow", 15}};
constexpr double kDefaultStep = 0.07;

}  // namespace

double SkillUtils::GetSkillStatStep(const std::string& namecode) {
    for (const Step& entry : kSteps)
        if (entry.code == namecode) return entry.step;
    return kDefaultStep;
}

// Linear growth from the first value, so level 1 returns it unchanged. A magic_ball row starting
// at 2 gives 2 + 10 x 0.11 = 3.1 at level 11.
double SkillUtils::GetSkillStatValue(const std::shared_ptr<DBSkill>& row, int32_t level) {
    if (!row || !row->data || row->data->list_value.empty()) return 0;
    return row->data->list_value[0] +
           static_cast<double>(level - 1) * GetSkillStatStep(row->namecode.value_or(std::string()));
}

std::string SkillUtils::GetSkillDesc(const SkillModel& model) {
    if (model.m_NameCode == SkillNameCode::None) return std::string();
    const std::string namecode = EnumToString(model.m_NameCode);
    const std::string format = LanguageUtils::GetLocalizeShort(namecode + "_desc", LanguageCategory::Skill);
    const double value = model.list_value.empty() ? 0.0 : model.list_value[0];
    // The main value is a ratio, so 1.25 becomes "125".
    const std::string percent = engine::formatFixed(value * 100, 0);
    std::vector<std::string> args;
    // The order of args must match the placeholders in the localised text. Where a fixed number
    // comes first it fills {0} and the percentage moves to {1}; fury shows its raw value, not a
    // percentage.
    switch (model.m_NameCode) {
        case SkillNameCode::fury:
            args = {engine::formatFixed(value, 2), engine::formatFixed(model.m_Duration, 2)};
            break;
        case SkillNameCode::magic_ball:
            args = {"5", percent};
            break;
        case SkillNameCode::lightning_strike:
            args = {"4", percent};
            break;
        case SkillNameCode::checkmate:
        case SkillNameCode::burn:
            args = {"6", percent};
            break;
        default:
            args = {percent};
            break;
    }
    return RelicUtils::FormatPositional(format, args);
}

void SkillUtils::EnhanceSkill(const std::string& namecode) {
    const int32_t level = DBHelper::GetSkillLevel(namecode);
    // Must come before the price is read: at the maximum the price is 0, which any shard count
    // covers, so the level would rise for free.
    if (level >= DBHelper::GetSkillMaxLevelConfig()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    int32_t shard = data.GetSkillShard(namecode);
    const int32_t need = DBHelper::GetSkillShardRequire(namecode, level);
    int32_t next = level;
    // With 7 shards and a price of 5 the level rises by one and 2 shards stay. When short, level
    // and shards are written back as read and the save still runs.
    if (shard >= need) {
        next = level + 1;
        shard -= need;
    }
    data.SetSkillLevel(namecode, next);
    data.SetSkillShard(namecode, shard);
    DBHelper::SaveGameData(gameData, false);
}

bool SkillUtils::CanUpgradeSKill() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->list_owned_skill) return false;
    // The light model answers the same level and shard test as the full one without its formula.
    const RecordList<DBSkill> rows = DBHelper::GetListDBSkill();
    // Walks a copy because building each model reads the skill's level, and that read may change
    // the stored record.
    const auto owned = *gameData->data->list_owned_skill;
    for (const auto& [namecode, level] : owned) {
        const auto model = DBHelper::GetSkillModelByNamecodeQuick(gameData, namecode, rows);
        if (model && model->CanUpgrade()) return true;
    }
    return false;
}

std::string SkillUtils::GetSkillPrefPath(const std::string& namecode) {
    return "Prefabs/Gameplay/Skill/" + namecode + "/skill_" + namecode;
}

std::optional<engine::Template> SkillUtils::GetSkillPrefByNamecode(const std::string& namecode) {
    return ResourceStore::LoadTemplate(GetSkillPrefPath(namecode));
}

std::shared_ptr<SkillPrefab> SkillUtils::GetSkillByNamecode(const std::string& namecode,
                                                            const std::shared_ptr<SkillModel>& model) {
    // Looked up first, so a missing template returns before any player record is read.
    std::optional<engine::Template> found = GetSkillPrefByNamecode(namecode);
    if (!found) return nullptr;
    // This can still be null when the skill has neither a row nor an authored asset; PrepareSkill
    // then takes the default record.
    std::shared_ptr<SkillModel> record = model ? model : DBHelper::GetSkillModelByNamecode(namecode);
    return SkillFightCalls::PrepareSkill.callOr(nullptr, *found, record);
}
