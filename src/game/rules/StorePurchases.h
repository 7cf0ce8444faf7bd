// The ledger of purchases made with real money: each store purchase is granted once, whatever the number of
// times the store delivers it.
#pragma once

#include <string>

#include "game/database/records/RuleRecords.h"

namespace rulereplies {

// What tells one store purchase from another: its receipt, or its transaction id when the store gave no
// receipt. The purchase row keeps it in its receipt column.
std::string purchaseKey(const PurchaseItemData& data);

// Whether a purchase row holds this product with this key: the purchase was granted already. False for a
// purchase with neither receipt nor transaction id, which cannot be told apart.
bool wasGranted(const PurchaseItemData& data);

}  // namespace rulereplies
