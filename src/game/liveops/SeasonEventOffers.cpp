// Whether the season event's shop offers have any purchase left; it reads the shop's purchase counters.
#include <string>

#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/shop/ShopCounters.h"

bool SeasonEventManager::CheckSeasonOfferAvailable() {
    for (const auto& item : DBHelper::GetListShopItemsByCategory("SeasonEventOffers"))
        if (item && item->data && DBHelper::GetShopBuy(item->name_code.value_or("")) < item->data->max_buy)
            return true;
    return false;
}
