// The quest and challenge reads of the home screen's buttons.
#include "game/quests/QuestNotices.h"

#include <string>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/PlayerQuestModels.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/Challenge7DaysUtils.h"

namespace DBHelper {

std::pair<bool, bool> HasQuestUnclaimed() {
    std::pair<bool, bool> result{false, false};
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return result;
    DBUserProperty& data = *gameData->data;
    for (const auto& row : GetList<DBDailyQuest>()) {
        if (!row || !row->questId || !row->type) continue;
        const bool daily = *row->type == "DailyQuest";
        const bool bonus = *row->type == "DailyBonusQuest";
        if (!daily && !bonus) continue;
        const auto state = data.GetPlayerDailyQuest(*row->questId);
        const bool completed = (state && state->m_IsComplete != 0) ||
                               (row->variable && data.GetDailyQuestPoint(*row->variable) >= row->value);
        if (!completed || (state && state->m_IsClaimed != 0)) continue;
        (daily ? result.first : result.second) = true;
    }
    return result;
}

bool IsEndChallenge7Days() {
    return Challenge7DaysUtils::GetCurrentDayChallenge() > 7;
}

}  // namespace DBHelper
