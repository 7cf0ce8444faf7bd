// Rules of the achievement rows: the comparison and the recording kinds.
#include "game/database/records/QuestTables.h"

#include <algorithm>
#include <limits>

// Decides when an achievement is met and what gets stored for it, then maps the quest, achievement
// and challenge rows to their stored names. Record() turns a new value into the one to keep,
// according to rtype, and Compare() tests a recorded value against the row's goal; neither changes
// the row or saves anything, so the caller must store the result. The fields() functions each
// build their list on the first call and return that same list afterwards.
bool DBAchievement::Compare(int32_t recorded) const {
    // A row without comparison text is never met, whatever was recorded.
    if (!comparison) return false;
    const std::string& op = *comparison;
    // The recorded value stands on the left: with value 10, a recorded 10 fails ">" but passes
    // ">=".
    if (op == ">") return recorded > value;
    if (op == ">=") return recorded >= value;
    if (op == "<") return recorded < value;
    if (op == "<=") return recorded <= value;
    // Equality is written with a single sign; "==" falls through to the final false.
    if (op == "=") return recorded == value;
    return false;
}

// An empty result means leave the stored value alone; it does not mean zero.
std::optional<int32_t> DBAchievement::Record(std::optional<int32_t> stored, int32_t newValue) const {
    switch (rtype) {
        case 0: {
            // Adding in 64 bits keeps the sum from overflowing before it is clamped. Nothing
            // stored counts as 0, so a first value of 5 gives 5.
            const int64_t sum = static_cast<int64_t>(stored.value_or(0)) + newValue;
            // A stored 2147483000 plus 1000 would be 2147484000, so 2147483647 is returned
            // instead. This kind always returns a value, even when the sum did not change.
            return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
        }
        case 1:
            // Only a strictly larger value replaces the stored one: 7 over 5 returns 7, while 5
            // over 5 returns nothing. With nothing stored, a first value of 0 or less is not
            // recorded either.
            if (newValue > stored.value_or(0)) return newValue;
            return std::nullopt;
        case 2:
            // Only a strictly smaller value is kept: 35 over 40 returns 35. An unset record reads
            // as 999, so a first value must be below that to be stored.
            if (newValue < stored.value_or(999)) return newValue;
            return std::nullopt;
        // Any other rtype records nothing.
        default:
            return std::nullopt;
    }
}

const RecordFields<QuestQueueConfigData>& QuestQueueConfigData::fields() {
    static const auto list =
        RecordFields<QuestQueueConfigData>::plain().field("list_value", &QuestQueueConfigData::list_value);
    return list;
}

// Here version is text, unlike the integer version of the achievement and challenge rows. Both
// reward and data are JSON columns and may be absent.
const RecordFields<DBQuestQueue>& DBQuestQueue::fields() {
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

// The key is id, but getId() returns achieveId, under which the player's recorded value is kept.
// The comparison and rtype columns steer Compare() and Record(), so changing a row changes its
// rule without touching code.
const RecordFields<DBAchievement>& DBAchievement::fields() {
    static const auto list = RecordFields<DBAchievement>::table("DBAchievement")
                                 .key("id", &DBAchievement::id)
                                 .column("version", &DBAchievement::version)
                                 .column("achieveId", &DBAchievement::achieveId)
                                 .column("type", &DBAchievement::type)
                                 .jsonColumn("db_rewards", "rewards", &DBAchievement::rewards)
                                 .column("gachabox", &DBAchievement::gachabox)
                                 .column("variable", &DBAchievement::variable)
                                 .column("comparison", &DBAchievement::comparison)
                                 .column("value", &DBAchievement::value)
                                 .column("rtype", &DBAchievement::rtype);
    return list;
}

// getId() returns index here, not the key id.
const RecordFields<DBChallengeMode>& DBChallengeMode::fields() {
    static const auto list = RecordFields<DBChallengeMode>::table("DBChallengeMode")
                                 .key("id", &DBChallengeMode::id)
                                 .column("world", &DBChallengeMode::world)
                                 .column("number", &DBChallengeMode::number)
                                 .column("version", &DBChallengeMode::version)
                                 .column("index", &DBChallengeMode::index)
                                 .jsonColumn("db_rewards", "rewards", &DBChallengeMode::rewards);
    return list;
}

const RecordFields<ChallengePeriodConfigData>& ChallengePeriodConfigData::fields() {
    static const auto list = RecordFields<ChallengePeriodConfigData>::plain().field(
        "list_value", &ChallengePeriodConfigData::list_value);
    return list;
}

// The order inside the rewards list carries meaning, because GetRubyReward() reads the first entry
// and GetTokenReward() the second.
const RecordFields<DBChallengePeriod>& DBChallengePeriod::fields() {
    static const auto list = RecordFields<DBChallengePeriod>::table("DBChallengePeriod")
                                 .key("id", &DBChallengePeriod::id)
                                 .column("quest_id", &DBChallengePeriod::quest_id)
                                 .column("day", &DBChallengePeriod::day)
                                 .column("quest_type", &DBChallengePeriod::quest_type)
                                 .column("quest_goal", &DBChallengePeriod::quest_goal)
                                 .jsonColumn("db_rewards", "rewards", &DBChallengePeriod::rewards)
                                 .jsonColumn("db_data", "data", &DBChallengePeriod::data);
    return list;
}

// The rewards use jsonColumnAlsoInJson, so their db_rewards text is also part of the JSON form;
// data uses the ordinary jsonColumn.
const RecordFields<DBChallengePeriodReward>& DBChallengePeriodReward::fields() {
    static const auto list =
        RecordFields<DBChallengePeriodReward>::table("DBChallengePeriodReward")
            .key("id", &DBChallengePeriodReward::id)
            .column("index", &DBChallengePeriodReward::index)
            .column("token_goal", &DBChallengePeriodReward::token_goal)
            .column("show_reward", &DBChallengePeriodReward::show_reward)
            .jsonColumnAlsoInJson("db_rewards", "rewards", &DBChallengePeriodReward::rewards)
            .jsonColumn("db_data", "data", &DBChallengePeriodReward::data);
    return list;
}
