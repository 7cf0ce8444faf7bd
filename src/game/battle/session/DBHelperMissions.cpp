// Mission row lookups over the cached table and their story room models.
#include "game/battle/session/DBHelperMissions.h"

#include "game/database/DataUtils.h"
#include "game/database/records/BattleTables.h"
#include "game/modes/RoomModel.h"

namespace DBHelper {

// The row lookups differ only in the predicate they hand to `filtered` or `firstOf`, and the model
// lookups are built on top of them. GetMissionModelFromMissionConfig is the one place where a row
// becomes a room model, and it lets null through, so an id without a row ends as a null model.
RecordList<DBMissionConfig> GetListMissionConfigForAct(int32_t actId) {
    return filtered<DBMissionConfig>([&](const DBMissionConfig& row) { return row.act_ref_id == actId; });
}

std::vector<std::shared_ptr<MainChapterModel>> GetListMissionModelForActId(int32_t actId) {
    std::vector<std::shared_ptr<MainChapterModel>> models;
    // Keeps the n-th model on the n-th row, so a caller may pair both lists by index.
    for (const auto& row : GetListMissionConfigForAct(actId))
        models.push_back(GetMissionModelFromMissionConfig(row));
    return models;
}

std::shared_ptr<MainChapterModel> GetMissionModelFromMissionConfig(
    const std::shared_ptr<DBMissionConfig>& config) {
    // GetMissionModelById passes its lookup result on unchecked and relies on this test.
    if (!config) return nullptr;
    return std::make_shared<MainChapterModel>(config->act_ref_id, config->number);
}

std::shared_ptr<DBMissionConfig> GetMissionConfigById(int32_t missionId) {
    return firstOf<DBMissionConfig>([&](const DBMissionConfig& row) { return row.missionId == missionId; });
}

std::shared_ptr<MainChapterModel> GetMissionModelById(int32_t missionId) {
    return GetMissionModelFromMissionConfig(GetMissionConfigById(missionId));
}

std::shared_ptr<DBMissionConfig> GetMissionConfigByActAndNum(int32_t act, int32_t number) {
    // Both fields must match: for act 2, number 5, a row with number 5 in act 1 is passed over.
    return firstOf<DBMissionConfig>(
        [&](const DBMissionConfig& row) { return row.act_ref_id == act && row.number == number; });
}

}  // namespace DBHelper
