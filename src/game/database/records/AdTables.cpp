// The field lists of the records declared in AdTables.h.
#include "game/database/records/AdTables.h"

// Describes how the ad records map to named fields, and picks an ad boost's value for a world.
// Table records start from table() with a key and columns, while the sub-records nested in them
// use plain(). Each list is a static built on the first call of fields() and shared from then on.
const RecordFields<WatchRewardData>& WatchRewardData::fields() {
    static const auto list = RecordFields<WatchRewardData>::plain()
                                 .field("gold_percent", &WatchRewardData::gold_percent)
                                 .field("ruby_percent", &WatchRewardData::ruby_percent)
                                 .field("shard_num", &WatchRewardData::shard_num)
                                 .field("min_gold", &WatchRewardData::min_gold)
                                 .field("min_require", &WatchRewardData::min_require)
                                 .field("max_time", &WatchRewardData::max_time)
                                 .field("cycle", &WatchRewardData::cycle)
                                 .field("arena_token_percent", &WatchRewardData::arena_token_percent);
    return list;
}

const RecordFields<DBWatchAdReward>& DBWatchAdReward::fields() {
    // The nested data record goes through jsonColumn, which takes two names, "db_data" and "data",
    // where a plain column takes one.
    static const auto list = RecordFields<DBWatchAdReward>::table("DBWatchAdReward")
                                 .key("id", &DBWatchAdReward::id)
                                 .column("version", &DBWatchAdReward::version)
                                 .column("level", &DBWatchAdReward::level)
                                 .column("location", &DBWatchAdReward::location)
                                 .column("enable", &DBWatchAdReward::enable)
                                 .column("type", &DBWatchAdReward::type)
                                 .jsonColumn("db_data", "data", &DBWatchAdReward::data);
    return list;
}

const RecordFields<DBAdBoost>& DBAdBoost::fields() {
    // The key column is the numeric id, whereas getId() answers with name_code; the two identify a
    // row differently.
    static const auto list = RecordFields<DBAdBoost>::table("DBAdBoost")
                                 .key("id", &DBAdBoost::id)
                                 .column("version", &DBAdBoost::version)
                                 .column("name_code", &DBAdBoost::name_code)
                                 .column("stat", &DBAdBoost::stat)
                                 .column("op", &DBAdBoost::op)
                                 .column("weight", &DBAdBoost::weight)
                                 .jsonColumn("db_e_worlds", "e_worlds", &DBAdBoost::e_worlds);
    return list;
}

int32_t DBAdBoost::GetValue(int32_t worldId) const {
    // Must come first: back() on an empty vector is undefined.
    if (e_worlds.empty()) return 0;
    // World numbers start at 1. With values {5, 8, 12}, world 2 gives 8, while worlds 0 and 7 both
    // give 12. Testing for below 1 first keeps 0 from reaching the subtraction below, where it
    // would index at -1.
    if (worldId < 1 || static_cast<size_t>(worldId) > e_worlds.size()) return e_worlds.back();
    return e_worlds[static_cast<size_t>(worldId - 1)];
}

const RecordFields<DBMediation>& DBMediation::fields() {
    // As with the boosts, the key column is id while getId() returns the placement text.
    static const auto list = RecordFields<DBMediation>::table("DBMediation")
                                 .key("id", &DBMediation::id)
                                 .column("version", &DBMediation::version)
                                 .column("placement", &DBMediation::placement)
                                 .column("cap", &DBMediation::cap)
                                 .column("pace", &DBMediation::pace)
                                 .column("chance", &DBMediation::chance);
    return list;
}

const RecordFields<AdRewardsData>& AdRewardsData::fields() {
    // An empty list: no name is tied to a member, as the record has none.
    static const auto list = RecordFields<AdRewardsData>::plain();
    return list;
}

const RecordFields<DBAdRewards>& DBAdRewards::fields() {
    // The row's own id is the key; reward_id is an ordinary column. Both rewards and data are JSON
    // columns, the first filling a vector and the second an optional record.
    static const auto list = RecordFields<DBAdRewards>::table("DBAdRewards")
                                 .key("id", &DBAdRewards::id)
                                 .column("reward_id", &DBAdRewards::reward_id)
                                 .column("goal", &DBAdRewards::goal)
                                 .jsonColumn("db_rewards", "rewards", &DBAdRewards::rewards)
                                 .jsonColumn("db_data", "data", &DBAdRewards::data);
    return list;
}
