// Research stats applied to the hero stat model.
#include "game/castle/research/CastleResearchUtils.h"

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"

namespace {

HeroMainStatModel::Node slotOf(HeroMainStatModel& model, const std::optional<std::string>& boost) {
    if (boost == "ATK") return model.atk_research;
    if (boost == "HP") return model.hp_research;
    if (boost == "ShovelChargeSpeed") return model.graveyard_shovel_charge_spd_research;
    if (boost == "ShovelLimit") return model.graveyard_shovel_limit_research;
    if (boost == "SoulObtain") return model.graveyard_soul_obtain_research;
    if (boost == "ResearchSpeed") return model.research_spd_research;
    return nullptr;
}

}  // namespace

std::shared_ptr<DBResearch> DBHelper::GetDBResearchByTypeAndLevel(const std::string& type, int32_t level) {
    for (const auto& row : GetList<DBResearch>())
        if (row && row->type == type && row->level == level) return row;
    return nullptr;
}

void CastleResearchUtils::ApplyResearchStat(HeroMainStatModel& model, bool reload_all_stat) {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data && gameData->data->research_level) {
        const auto rows = DBHelper::GetList<DBResearch>();
        for (const auto& [type, level] : *gameData->data->research_level) {
            if (level < 1) continue;
            for (const auto& row : rows) {
                if (!row || row->type != type || row->level != level) continue;
                if (auto slot = slotOf(model, row->boost)) slot->value += row->value;
                break;
            }
        }
    }
    if (reload_all_stat) model.UpdateAllStat();
}
