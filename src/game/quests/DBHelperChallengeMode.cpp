// Challenge rows as mission models.
#include "game/quests/DBHelperChallengeMode.h"

#include "game/database/DBHelper.h"
#include "game/database/records/QuestTables.h"

namespace DBHelper {

std::shared_ptr<ChallengeMissionModel> GetChallengeMissionModelByIndex(int32_t index) {
    for (const auto& row : GetList<DBChallengeMode>()) {
        if (row == nullptr || row->index != index) continue;
        auto model = std::make_shared<ChallengeMissionModel>();
        model->m_ChapNumber = row->world;
        model->m_MissionNumber = row->number;
        return model;
    }
    return nullptr;
}

}  // namespace DBHelper
