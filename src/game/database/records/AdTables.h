// Configuration tables of rewarded ads, ad boosts, ad pacing and ad-count rewards, with their JSON
// sub-records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// What a rewarded ad at one placement pays.
struct WatchRewardData {
    float gold_percent = 0;
    float ruby_percent = 0;
    int32_t shard_num = 0;
    int32_t min_gold = 0;
    int32_t min_require = 0;
    int32_t max_time = 0;
    int32_t cycle = 0;
    float arena_token_percent = 0;

    static const RecordFields<WatchRewardData>& fields() {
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
};

struct DBWatchAdReward {
    int32_t id = 0;
    int32_t version = 0;
    int32_t level = 0;
    std::optional<std::string> location;  // the ad placement; looked up case-folded
    bool enable = false;
    std::optional<std::string> type;
    std::optional<WatchRewardData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBWatchAdReward>& fields() {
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
};

struct DBAdBoost {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<std::string> stat;
    std::optional<std::string> op;
    int32_t weight = 0;
    std::vector<int32_t> e_worlds;

    std::string getId() const { return name_code.value_or(std::string()); }

    static const RecordFields<DBAdBoost>& fields() {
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
};

// Interstitial pacing of one ad placement.
struct DBMediation {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> placement;
    int32_t cap = 0;
    int32_t pace = 0;
    int32_t chance = 0;

    std::string getId() const { return placement.value_or(std::string()); }

    static const RecordFields<DBMediation>& fields() {
        static const auto list = RecordFields<DBMediation>::table("DBMediation")
                                     .key("id", &DBMediation::id)
                                     .column("version", &DBMediation::version)
                                     .column("placement", &DBMediation::placement)
                                     .column("cap", &DBMediation::cap)
                                     .column("pace", &DBMediation::pace)
                                     .column("chance", &DBMediation::chance);
        return list;
    }
};

// Carries no fields; kept so the column's JSON text has a record to read into.
struct AdRewardsData {
    static const RecordFields<AdRewardsData>& fields() {
        static const auto list = RecordFields<AdRewardsData>::plain();
        return list;
    }
};

// A reward for reaching a count of watched ads.
struct DBAdRewards {
    int32_t id = 0;
    int32_t reward_id = 0;
    int32_t goal = 0;
    std::vector<ItemRewardDataConfig> rewards;
    std::optional<AdRewardsData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBAdRewards>& fields() {
        static const auto list = RecordFields<DBAdRewards>::table("DBAdRewards")
                                     .key("id", &DBAdRewards::id)
                                     .column("reward_id", &DBAdRewards::reward_id)
                                     .column("goal", &DBAdRewards::goal)
                                     .jsonColumn("db_rewards", "rewards", &DBAdRewards::rewards)
                                     .jsonColumn("db_data", "data", &DBAdRewards::data);
        return list;
    }
};
