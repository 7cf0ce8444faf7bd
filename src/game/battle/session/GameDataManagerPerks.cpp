// The run state's perks: the catalogue of the run, the pools offers are drawn from, the level-up draw and
// the recording of a chosen perk with stacking, slot limits and evolution.
#include <string>

#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/PerkModel.h"
#include "game/core/Constants.h"
#include "game/resources/FallbackConfigs.h"

std::shared_ptr<PerkModel> GameDataManager::GetPerkData(const std::string& nameCode) {
    auto& cache = getInstance()->m_CachePerkData;
    std::shared_ptr<PerkModel> found;
    if (const auto cached = cache.find(nameCode); cached != cache.end() && cached->second) {
        found = cached->second;
    } else {
        found = DBHelper::GetPerkModelByNameCode(nameCode);
        if (!found && Constants::TEST_LOCAL_DATA)
            if (const auto config = PerkConfig::Load(nameCode); config && config->perkData)
                found = config->perkData->Clone();
        cache[nameCode] = found;
    }
    return found ? found->Clone() : nullptr;
}
