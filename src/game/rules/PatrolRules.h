// The patrol's grants: shard accrual, collecting a patrol, collecting the hourly bonus and buying a quick
// patrol. Each change reaches the file in one commit with what it grants.
#pragma once

#include <cstdint>
#include <memory>

#include "game/liveops/DBHelperPatrol.h"

struct BaseRewardData;

namespace PatrolRules {

// Draws the shards that the accrued minutes call for (one per 20 minutes, at most 36) at the gear summon
// level and adds them to the saved list (cached, written with the next save). Returns the new shards.
PatrolShards AccrueShards();

struct Collection {
    std::shared_ptr<BaseRewardData> grant;  // null: nothing was collected
    int32_t minutes = 0;
    double gold = 0;
};

// Grants the gold of the accrued minutes and the accrued shards ("reward_patrol"), restarts the patrol and
// empties the accrued shards, all stored with the grant's rows and uploads in one commit, then schedules the
// full-patrol notification. Nothing without accrued minutes or when the commit fails (the patrol then stays
// as it was).
Collection CollectPatrol();

// Grants `bonus` and `gold` ("reward_bonus_patrol"), restarts the bonus time and counts the watched ad, in
// one commit. Null when the commit fails (nothing changed).
std::shared_ptr<BaseRewardData> CollectBonusPatrol(const PatrolShards& bonus, double gold);

// The bonus gold of `minutes` of patrol: the patrol gold × (1 + "patrol_bonus_rate").
double BonusGold(int32_t minutes);
float BonusRate();

enum class QuickPatrolAnswer { Granted, NoChance, NotEnoughStamina, NotEnoughRuby, Failed };

struct QuickPatrolResult {
    QuickPatrolAnswer answer = QuickPatrolAnswer::Failed;
    std::shared_ptr<BaseRewardData> grant;
    int32_t rubyNeed = 0;  // with NotEnoughRuby: the cost minus the ruby held, truncated
};

// A quick patrol of `kind` (Ad: after the ad was watched): spends the cost and one chance and grants the
// quick patrol level's offer ("quick_patrol") in one commit. Refused, changing nothing, without a chance
// left or with too little stamina or ruby.
QuickPatrolResult BuyQuickPatrol(QuickPatrolType kind);

}  // namespace PatrolRules
