// Rolling the daily deals.
#include "game/shop/ShopUtils.h"

#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/ShopCalls.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/GachaManager.h"

namespace {

// What one purchase of the deal counts: the first material's amount, or the hero material when there is
// any; 1 otherwise.
int32_t itemCount(const OfferData& offer) {
    if (offer.hero_material > 0) return offer.hero_material;
    if (!offer.material.empty()) return offer.material.begin()->second;
    return 1;
}

const UpCallInstall newDailyDeal(ShopCalls::NewDailyDeal, ShopUtils::GenNewShopDailyItem);

}  // namespace

std::shared_ptr<ShopDailyItem> ShopUtils::GenNewShopDailyItem(const std::shared_ptr<DBShopItem>& shop_item) {
    if (!shop_item) return nullptr;
    auto deal = std::make_shared<ShopDailyItem>();
    deal->name_code = shop_item->name_code;
    deal->item_count = 1;

    std::shared_ptr<OfferData> offer = GachaManager::OpenGachaBox(shop_item->box, 1, 0);
    if (offer) {
        if (const int32_t* random = offer->material.get("random"))
            offer->material = DBHelper::GetRandomMaterialEquipment(*random);
        deal->item_count = itemCount(*offer);
    }

    const std::string priceUnit =
        shop_item->data ? shop_item->data->price_unit.value_or(std::string()) : std::string();
    if (priceUnit != "free" && priceUnit != "ad")
        deal->sale = DAILY_SALES[static_cast<size_t>(
            EconomyRandom::Stream().Range(0, static_cast<int>(DAILY_SALES.size())))];
    deal->reward_data = std::move(offer);

    if (auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        gameData->data->SaveShopDailyItem(shop_item->name_code.value_or(""), deal);
        DBHelper::SaveGameData(gameData, false);
    }
    return deal;
}
