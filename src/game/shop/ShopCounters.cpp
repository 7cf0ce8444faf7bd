// The shop's purchase counters and chest times in the cached progress record.
#include "game/shop/ShopCounters.h"

#include <memory>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"

namespace DBHelper {

namespace {

DBUserProperty* progress() {
    auto gameData = GetGameData();
    return gameData ? gameData->data.get() : nullptr;
}

}  // namespace

int32_t GetShopBuy(const std::string& key) {
    DBUserProperty* data = progress();
    if (data == nullptr || !data->shop_buy) return 0;
    const int32_t* count = data->shop_buy->get(key);
    return count != nullptr ? *count : 0;
}

void SetShopBuy(const std::string& key, int32_t value) {
    DBUserProperty* data = progress();
    if (data == nullptr) return;
    if (!data->shop_buy) data->shop_buy.emplace();
    data->shop_buy->set(key, value);
}

int32_t GetShopItemWatch(const std::string& name_code) {
    return GetShopBuy("ads_" + name_code);
}
void SetShopItemWatch(const std::string& name_code, int32_t value) {
    SetShopBuy("ads_" + name_code, value);
}
int32_t GetShopItemFree(const std::string& name_code) {
    return GetShopBuy("free_" + name_code);
}
void SetShopItemFree(const std::string& name_code, int32_t value) {
    SetShopBuy("free_" + name_code, value);
}

void SetChestTime(const std::string& name_code, const engine::DateTime& time) {
    DBUserProperty* data = progress();
    if (data == nullptr) return;
    if (!data->chest_time) data->chest_time.emplace();
    data->chest_time->set(name_code, time);
}

}  // namespace DBHelper
