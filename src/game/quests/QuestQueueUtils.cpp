// Recording quest-line progress.
#include "game/quests/QuestQueueUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GameMode.h"
#include "game/player/GameUtils.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"

namespace {

// Records progress on the player's current quest of the main line and builds the text that
// describes a quest. A recorder acts only when its kind equals the stored type of the current
// quest, so game code can report events without knowing which quest is active. Counted kinds go
// through the add or set recorders, which also report to analytics; the kinds done once go through
// recordWhenMet, which runs a test on the current row. After a change, listeners are told by a
// notification, which carries no data, so they have to read the new state themselves.
void postQuestQueueUpdate() {
    // Without a current world no notification goes out; the progress already recorded stays.
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE);
}

// The row's configured value at `at`, or none.
const int32_t* listValue(const DBQuestQueue& row, size_t at) {
    // Covers a row without data, without a list or with a list too short for `at`.
    if (!row.data || !row.data->list_value || row.data->list_value->size() <= at) return nullptr;
    // Points into the row's own list, so use it only while the row is alive and its list
    // unchanged.
    return &(*row.data->list_value)[at];
}

bool chapterTried(const DBQuestQueue& row, const DBGameData&) {
    const int32_t* world = listValue(row, 0);
    const int32_t* level = listValue(row, 1);
    const int32_t* chapter = listValue(row, 2);
    // The pointers are tested from left to right before the call dereferences them, so a row
    // lacking a value counts as not met.
    return world && level && chapter && GameUtils::IsTryStoryModeChapter(*world, *level, *chapter);
}

// The mode is a template argument and not a parameter, so that each instance fits the plain
// function pointer recordWhenMet takes.
template <GameMode Mode>
bool dungeonReached(const DBQuestQueue& row, const DBGameData& gameData) {
    const int32_t* level = listValue(row, 0);
    return level && gameData.data->GetDungeonBestLevel(Mode) >= *level;
}

// The row is unnamed because this test needs none of its values; the parameter is there to match
// the other tests.
bool tyrantDragonTried(const DBQuestQueue&, const DBGameData& gameData) {
    return gameData.data->tyrant_dragon_highest_score > 0;
}

// "quest_queue_add_score" of a change of `score` (added or set) that left the progress at `current`.
void logScore(const QuestQueueData& state, int32_t score) {
    // The current score is read from `state`, so callers have to store the new progress first.
    const AnalyticsParams report{{"quest_id", std::to_string(state.current_quest_index)},
                                 {"quest_type", EnumToString(state.type)},
                                 {"score", std::to_string(score)},
                                 {"current_score", std::to_string(state.current_progress)}};
    TkGameLog::FirebaseLogEvent(TkGameLogCode::quest_queue_add_score, report);
    // The event is sent either way; only the printed copy is skipped.
    if (!SimpleLog::Enabled()) return;
    OrderedJson printed = OrderedJson::object();
    for (const auto& [key, value] : report)
        printed[key] = value;
    SimpleLog::LogObject(printed);
}

// Adds `points` to the record's current quest of `type`; false when it is of another type.
bool addProgress(DBGameData& gameData, QuestQueueType type, int32_t points) {
    // A record without quest state gives false as well, which callers treat like a type mismatch:
    // no save and no notification.
    if (!gameData.data || !gameData.data->quest_queue) return false;
    QuestQueueData& state = *gameData.data->quest_queue;
    if (state.type != type) return false;
    // Summed in 64 bits so that the clamp sees the true value; the sum is held to the int range,
    // not to the quest's goal.
    const int64_t sum = static_cast<int64_t>(state.current_progress) + points;
    const int64_t held =
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    gameData.data->SetQuestQueueProgress(static_cast<int32_t>(held));
    // Follows the store, so for 3 points added to 4 the report has a score of 3 and a current
    // score of 7.
    logScore(state, points);
    return true;
}

// The record operation of one kind: the test runs on the current row and the cached game data.
void recordWhenMet(QuestQueueType type, bool (*met)(const DBQuestQueue&, const DBGameData&)) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->quest_queue) return;
    // Compares the stored type first, so events for other kinds end here without a row lookup.
    if (gameData->data->quest_queue->type != type) return;
    const auto row = DBHelper::GetCurrentDBQuestQueue();
    if (row && met(*row, *gameData)) {
        // Sets 1 and does not add, so meeting the test again leaves the progress at 1.
        gameData->data->SetQuestQueueProgress(1);
        DBHelper::SaveGameData(gameData, false);
    }
    // Also sent when the test failed; only the store and the save depend on it.
    postQuestQueueUpdate();
}

}  // namespace

// Replaces the progress of the current quest, also with a lower value, and takes `value` as given
// without clamping or comparing it with the goal.
void QuestQueueUtils::RecordSetQuestQueue(QuestQueueType type, int32_t value) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->quest_queue) return;
    if (gameData->data->quest_queue->type != type) return;
    gameData->data->SetQuestQueueProgress(value);
    DBHelper::SaveGameData(gameData, false);
    logScore(*gameData->data->quest_queue, value);
    // Comes last, so that listeners reading the cached record find the new progress.
    postQuestQueueUpdate();
}

// Works on the cached record and saves it without forcing; if addProgress refuses, nothing is
// saved or posted.
void QuestQueueUtils::RecordAddQuestQueue(QuestQueueType type, int32_t points) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !addProgress(*gameData, type, points)) return;
    DBHelper::SaveGameData(gameData, false);
    postQuestQueueUpdate();
}

