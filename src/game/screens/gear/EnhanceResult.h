// What an enhance-all or a fuse-all of gear, skills or pets shows: one row per item enhanced (levels before
// and after) or fused (the items fused at their top level, and the shards each receiving item got), built
// from the rule's reply. The row's class tells its kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/records/ItemRewardData.h"
#include "game/server/GearResponses.h"

enum class EnhanceType : int32_t { equipment = 0, skill = 1, pet = 2 };
enum class FuseType : int32_t { equipment = 0, skill = 1, pet = 2 };

class EnhanceItemData {
public:
    std::string namecode;
    int32_t prev_level = 0;
    int32_t res_level = 0;
    ItemRarity rarity = ItemRarity::Common;

    EnhanceItemData() = default;
    EnhanceItemData(const EnhanceItemData&) = default;
    EnhanceItemData& operator=(const EnhanceItemData&) = default;
    virtual ~EnhanceItemData() = default;  // the subclass tells the kind
};
class EnhanceEquipmentData : public EnhanceItemData {
public:
    EquipmentType type = EquipmentType::weapon;
};
class EnhanceSkillData : public EnhanceItemData {};
class EnhancePetData : public EnhanceItemData {};

class FuseItemData {
public:
    std::string namecode;
    int32_t shard_count = 0;
    ItemRarity rarity = ItemRarity::Common;

    FuseItemData() = default;
    FuseItemData(const FuseItemData&) = default;
    FuseItemData& operator=(const FuseItemData&) = default;
    virtual ~FuseItemData() = default;
};
class FuseEquipmentData : public FuseItemData {
public:
    EquipmentType type = EquipmentType::weapon;
};
class FuseSkillData : public FuseItemData {};
class FusePetData : public FuseItemData {};

struct EnhanceResult {
    std::vector<std::shared_ptr<EnhanceItemData>> list_item;

    // One row per entry of `enhance_item` (name code -> levels before and after), in its order. A name code
    // with no record of the kind gives no row (and one log line); a kind other than the three, no rows.
    static EnhanceResult ConvertListEnhanceToEnhanceResult(
        const DataServices::API::Response::EnhanceList& enhance_item, EnhanceType type);
};

struct FuseResult {
    std::vector<std::shared_ptr<FuseItemData>> list_item_max_level;  // the items fused; no shard counts
    std::vector<std::shared_ptr<FuseItemData>> list_item_fuse;       // the shards received

    static FuseResult ConvertListFuseToFuseResult(const std::vector<std::string>& fused_item,
                                                  const OrderedMap<std::string, int32_t>& reward,
                                                  FuseType type);
};
