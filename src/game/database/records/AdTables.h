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

    static const RecordFields<WatchRewardData>& fields();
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

    static const RecordFields<DBWatchAdReward>& fields();
};

struct DBAdBoost {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<std::string> stat;
    std::optional<std::string> op;
    int32_t weight = 0;
    std::vector<int32_t> e_worlds;  // the value in world 1, 2, ...

    std::string getId() const { return name_code.value_or(std::string()); }
    // The value in `worldId`; the last one below world 1 or beyond the list; 0 without values.
    int32_t GetValue(int32_t worldId) const;

    static const RecordFields<DBAdBoost>& fields();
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

    static const RecordFields<DBMediation>& fields();
};

// Carries no fields; kept so the column's JSON text has a record to read into.
struct AdRewardsData {
    static const RecordFields<AdRewardsData>& fields();
};

// A reward for reaching a count of watched ads.
struct DBAdRewards {
    int32_t id = 0;
    int32_t reward_id = 0;
    int32_t goal = 0;
    std::vector<ItemRewardDataConfig> rewards;
    std::optional<AdRewardsData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBAdRewards>& fields();
};
