// The merchant table accessors.
#include "game/battle/skills/DBHelperMerchant.h"

#include <algorithm>
#include <cctype>

namespace {

// Equal texts when ASCII letters are folded to one case; nothing else is folded.
bool sameIgnoringLetterCase(const std::optional<std::string>& a, const std::string& b) {
    return a && a->size() == b.size() && std::equal(a->begin(), a->end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

namespace DBHelper {

RecordList<DBMerchantShop> GetListMerchantShop() {
    return GetList<DBMerchantShop>();
}

RecordList<DBMerchantShop> GetListMerchantShop(const std::string& name) {
    RecordList<DBMerchantShop> rows;
    for (const auto& row : GetList<DBMerchantShop>())
        if (row && row->merchant_id == name) rows.push_back(row);
    return rows;
}

bool IsMerchantId(const std::string& name) {
    for (const auto& row : GetList<DBMerchantShop>())
        if (row && row->merchant_id == name) return true;
    return false;
}

std::shared_ptr<DBMerchantPrice> GetMerchantPrice(const std::string& type, int32_t rarity,
                                                  const std::string& price_unit) {
    for (const auto& row : GetList<DBMerchantPrice>())
        if (row && row->rarity == rarity && row->price_unit == price_unit &&
            sameIgnoringLetterCase(row->type, type))
            return row;
    return nullptr;
}

}  // namespace DBHelper
