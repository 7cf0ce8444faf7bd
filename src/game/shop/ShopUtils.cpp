// Rolling, pricing and clearing the daily deals.
#include "game/shop/ShopUtils.h"

#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/ShopCalls.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/GachaManager.h"
#include "game/shop/ShopDays.h"

namespace {

// What one purchase of the deal counts: the hero material when there is any, else the first material's
// amount; 1 otherwise.
int32_t itemCount(const OfferData& offer) {
    // Hero material wins even when ordinary materials were rolled with it. With hero_material 0
    // and a first material of 25 the count is 25, and GetShopDailyStatus multiplies the price of a
    // deal that is not "free" by it.
    if (offer.hero_material > 0) return offer.hero_material;
    if (!offer.material.empty()) return offer.material.begin()->second;
    return 1;
}

// A row without data gives an empty unit, which the roll below treats as a paid one, so it still
// draws a discount.
std::string priceUnitOf(const DBShopItem& item) {
    return item.data ? item.data->price_unit.value_or(std::string()) : std::string();
}

const UpCallInstall newDailyDeal(ShopCalls::NewDailyDeal, ShopUtils::GenNewShopDailyItem);

}  // namespace

std::shared_ptr<ShopDailyItem> ShopUtils::GenNewShopDailyItem(const std::shared_ptr<DBShopItem>& shop_item) {
    if (!shop_item) return nullptr;
    auto deal = std::make_shared<ShopDailyItem>();
    deal->name_code = shop_item->name_code;
    deal->item_count = 1;

    // The empty bundle keeps the dereferences below valid. Its deal is stored like any other, but
    // GetShopDailyStatus will not let it be bought.
    std::shared_ptr<OfferData> offer = GachaManager::OpenGachaBox(shop_item->box, 1, 0);
    if (!offer) offer = std::make_shared<OfferData>();
    // The amount under "random" is passed to the material draw, whose result replaces the whole
    // map, so materials rolled beside it are dropped. `random` points into the old map and must
    // not be used after the assignment.
    if (const int32_t* random = offer->material.get("random"))
        offer->material = DBHelper::GetRandomMaterialEquipment(*random);
    // Unnamed gear becomes gear drawn now, so every purchase of the day grants the same pieces.
    if (!offer->equipments.empty() && offer->equipments.front() &&
        offer->equipments.front()->e_name_code.value_or("").empty()) {
        // Only the first piece is inspected, and its rarity applies to the whole draw: three
        // pieces led by an unnamed one of rarity 2 become three drawn at rarity 2. A null draw
        // leaves the list empty.
        const auto drawn =
            GachaManager::RandomEquipmentType("equipment", static_cast<int32_t>(offer->equipments.size()),
                                              static_cast<int32_t>(offer->equipments.front()->rarity), false);
        offer->equipments = drawn ? drawn->equipments : std::vector<std::shared_ptr<EquipmentItem>>{};
    }
    // Must follow the "random" replacement, so that it counts the materials really granted, and
    // precede the move of `offer` below.
    deal->item_count = itemCount(*offer);

    // For "free" and "ad" rows the draw is skipped altogether, so they take no number from the
    // economy stream here. For the others, 20 % fills two of the six entries and comes up a third
    // of the time.
    const std::string priceUnit = priceUnitOf(*shop_item);
    if (priceUnit != "free" && priceUnit != "ad")
        deal->sale = DAILY_SALES[static_cast<size_t>(
            EconomyRandom::Stream().Range(0, static_cast<int>(DAILY_SALES.size())))];
    deal->reward_data = std::move(offer);

    // Without game data the caller still gets the deal, but nothing remembers it.
    if (auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        gameData->data->SaveShopDailyItem(shop_item->name_code.value_or(""), deal);
        DBHelper::SaveGameData(gameData, false);
    }
    return deal;
}

// The pack checks run first and their results are ignored: each has its own stored day, and they
// must happen even when the deals are not due for clearing.
bool ShopUtils::CheckShopDaily() {
    CheckShopItemDailyWatch();
    CheckShopItemDailyFree();
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    if (!ShopDays::IsNewDay(SHOP_DAILY_TIME)) return false;
    // Has to come after the IsNewDay test. From here on that test fails for the rest of the day,
    // which protects deals rolled later today from being cleared.
    SetShopDailyTime();
    // The buy counts live in the deals, so this also forgets what was bought.
    gameData->data->ClearShopDaily();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

engine::DateTime ShopUtils::GetShopDailyTime() {
    return ShopDays::GetStoredDay(SHOP_DAILY_TIME);
}

void ShopUtils::SetShopDailyTime() {
    ShopDays::StoreToday(SHOP_DAILY_TIME);
}

ShopDailyStatus ShopUtils::GetShopDailyStatus(const DBShopItem& item) {
    ShopDailyStatus status;
    const ShopItemData data = item.data.value_or(ShopItemData{});
    status.price = data.price;
    status.price_unit = data.price_unit.value_or("");
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return status;
    const std::shared_ptr<ShopDailyItem> deal = gameData->data->GetShopDailyItem(item.name_code.value_or(""));
    // Until a deal is rolled, the card shows the row's plain price and cannot be bought.
    if (!deal) return status;

    // The row's price is per piece: price 10, item_count 5 and sale 0.2 give 10 * 5 * 0.8 = 40.
    // Buying ends once buy_count reaches max_buy.
    if (status.price_unit != "free") {
        status.can_buy = deal->buy_count < data.max_buy;
        status.price = data.price * static_cast<float>(deal->item_count) * (1.0f - deal->sale);
    } else if (data.price > static_cast<float>(deal->buy_count)) {
        // For a "free" row the price is the number of free purchases. With price 2 and max_buy 5,
        // buy counts 0 and 1 are free, 2 to 4 cost the alternative price, and 5 is refused. The
        // alternative price is taken as it stands, without item count or sale.
        status.can_buy = true;
    } else {
        status.can_buy = deal->buy_count < data.max_buy;
        status.price = data.alt_price;
        status.price_unit = data.alt_price_unit.value_or("");
    }
    // The purchase refuses a deal that grants nothing; its card must not offer it.
    if (OfferData::GetListItemRewardData(deal->reward_data).empty()) status.can_buy = false;
    return status;
}
