// The quest rows' progress and the completion marks they store.
#include "game/screens/quests/QuestRowProgress.h"

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"

namespace {

// The three tables differ only in which members of the player's data they use, so those come in as
// member pointers: one reads the counter, one finds the row's mark, one stores it.
template <class Row, class Counter, class Get, class Update>
std::optional<QuestRowProgress> record(const Row& row, Counter counter, Get get, Update update) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return std::nullopt;
    DBUserProperty& data = *gameData->data;
    QuestRowProgress progress{row.getId(), row.variable.value_or(""), 0, row.value};
    // The counter is found by variable name and the mark by row id, so rows naming the same
    // variable share one count but complete separately.
    progress.c = (data.*counter)(progress.name);
    if (auto mark = (data.*get)(progress.id)) {
        // Recomputed on each read: with a goal of 10, a count of 10 stores 1 and a count of 7
        // stores 0, even if 1 was there before. Without a mark nothing is stored, yet the progress
        // is still returned.
        mark->m_IsComplete = progress.c >= progress.v ? 1 : 0;
        (data.*update)(mark);
    }
    return progress;
}

}  // namespace

std::optional<QuestRowProgress> QuestRowProgress::Record(const DBDailyQuest& row) {
    return record(row, &DBUserProperty::GetDailyQuestPoint, &DBUserProperty::GetPlayerDailyQuest,
                  &DBUserProperty::UpdatePlayerDailyQuest);
}

std::optional<QuestRowProgress> QuestRowProgress::Record(const DBWeeklyQuest& row) {
    return record(row, &DBUserProperty::GetWeeklyQuestPoint, &DBUserProperty::GetPlayerWeeklyQuest,
                  &DBUserProperty::UpdatePlayerWeeklyQuest);
}

std::optional<QuestRowProgress> QuestRowProgress::Record(const DBGameAchievement& row) {
    return record(row, &DBUserProperty::GetGameAchievementPoint, &DBUserProperty::GetPlayerGameAchievement,
                  &DBUserProperty::UpdateGameAchievementModel);
}
