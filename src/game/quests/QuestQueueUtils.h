// Progress of the main quest line, recorded by the actions that count for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/QuestQueueType.h"
#include "game/database/records/QuestTables.h"

struct BaseRewardData;
struct DBGameData;

class QuestQueueUtils {
public:
    // When the player's current quest-line quest is of `type`: sets its progress to `value`, re-caches the
    // game data, logs the score and posts EVENT_UPDATE_QUEST_QUEUE. Otherwise nothing.
    static void RecordSetQuestQueue(QuestQueueType type, int32_t value);
    // When the player's current quest-line quest is of `type`: adds `points` to its progress (held within
    // the int range), re-caches the game data, logs the score and posts EVENT_UPDATE_QUEST_QUEUE.
    static void RecordAddQuestQueue(QuestQueueType type, int32_t points);
    // The same on the given record, which is not saved here (its owner's flow saves it).
    static void RecordAddQuestQueue(const std::shared_ptr<DBGameData>& gameData, QuestQueueType type,
                                    int32_t points);

    // The row's description at this progress; empty without a row.
    static std::string GetQuestQueueDesc(const std::shared_ptr<DBQuestQueue>& quest,
                                         int32_t current_progress);

    // When the current quest has the matching kind: when its target is met (the row's chapter tried, the
    // dungeon's best level at or above the row's level, a tyrant-dragon score above 0) the progress becomes
    // 1 and the game data is re-cached; EVENT_UPDATE_QUEST_QUEUE is posted either way. A failed test never
    // lowers the progress.
    static void RecordSetQuestQueueTryNormal();
    // The chapter-clear quest, tested as a tried chapter: it runs right after a win, while the won chapter
    // is still the stored current one.
    static void RecordSetQuestQueueClearNormal();
    static void RecordSetQuestQueueClearBossRaid();
    static void RecordSetQuestQueueClearGoldRush();
    static void RecordSetQuestQueueClearFallenWarrior();
    static void RecordSetQuestQueueTryTyrantDragon();
};
