// The purchase rows as the ledger of granted store purchases.
#include "game/rules/StorePurchases.h"

#include "game/database/DBHelper.h"
#include "game/database/records/PlayerTables.h"

namespace rulereplies {

std::string purchaseKey(const PurchaseItemData& data) {
    return data.receipt.empty() ? data.transactionId : data.receipt;
}

bool wasGranted(const PurchaseItemData& data) {
    const std::string key = purchaseKey(data);
    if (key.empty()) return false;
    for (const auto& row : DBHelper::GetList<DBPlayerShopItem>())
        if (row && row->iap_id.value_or("") == data.iap_id && row->receipt.value_or("") == key) return true;
    return false;
}

}  // namespace rulereplies
