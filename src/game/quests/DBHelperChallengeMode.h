// The chapter challenge a challenge row describes, as the run start reads it.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/models/PlayerQuestModels.h"

namespace DBHelper {

// The challenge row whose `index` is `index`, as a mission model: its world in m_ChapNumber and its number
// within the world in m_MissionNumber; none without such a row.
std::shared_ptr<ChallengeMissionModel> GetChallengeMissionModelByIndex(int32_t index);

}  // namespace DBHelper
