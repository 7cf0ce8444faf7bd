// The quest and achievement claims through the reward engine.
#include "game/rules/QuestClaims.h"

#include <functional>
#include <optional>

#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperQuests.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/services/TkGameLog.h"

namespace {

// Grants the row's rewards to `gameData`, which already holds the claimed mark; `beforeSave` runs after
// the grant and before the commit. Null when the grant or the commit failed: the game data is then put
// back as currentGameData found it, the mark included.
template <class Row>
std::shared_ptr<BaseRewardData> grantRow(const char* source, const std::shared_ptr<DBGameData>& gameData,
                                         const Row& row, const std::function<void()>& beforeSave) {
    // The row's id travels with the grant as its quest_id. A row whose rewards give no offer takes
    // the same failure path as a failed grant.
    const std::shared_ptr<OfferData> offer = rulereplies::offerOf(row.rewards);
    const OrderedMap<std::string, std::string> custom{{"quest_id", row.getId()}};
    const std::shared_ptr<BaseRewardData> grant =
        offer ? OfflineLogic::GetReward(*offer, gameData, source, &custom) : nullptr;
    if (!grant) {
        engine::log::error("{}: the grant of {} failed; nothing changed", source, row.getId());
        // The claimed mark was set before this function was called; without the restore the quest
        // would read as claimed although it paid nothing.
        DBHelper::RestoreGameDataCopy(gameData);
        return nullptr;
    }
    // Whatever the callback changes in the game data goes into the commit that follows. An empty
    // callback is skipped.
    if (beforeSave) beforeSave();
    if (!rulereplies::saveGrant(source, gameData, *grant)) return nullptr;
    // Queued after the commit, so a claim that was not stored queues no upload from here.
    TaskCreator::AddTaskUpdateGameData();
    return grant;
}

// The claim's gate and mark: null unless the row is `claimable` (complete, not yet claimed) and the player
// holds its record; else the rule's game data with that record (`get` of the progress record) marked
// claimed and stored back (`update`).
template <class Get, class Update>
std::shared_ptr<DBGameData> markClaimed(const char* source, const std::string& id, bool claimable, Get get,
                                        Update update) {
    // Get and Update are member function pointers of DBUserProperty, so one body serves the daily,
    // weekly and achievement records. The mark exists only in memory when this returns; the caller
    // has to pass the game data on to grantRow, which stores it or puts it back.
    if (!claimable) return nullptr;
    const auto gameData = rulereplies::currentGameData(source);
    if (!gameData || !gameData->data) return nullptr;
    const auto record = ((*gameData->data).*get)(id);
    if (!record) return nullptr;
    // Set before the grant so that mark and reward are stored together. Paying first and marking
    // in a later save would leave a gap in which the quest could be claimed again.
    record->m_IsClaimed = 1;
    ((*gameData->data).*update)(record);
    return gameData;
}

// Returns the first match in table order, passing over empty rows and rows without an id.
template <class Row>
std::shared_ptr<Row> rowOf(const RecordList<Row>& rows, const std::string& questId) {
    for (const auto& row : rows)
        if (row && row->questId && *row->questId == questId) return row;
    return nullptr;
}

// Builds one claim event for the three quest kinds. The counter and the goal come in as plain
// function pointers, so the lambdas handed over must not capture anything. The score is read when
// this is called, so its place among the counter updates decides which value is reported.
template <class Variable, class Row>
void logClaim(const char* event, const std::string& questId, const RecordList<Row>& table,
              int32_t (*counter)(const DBUserProperty&, const std::string&),
              int32_t (*goal)(const std::string&)) {
    const std::shared_ptr<Row> row = rowOf(table, questId);
    const auto gameData = DBHelper::GetGameData();
    if (!row || !gameData || !gameData->data) return;
    // A counter name that does not parse reads as the first counter.
    const std::string variable =
        EnumToString(EnumFromName<Variable>(row->variable.value_or("")).value_or(Variable{}));
    AnalyticsParams params;
    params.set("quest_id", questId);
    params.set("quest_type", variable);
    const std::string score = std::to_string(counter(*gameData->data, variable));
    const std::string target = std::to_string(goal(variable));
    params.set("current_score", score);
    params.set("quest_goal", target);
    TkGameLog::FirebaseLogEvent(event, params);
    SimpleLog::Log(std::string(event), questId, variable, score, target);
}

// A weekly quest and a weekly chest are claimed alike.
std::shared_ptr<DBGameData> markWeeklyClaimed(const std::string& id) {
    // Both conditions are evaluated before markClaimed sets the mark, so a second claim of the
    // same id stops at the gate.
    return markClaimed(QuestClaims::kWeeklySource, id,
                       DBHelper::IsWeeklyQuestCompleted(id) && !DBHelper::IsWeeklyQuestClaim(id),
                       &DBUserProperty::GetPlayerWeeklyQuest, &DBUserProperty::UpdatePlayerWeeklyQuest);
}

}  // namespace

