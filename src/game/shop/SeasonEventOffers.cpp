/*
 * Walks the shop rows of one category and answers true at the first whose stored purchase count is
 * below its limit, skipping rows without data.
 */
#include "game/shop/SeasonEventOffers.h"

#include <string>

#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/ShopCounters.h"

bool SeasonEventOffers::CheckSeasonOfferAvailable() {
    for (const auto& item : DBHelper::GetListShopItemsByCategory("SeasonEventOffers"))
        if (item && item->data && DBHelper::GetShopBuy(item->name_code.value_or("")) < item->data->max_buy)
            return true;
    return false;
}
