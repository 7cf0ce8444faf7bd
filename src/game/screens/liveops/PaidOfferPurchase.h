// The store side of a paid progress offer (the battle pass, the growth fund): buying its product and
// applying it with its rule, so a charge reaches the player exactly once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/database/records/RuleRecords.h"
#include "game/server/RewardResponses.h"

namespace PaidOfferPurchase {

using Granted = std::shared_ptr<DataServices::API::Response::BaseRewardResponse>;
using Grant = std::function<Granted(const PurchaseItemData& data)>;

// Buys `iapId` under the loading overlay and applies the charge with `grant`. A failed or unconfirmed store
// answer, and a grant refused after payment, show their message; a refused grant leaves the charge pending
// at the store, to be granted at a later start. The transaction is finished only once the grant has
// committed. Answers that grant's reply, or null. `logName` names the offer in the log.
engine::Task<Granted> BuyAndGrant(std::string iapId, std::string logName, Grant grant);

}  // namespace PaidOfferPurchase
