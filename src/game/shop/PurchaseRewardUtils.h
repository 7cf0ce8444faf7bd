// The extra rewards of a store purchase: the product's purchase-reward row picks rewards from its list,
// and each one is queued for the game server, which delivers it after its delay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/RecordFields.h"
#include "game/database/records/OfferData.h"

struct DbPurchaseReward;

// One queued purchase reward, uploaded whole as its JSON.
struct PurchaseRewardData {
    std::shared_ptr<OfferData> rewards;
    int32_t delay = 0;

    static const RecordFields<PurchaseRewardData>& fields();
};

class PurchaseRewardUtils {
public:
    // Type 0: the first reward; 1: one at random; 2: every reward, the i-th with i x the row's delay; any
    // other type, or no row for the product nor a "default" row: nothing.
    static void UpdatePurchase(const std::string& iap_id);
    // Queues one reward string with its delay; only `reward` and `delay` are read.
    static void GetReward(const std::string& iap_id, const std::string& reward, int32_t delay,
                          const DbPurchaseReward* row);
};
