// Configuration tables of the daily and weekly quests, the lifetime, world and event achievements, the main
// quest line, the chapter challenges and the beginner 7-day challenge.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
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

    // The goal shown for a counter: its rows (variable equal, exact), by rising value, form tiers; the goal
    // is the first value above `current`, or the last value once all are reached; 0 without rows.
    static int32_t GetTierGoal(const RecordList<Self>& rows, std::string_view counter, int32_t current) {
        std::vector<int32_t> tiers;
        for (const auto& row : rows)
            if (row && row->variable && *row->variable == counter) tiers.push_back(row->value);
        if (tiers.empty()) return 0;
        std::sort(tiers.begin(), tiers.end());
        for (int32_t goal : tiers)
            if (goal > current) return goal;
        return tiers.back();
    }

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

    static const RecordFields<QuestQueueConfigData>& fields();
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

    static const RecordFields<DBQuestQueue>& fields();
};

// ---- achievements -----------------------------------------------------------------------------------------

// A world or event achievement. Its recorded value lives in the player's key/value data under achieveId.
struct DBAchievement {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> achieveId;  // "World..." marks a world achievement
    std::optional<std::string> type;       // "World" + world number
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<std::string> gachabox;
    std::optional<std::string> variable;    // a world achievement's counter key; also a listing key
    std::optional<std::string> comparison;  // ">", ">=", "<", "<=" or "="
    int32_t value = 0;
    int32_t rtype = 0;  // 0 adds, 1 keeps the larger, 2 keeps the smaller (unset reads 999)

    bool IsWorldAchievement() const { return achieveId && achieveId->starts_with("World"); }
    // Whether `recorded` passes the comparison against value; any other comparison text never does.
    bool Compare(int32_t recorded) const;
    // A world achievement succeeds when its counter is at least value, any other when its recorded value
    // passes the comparison.
    bool IsSuccess(int32_t recorded) const {
        return IsWorldAchievement() ? recorded >= value : Compare(recorded);
    }
    // The value to store after recording `newValue` over `stored` (none when nothing is stored yet), or none
    // when nothing is to be stored. Sums stop at the int range.
    std::optional<int32_t> Record(std::optional<int32_t> stored, int32_t newValue) const;

    std::string getId() const { return achieveId.value_or(""); }

    static const RecordFields<DBAchievement>& fields();
};

// ---- challenges -------------------------------------------------------------------------------------------

// A chapter challenge: number 1 to 3 within its world, each locked until the one below is complete.
struct DBChallengeMode {
    int32_t id = 0;
    int32_t world = 0;
    int32_t number = 0;
    int32_t version = 0;
    int32_t index = 0;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;  // only the first is used

    std::string getId() const { return std::to_string(index); }

    static const RecordFields<DBChallengeMode>& fields();
};

struct ChallengePeriodConfigData {
    std::optional<std::vector<int32_t>> list_value;

    static const RecordFields<ChallengePeriodConfigData>& fields();
};

// A task of the beginner 7-day challenge.
struct DBChallengePeriod {
    int32_t id = 0;
    int32_t quest_id = 0;
    int32_t day = 0;
    std::optional<std::string> quest_type;  // a ChallengeQuestType member name, exact
    int32_t quest_goal = 0;
    // Read by position: the first entry's amount is the ruby reward, the second's the challenge tokens.
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<ChallengePeriodConfigData> data;

    // The amounts of the first and second reward entries; 0 for an entry the row lacks.
    int32_t GetRubyReward() const { return rewardAmount(0); }
    int32_t GetTokenReward() const { return rewardAmount(1); }

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBChallengePeriod>& fields();

private:
    int32_t rewardAmount(size_t position) const {
        return rewards && rewards->size() > position ? (*rewards)[position].amount : 0;
    }
};

// A milestone of the 7-day challenge's token bar. Its db_rewards text travels in the JSON form too.
struct DBChallengePeriodReward {
    int32_t id = 0;
    int32_t index = 0;
    int32_t token_goal = 0;
    int32_t show_reward = 0;  // above 0: the milestone shows its reward item, else a chest
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<OrderedMap<std::string, std::string>> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBChallengePeriodReward>& fields();
};
