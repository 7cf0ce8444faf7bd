// Active-skill values by level and the loading of a skill's object template.
#include "game/loadout/SkillUtils.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/SkillFightCalls.h"
#include "game/loadout/SkillModel.h"
#include "game/resources/ResourceStore.h"

namespace {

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

double SkillUtils::GetSkillStatValue(const std::shared_ptr<DBSkill>& row, int32_t level) {
    if (!row || !row->data || row->data->list_value.empty()) return 0;
    return row->data->list_value[0] +
           static_cast<double>(level - 1) * GetSkillStatStep(row->namecode.value_or(std::string()));
}

std::string SkillUtils::GetSkillPrefPath(const std::string& namecode) {
    return "Prefabs/Gameplay/Skill/" + namecode + "/skill_" + namecode;
}

std::optional<engine::Template> SkillUtils::GetSkillPrefByNamecode(const std::string& namecode) {
    return ResourceStore::LoadTemplate(GetSkillPrefPath(namecode));
}

std::shared_ptr<SkillPrefab> SkillUtils::GetSkillByNamecode(const std::string& namecode,
                                                            const std::shared_ptr<SkillModel>& model) {
    std::optional<engine::Template> found = GetSkillPrefByNamecode(namecode);
    if (!found) return nullptr;
    std::shared_ptr<SkillModel> record = model ? model : DBHelper::GetSkillModelByNamecode(namecode);
    return SkillFightCalls::PrepareSkill.callOr(nullptr, *found, record);
}
