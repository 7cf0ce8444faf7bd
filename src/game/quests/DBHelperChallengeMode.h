// The chapter-challenge rows: the whole table, a world's missions, a mission by its index, and the mission
// model the run start reads.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/RecordList.h"
#include "game/database/models/PlayerQuestModels.h"
#include "game/database/records/QuestTables.h"

namespace DBHelper {

// Every challenge row, in table order.
RecordList<DBChallengeMode> GetListChallenge();
// The rows whose `world` is `chapterid`, in table order.
RecordList<DBChallengeMode> GetlistChallengeByChapter(int32_t chapterid);
// The first row whose `index` is `index`, or none.
std::shared_ptr<DBChallengeMode> GetChallengeByIndex(int32_t index);
// The challenge row whose `index` is `index`, as a mission model: its world in m_ChapNumber and its number
// within the world in m_MissionNumber; none without such a row (the run start then prepares nothing).
std::shared_ptr<ChallengeMissionModel> GetChallengeMissionModelByIndex(int32_t index);

}  // namespace DBHelper
