// Configuration tables of the daily and weekly quests, the lifetime achievements and the main quest line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// The three quest tables share one shape; `variable` names the counter, `value` the goal.
template <class Self>
struct QuestConfigRow {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> questId;
    std::optional<std::string> type;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<std::string> variable;
    int32_t value = 0;

    std::string getId() const { return questId.value_or(""); }

    static const RecordFields<Self>& fieldsOf(const char* table) {
        static const auto list = RecordFields<Self>::table(table)
                                     .key("id", &Self::id)
                                     .column("version", &Self::version)
                                     .column("questId", &Self::questId)
                                     .column("type", &Self::type)
                                     .jsonColumn("db_rewards", "rewards", &Self::rewards)
                                     .column("variable", &Self::variable)
                                     .column("value", &Self::value);
        return list;
    }
};

struct DBDailyQuest : QuestConfigRow<DBDailyQuest> {
    static const RecordFields<DBDailyQuest>& fields() { return fieldsOf("DBDailyQuest"); }
};

struct DBWeeklyQuest : QuestConfigRow<DBWeeklyQuest> {
    static const RecordFields<DBWeeklyQuest>& fields() { return fieldsOf("DBWeeklyQuest"); }
};

struct DBGameAchievement : QuestConfigRow<DBGameAchievement> {
    static const RecordFields<DBGameAchievement>& fields() { return fieldsOf("DBGameAchievement"); }
};

struct QuestQueueConfigData {
    std::optional<std::vector<int32_t>> list_value;

    static const RecordFields<QuestQueueConfigData>& fields() {
        static const auto list = RecordFields<QuestQueueConfigData>::plain().field(
            "list_value", &QuestQueueConfigData::list_value);
        return list;
    }
};

// One step of the main quest line.
struct DBQuestQueue {
    int32_t id = 0;
    int32_t index = 0;
    std::optional<std::string> name_code;
    std::optional<std::string> version;
    std::optional<std::string> quest_type;  // a QuestQueueType member name
    int32_t goal = 0;
    std::optional<std::vector<ItemRewardDataConfig>> reward;
    std::optional<QuestQueueConfigData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBQuestQueue>& fields() {
        static const auto list = RecordFields<DBQuestQueue>::table("DBQuestQueue")
                                     .key("id", &DBQuestQueue::id)
                                     .column("index", &DBQuestQueue::index)
                                     .column("name_code", &DBQuestQueue::name_code)
                                     .column("version", &DBQuestQueue::version)
                                     .column("quest_type", &DBQuestQueue::quest_type)
                                     .column("goal", &DBQuestQueue::goal)
                                     .jsonColumn("db_reward", "reward", &DBQuestQueue::reward)
                                     .jsonColumn("db_data", "data", &DBQuestQueue::data);
        return list;
    }
};
