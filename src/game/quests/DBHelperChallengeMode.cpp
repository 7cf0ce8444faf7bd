// Challenge rows and the mission models made of them.
#include "game/quests/DBHelperChallengeMode.h"

#include "game/database/DBHelper.h"

namespace DBHelper {

RecordList<DBChallengeMode> GetListChallenge() {
    return GetList<DBChallengeMode>();
}

// Scans the whole table on each call. The result holds the table's own row objects, not copies,
// and is empty when no row matches.
RecordList<DBChallengeMode> GetlistChallengeByChapter(int32_t chapterid) {
    RecordList<DBChallengeMode> found;
    for (const auto& row : GetList<DBChallengeMode>())
        if (row && row->world == chapterid) found.push_back(row);
    return found;
}

// Null rows are skipped, and with a repeated index the earlier row wins.
std::shared_ptr<DBChallengeMode> GetChallengeByIndex(int32_t index) {
    for (const auto& row : GetList<DBChallengeMode>())
        if (row && row->index == index) return row;
    return nullptr;
}

std::shared_ptr<ChallengeMissionModel> GetChallengeMissionModelByIndex(int32_t index) {
    const std::shared_ptr<DBChallengeMode> row = GetChallengeByIndex(index);
    if (!row) return nullptr;
    // Only the two numbers below are filled in; the model's other fields keep their defaults.
    auto model = std::make_shared<ChallengeMissionModel>();
    model->m_ChapNumber = row->world;
    model->m_MissionNumber = row->number;
    return model;
}

}  // namespace DBHelper
