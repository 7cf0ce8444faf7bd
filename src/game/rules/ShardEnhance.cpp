// The shard walk and the three family descriptions.
#include "game/rules/ShardEnhance.h"

#include <algorithm>
#include <limits>

#include "game/core/EnumNames.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/gear/EquipmentProgress.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"
#include "game/server/ErrorCode.h"

namespace shardenhance {

namespace {

// The walk's fixed bound; the configured maximum acts through the requirement.
constexpr int32_t kTopLevel = 100;
// Shards of one code that make one shard of the next. It is also the least a code must hold for
// EnhanceAll and FuseAll to look at it.
constexpr int32_t kShardsPerFuse = 5;

// Collects the codes in row order, leaving out null rows and rows without a code. The order
// matters: Fuse takes the entry after a code as the one it fuses into.
template <class Row>
std::vector<std::string> codesOf(const RecordList<Row>& rows, std::optional<std::string> Row::*code) {
    std::vector<std::string> codes;
    for (const auto& row : rows)
        if (row && (*row.*code)) codes.push_back(*(*row.*code));
    return codes;
}

// Creates the map when the player has none yet, so callers can hold a reference and write to it.
// Even a plain read through shardsHeld can therefore leave an empty map behind.
OrderedMap<std::string, int32_t>& mapOf(DBUserProperty& data, TextKeyMap<int32_t> DBUserProperty::*member) {
    TextKeyMap<int32_t>& map = data.*member;
    if (!map) map.emplace();
    return *map;
}

// The caller chooses what a missing entry means: 0 for shards, 1 for a level.
int32_t valueOr(const OrderedMap<std::string, int32_t>& map, const std::string& code, int32_t absent) {
    const int32_t* value = map.get(code);
    return value ? *value : absent;
}

// Adds in 64 bits and stops at the int maximum: 2147483647 plus 5 stays 2147483647 instead of
// wrapping to a negative count.
int32_t addShardsSaturated(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The chain is a function, so the rows are looked up at each call, and `type` is captured by value
// so the family can outlive this call. The values are positional: levels before shards, the
// level-limit code before the shard-shortage code.
ShardFamily EquipmentFamily(EquipmentType type) {
    return {[type] {
                return codesOf(DBHelper::GetEquipmentByType(std::string(EnumToString(type))),
                               &DBEquipment::name_code);
            },
            &DBUserProperty::list_owned_equipment,
            &DBUserProperty::shard_equipment,
            &DBHelper::GetEquipmentShardRequire,
            &DBHelper::GetEquipmentLevel,
            ErrorCode::EQUIPMENT_LEVEL_LIMIT,
            ErrorCode::EQUIPMENT_NOT_ENOUGH_SHARD};
}

ShardFamily PetFamily() {
    return {[] { return codesOf(DBHelper::GetListDBPet(), &DBPet::namecode); },
            &DBUserProperty::list_owned_pet,
            &DBUserProperty::shard_pet,
            &DBHelper::GetPetShardRequire,
            &DBHelper::GetPetLevel,
            ErrorCode::PET_LEVEL_LIMIT,
            ErrorCode::PET_NOT_ENOUGH_SHARD};
}

ShardFamily SkillFamily() {
    return {[] { return codesOf(DBHelper::GetListDBSkill(), &DBSkill::namecode); },
            &DBUserProperty::list_owned_skill,
            &DBUserProperty::shard_skill,
            &DBHelper::GetSkillShardRequire,
            &DBHelper::GetSkillLevel,
            ErrorCode::SKILL_LEVEL_LIMIT,
            ErrorCode::SKILL_NOT_ENOUGH_SHARD};
}

// Raises one code as far as its shards reach. At level 1 with 12 shards and requirements of 4, 6
// and 10, it pays 4 and 6 and ends at level 3 with 2 shards left.
Enhanced Enhance(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData,
                 const std::string& code) {
    Enhanced result;
    if (!gameData || !gameData->data) return result;
    auto& levels = mapOf(*gameData->data, family.levels);
    auto& shards = mapOf(*gameData->data, family.shards);
    int32_t held = valueOr(shards, code, 0);
    const int32_t before = valueOr(levels, code, 1);
    // At level 100 or above the requirement is taken as 0 without asking, so both kinds of maximum
    // leave through the same branch.
    int32_t require = before < kTopLevel ? family.shardRequire(code, before) : 0;
    // A requirement of 0 below 100 is the configured maximum: no level past it comes free.
    if (require <= 0) {
        result.errorCode = family.levelLimitCode;
        return result;
    }
    // Leaves the error code unset, which lets EnhanceAll tell a lack of shards from a reached
    // maximum.
    if (held < require) return result;
    int32_t level = before;
    // Each round starts with a requirement already known to be positive and covered, so `held`
    // never falls below 0.
    while (true) {
        held -= require;
        ++level;
        if (level >= kTopLevel) break;
        require = family.shardRequire(code, level);
        if (require <= 0 || held < require) break;
    }
    // Level and shards are written once, after the walk, so the stored pair always matches.
    levels.set(code, level);
    shards.set(code, held);
    DBHelper::SaveGameData(gameData, false);
    result.ok = true;
    result.before = before;
    result.after = level;
    return result;
}

// Turns shards of a code at level 100 into shards of the next code in the chain. With 12 held, the
// next code receives 2 and 2 stay behind.
Fused Fuse(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData, const std::string& code) {
    Fused result;
    if (!gameData || !gameData->data) return result;
    if (family.clampedLevel(code) < kTopLevel) return result;
    const std::vector<std::string> chain = family.chain();
    const auto at = std::find(chain.begin(), chain.end(), code);
    // The last code has no successor to fuse into, and a code outside the chain has no position at
    // all.
    if (at == chain.end() || at + 1 == chain.end()) return result;
    auto& levels = mapOf(*gameData->data, family.levels);
    auto& shards = mapOf(*gameData->data, family.shards);
    const int32_t held = valueOr(shards, code, 0);
    if (held < kShardsPerFuse) return result;
    result.next = *(at + 1);
    result.given = held / kShardsPerFuse;
    shards.set(code, held % kShardsPerFuse);
    shards.set(result.next, addShardsSaturated(valueOr(shards, result.next, 0), result.given));
    // A code first reached by fusing gets a level entry of 1; one that already has an entry keeps
    // its level.
    if (!levels.contains(result.next)) levels.set(result.next, 1);
    DBHelper::SaveGameData(gameData, false);
    result.ok = true;
    return result;
}

namespace {

// Adds up rewards under the receiving code, so several fuses into the same code show as one total.
void addFuse(Pass& pass, const std::string& code, const Fused& fused) {
    pass.fused.push_back(code);
    pass.reward.set(fused.next, addShardsSaturated(valueOr(pass.reward, fused.next, 0), fused.given));
}

// Reads through `data` unchecked; the passes below test it before their loops.
int32_t shardsHeld(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData,
                   const std::string& code) {
    return valueOr(mapOf(*gameData->data, family.shards), code, 0);
}

}  // namespace

// Walks the chain from front to back, so shards that a fuse hands on are already counted when the
// next code's turn comes.
Pass EnhanceAll(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData) {
    Pass pass;
    if (!gameData || !gameData->data) return pass;
    for (const std::string& code : family.chain()) {
        if (shardsHeld(family, gameData, code) < kShardsPerFuse) continue;
        const Enhanced enhanced = Enhance(family, gameData, code);
        if (enhanced.ok) {
            // The holding is read again because the enhancement has just spent part of it.
            if (enhanced.after >= kTopLevel && shardsHeld(family, gameData, code) >= kShardsPerFuse)
                if (const Fused fused = Fuse(family, gameData, code); fused.ok) addFuse(pass, code, fused);
            pass.enhanced.set(code, {enhanced.before, enhanced.after});
        } else if (enhanced.errorCode == family.levelLimitCode) {
            // A configured maximum below 100 also lands here, but Fuse then changes nothing, since
            // it asks for level 100.
            if (const Fused fused = Fuse(family, gameData, code); fused.ok) addFuse(pass, code, fused);
        }
    }
    return pass;
}

// Fuses without enhancing, and lets results carry forward. If the first two codes are at level 100
// and hold 25 and 0 shards, the first gives 5 to the second, which then gives 1 to the third.
Pass FuseAll(const ShardFamily& family, const std::shared_ptr<DBGameData>& gameData) {
    Pass pass;
    if (!gameData || !gameData->data) return pass;
    for (const std::string& code : family.chain()) {
        if (shardsHeld(family, gameData, code) < kShardsPerFuse) continue;
        if (const Fused fused = Fuse(family, gameData, code); fused.ok) addFuse(pass, code, fused);
    }
    return pass;
}

}  // namespace shardenhance