namespace QuestClaims {

// Marks the quest, grants its reward, and logs and counts the claim before the commit.
std::shared_ptr<BaseRewardData> ClaimDailyQuest(const DBDailyQuest& row) {
    const std::string id = row.getId();
    const auto gameData =
        markClaimed(kDailySource, id, DBHelper::IsDailyQuestCompleted(id) && !DBHelper::IsDailyQuestClaim(id),
                    &DBUserProperty::GetPlayerDailyQuest, &DBUserProperty::UpdatePlayerDailyQuest);
    if (!gameData) return nullptr;
    // Capturing by reference works because grantRow calls the function before it returns and does
    // not keep it.
    return grantRow(kDailySource, gameData, row, [&gameData, &id] {
        // Logged before the counter rises: for a quest that itself counts completed daily quests,
        // the score in the event does not include this claim.
        LogTrackDailyClaim(id);
        DailyQuestUtils::RecordAddDailyQuest(gameData, DailyQuestVariable::CompleteDailyQuests, 1);
    });
}

std::shared_ptr<BaseRewardData> ClaimWeeklyQuest(const DBWeeklyQuest& row) {
    const std::string id = row.getId();
    const auto gameData = markWeeklyClaimed(id);
    if (!gameData) return nullptr;
    return grantRow(kWeeklySource, gameData, row, [&gameData, &id] {
        // Runs after the grant, so tokens that the reward has just added to the record are in the
        // total. Without a record the total is 0.
        const int32_t tokens =
            gameData->data->weekly_quest_record ? gameData->data->weekly_quest_record->weekly_quest_token : 0;
        // Sets the counter before the event is logged, so a quest that counts tokens reports the
        // new total. With 40 tokens on the record the counter becomes 40, whatever it held before.
        gameData->data->UpdateWeeklyQuestPoint(EnumToString(WeeklyQuestVariable::WeeklyToken), tokens);
        LogTrackWeeklyClaim(id);
    });
}

// Shares the weekly gate, record and source with the quests. The empty callback means that the
// token counter is not refreshed here.
std::shared_ptr<BaseRewardData> ClaimWeeklyChest(const DBWeeklyQuest& row) {
    const auto gameData = markWeeklyClaimed(row.getId());
    if (!gameData) return nullptr;
    return grantRow(kWeeklySource, gameData, row, {});
}

// Has the same gate and commit as the other claims, but the callback only logs and moves no
// counter.
std::shared_ptr<BaseRewardData> ClaimGameAchievement(const DBGameAchievement& row) {
    const std::string id = row.getId();
    const auto gameData =
        markClaimed(kAchievementSource, id,
                    DBHelper::IsGameAchievementCompleted(id) && !DBHelper::IsGameAchievementClaim(id),
                    &DBUserProperty::GetPlayerGameAchievement, &DBUserProperty::UpdateGameAchievementModel);
    if (!gameData) return nullptr;
    return grantRow(kAchievementSource, gameData, row, [&id] { LogTrackAchievementClaim(id); });
}

// The enum given here decides how the row's counter name is parsed, so it has to match the table
// and the two readers beside it.
void LogTrackDailyClaim(const std::string& questId) {
    logClaim<DailyQuestVariable>(
        "daily_claim", questId, DBHelper::GetList<DBDailyQuest>(),
        [](const DBUserProperty& p, const std::string& v) { return p.GetDailyQuestPoint(v); },
        [](const std::string& v) { return DBHelper::GetDailyQuestGoalPoint(v); });
}

void LogTrackWeeklyClaim(const std::string& questId) {
    logClaim<WeeklyQuestVariable>(
        "weekly_claim", questId, DBHelper::GetList<DBWeeklyQuest>(),
        [](const DBUserProperty& p, const std::string& v) { return p.GetWeeklyQuestPoint(v); },
        [](const std::string& v) { return DBHelper::GetWeeklyQuestGoalPoint(v); });
}

void LogTrackAchievementClaim(const std::string& questId) {
    logClaim<GameAchievementVariable>(
        "achievement_claim", questId, DBHelper::GetList<DBGameAchievement>(),
        [](const DBUserProperty& p, const std::string& v) { return p.GetGameAchievementPoint(v); },
        [](const std::string& v) { return DBHelper::GetGameAchievementGoalPoint(v); });
}

}  // namespace QuestClaims
