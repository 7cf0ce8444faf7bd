// What the shop model asks of the offline rules above it: the grant of a purchase the store charged for,
// with the bundle the flow offered (none: the card's own).
// The rule engine installs the answer at start-up; while the slot is empty no purchase is granted, so the
// store keeps it pending.
#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "game/core/UpCall.h"
#include "game/server/ReplyTypes.h"

struct DBShopItem;
struct OfferData;
struct PurchaseItemData;

namespace PurchaseCalls {

inline constinit UpCall<engine::Task<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>>(
    const PurchaseItemData& data, const DBShopItem& item, const std::shared_ptr<OfferData>& offered)>
    GrantPurchase;

}  // namespace PurchaseCalls
