// The castle's state kept in the progress record: the graveyard board and the alchemy shop slots.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

struct CastleGraveyardItemData {
    int32_t reward_type = 0;  // a CastleGraveyardItemType value
    int32_t reward_count = 0;
    int32_t durable = 0;
    bool is_double_grave = false;
    bool is_dig = false;

    static const RecordFields<CastleGraveyardItemData>& fields();
};

struct CastleGraveyardData {
    int32_t width = 0;
    int32_t height = 0;
    int32_t level = 0;
    std::optional<std::vector<CastleGraveyardItemData>> board_data;

    static const RecordFields<CastleGraveyardData>& fields();
};

struct AlchemyShopModel {
    int32_t slot = 0;
    std::shared_ptr<ItemRewardDataConfig> rewardData;
    int32_t price = 0;
    bool is_sold = false;

    static const RecordFields<AlchemyShopModel>& fields();
};
