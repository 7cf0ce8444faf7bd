// The field lists of the records declared in PlayerQuestModels.h.
#include "game/database/models/PlayerQuestModels.h"

// Builds the field lists of the two chapter-challenge records. Each list ties a text name to a
// member pointer and is a function-local static, built on the first call of fields() and returned
// by reference to the same object afterwards.
const RecordFields<ChallengeMissionModel>& ChallengeMissionModel::fields() {
    static const auto list = RecordFields<ChallengeMissionModel>::plain()
                                 .field("m_ChapNumber", &ChallengeMissionModel::m_ChapNumber)
                                 .field("m_MissionNumber", &ChallengeMissionModel::m_MissionNumber)
                                 .field("m_Rewards", &ChallengeMissionModel::m_Rewards);
    return list;
}

const RecordFields<PlayerChallengeMission>& PlayerChallengeMission::fields() {
    // m_MissionData is listed as a single field holding a shared_ptr, next to the two flags.
    static const auto list = RecordFields<PlayerChallengeMission>::plain()
                                 .field("m_MissionData", &PlayerChallengeMission::m_MissionData)
                                 .field("m_IsComplete", &PlayerChallengeMission::m_IsComplete)
                                 .field("m_IsClaimed", &PlayerChallengeMission::m_IsClaimed);
    return list;
}