// Leaves saving to the caller, which can then store several changes of its record at once.
// Listeners are told before that save takes place.
void QuestQueueUtils::RecordAddQuestQueue(const std::shared_ptr<DBGameData>& gameData, QuestQueueType type,
                                          int32_t points) {
    if (!gameData || !addProgress(*gameData, type, points)) return;
    postQuestQueueUpdate();
}

// Uses the progress passed in and not the player's record, so any row can be described. For a goal
// of 10 and a progress of 3, EnhanceATK gives "Enhance ATK 3/10" and DefeatEnemy gives "Defeat
// enemy (3/10)".
std::string QuestQueueUtils::GetQuestQueueDesc(const std::shared_ptr<DBQuestQueue>& quest,
                                               int32_t current_progress) {
    if (!quest) return "";
    const int32_t goal = quest->goal;
    const auto counted = [&](const char* label) {
        return fmt::format("{} {}/{}", label, current_progress, goal);
    };
    // The return type is spelled out because one branch returns the bare label and the other a
    // formatted string, which would not deduce to one type.
    const auto chapter = [&](const char* label) -> std::string {
        const int32_t* world = listValue(*quest, 0);
        const int32_t* level = listValue(*quest, 1);
        const int32_t* number = listValue(*quest, 2);
        // A row lacking any of the three values still gets a text, just the label such as "Try".
        if (!world || !level || !number) return label;
        return fmt::format("{} {}", label, GameUtils::GetStoryModeChapterName(*world, *level, *number));
    };
    const auto dungeon = [&](const char* label) -> std::string {
        const int32_t* level = listValue(*quest, 0);
        // With a first value of 5 this gives "Clear Boss Raid 5"; no progress is shown for these
        // kinds.
        return level ? fmt::format("{} {}", label, *level) : std::string(label);
    };
    switch (DBHelper::QuestQueueTypeOf(*quest)) {
        case QuestQueueType::DefeatEnemy:
            return fmt::format("Defeat enemy ({}/{})", current_progress, goal);
        case QuestQueueType::EnhanceATK:
            return counted("Enhance ATK");
        case QuestQueueType::EnhanceHP:
            return counted("Enhance HP");
        case QuestQueueType::EnhanceASPD:
            return counted("Enhance ASDP");
        case QuestQueueType::EnhanceCriticalHitChance:
            return counted("Enhance CritChance");
        case QuestQueueType::EnhanceCriticalHitDamage:
            return counted("Enhance CritDamage");
        case QuestQueueType::EnhanceHPReco:
            return counted("Enhance HP Recovery");
        case QuestQueueType::EnhanceDoubleShot:
            return counted("Enhance DoubleShot");
        case QuestQueueType::EnhanceTripleShot:
            return counted("Enhance TripleShot");
        case QuestQueueType::TryNormal:
            return chapter("Try");
        case QuestQueueType::SummonGear:
            return counted("Summon Gear");
        case QuestQueueType::SummonSkill:
            return counted("Summon Skill");
        case QuestQueueType::SummonPet:
            return counted("Summon Pet");
        case QuestQueueType::ClearBossRaid:
            return dungeon("Clear Boss Raid");
        case QuestQueueType::ClearGoldRush:
            return dungeon("Clear Gold Rush");
        case QuestQueueType::ClearChapter:
            return chapter("Clear");
        case QuestQueueType::ClearFallenWarrior:
            return dungeon("Clear Fallen Warrior");
        case QuestQueueType::MineTotalGraves:
            return counted("Mine Total Graves");
        case QuestQueueType::ResearchUpgrade:
            return counted("Research upgrade");
        case QuestQueueType::TryTyrantDragon:
            return "Try Tyrant Dragon";
        default:
            // An unknown type text counts as None and ends up here, so the raw text from the table
            // is shown, or an empty one if it is unset.
            return quest->quest_type.value_or("");
    }
}

// Call it once the attempt shows in what GameUtils::IsTryStoryModeChapter reads, as the test runs
// immediately.
void QuestQueueUtils::RecordSetQuestQueueTryNormal() {
    recordWhenMet(QuestQueueType::TryNormal, &chapterTried);
}

void QuestQueueUtils::RecordSetQuestQueueClearNormal() {
    recordWhenMet(QuestQueueType::ClearChapter, &chapterTried);
}

// The test reads the best level from the cached record, so store a new best level there before
// calling; the same holds for the two dungeon recorders below.
void QuestQueueUtils::RecordSetQuestQueueClearBossRaid() {
    recordWhenMet(QuestQueueType::ClearBossRaid, &dungeonReached<GameMode::BossRaid>);
}

void QuestQueueUtils::RecordSetQuestQueueClearGoldRush() {
    recordWhenMet(QuestQueueType::ClearGoldRush, &dungeonReached<GameMode::GoldRush>);
}

void QuestQueueUtils::RecordSetQuestQueueClearFallenWarrior() {
    recordWhenMet(QuestQueueType::ClearFallenWarrior, &dungeonReached<GameMode::FallenWarrior>);
}

// Needs the highest score already updated in the cached record; a score still at 0 does not
// complete the quest.
void QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon() {
    recordWhenMet(QuestQueueType::TryTyrantDragon, &tyrantDragonTried);
}
