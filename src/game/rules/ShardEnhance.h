// The enhance and fuse walk of the shard-levelled families (gear by type, pets, skills), driven by a
// description of the family: shards raise a level one step at a time up to level 100, and at 100 surplus
// shards fuse five for one into the next code of the family's chain. These steps only re-cache the record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ItemRewardData.h"
#include "game/server/GearResponses.h"

namespace shardenhance {

struct ShardFamily {
    // The fusion chain: the family's codes in table order; each fuses into the one after it.
    std::function<std::vector<std::string>()> chain;
    TextKeyMap<int32_t> DBUserProperty::*levels;
    TextKeyMap<int32_t> DBUserProperty::*shards;
    int32_t (*shardRequire)(const std::string& code, int32_t level);  // 0 at the configured maximum
    int32_t (*clampedLevel)(const std::string& code);  // lowers a stored level above the maximum
    int32_t levelLimitCode;                            // enhance one at its limit
    int32_t notEnoughShardCode;                        // enhance all with nothing done
};

ShardFamily EquipmentFamily(EquipmentType type);
ShardFamily PetFamily();
ShardFamily SkillFamily();

struct Enhanced {
    bool ok = false;
    int32_t errorCode = 0;  // on a refusal
    int32_t before = 0;
    int32_t after = 0;
};

struct Fused {
    bool ok = false;
    std::string next;
    int32_t given = 0;
};

// What a pass over the chain did.
struct Pass {
    DataServices::API::Response::EnhanceList enhanced;
    std::vector<std::string> fused;
    OrderedMap<std::string, int32_t> reward;  // next code -> shards it received

    bool any() const { return !enhanced.empty() || !fused.empty(); }
};

// Refused at level 100 or more, or when the requirement of the level is 0 (the configured maximum below
// 100), with the family's limit code; with 0 when the shards are short. The walk stops at level 100, at a
// requirement of 0 or when the shards left are short.
Enhanced Enhance(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData,
                 const std::string& code);
// At a (clamped) level of 100 or more, not the last of its chain and holding 5 shards or more: keeps
// shards mod 5 and gives the rest / 5 to the next code, which becomes owned at level 1 when it was not.
// A code that is not in its chain is not fused.
Fused Fuse(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData, const std::string& code);
// Every code of the chain with 5 shards or more, in order: enhanced (then fused when it reached 100 with 5
// or more left), or fused when already at its limit. A fuse feeds a later code of the same pass.
Pass EnhanceAll(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData);
// Every code of the chain with 5 shards or more, fused in order.
Pass FuseAll(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData);

// The pass's fuses as a reply's fuse record.
template <class FuseResult>
std::shared_ptr<FuseResult> FuseResultOf(const Pass& pass,
                                         std::optional<std::vector<std::string>> FuseResult::*fusedList) {
    auto result = std::make_shared<FuseResult>();
    result.get()->*fusedList = pass.fused;
    result->reward = pass.reward;
    return result;
}

}  // namespace shardenhance
