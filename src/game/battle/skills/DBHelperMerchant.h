// The accessors of the merchant tables: the stock lines of a merchant and the unit prices.
#pragma once

#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/records/ShopTables.h"

namespace DBHelper {

// Every stock line, in table order.
RecordList<DBMerchantShop> GetListMerchantShop();
// The stock lines whose merchant_id is exactly `name`, in table order.
RecordList<DBMerchantShop> GetListMerchantShop(const std::string& name);
// Whether some stock line belongs to the merchant `name` (exact).
bool IsMerchantId(const std::string& name);
// The first price row of the type (letter case ignored), the rarity and the unit (exact); null when none.
std::shared_ptr<DBMerchantPrice> GetMerchantPrice(const std::string& type, int32_t rarity,
                                                  const std::string& price_unit);

}  // namespace DBHelper
