// The shop's purchase counters and chest times in the cached progress record.
#include "game/shop/ShopCounters.h"

#include <memory>

#include "engine/time/Clock.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/services/MyFirebase.h"

namespace DBHelper {

namespace {

using TimeMap = TextKeyMap<engine::DateTime>;

// A missing map and a missing key both read as none. The time is copied out, so the result does
// not hang on an entry of the map that a later write may change.
std::optional<engine::DateTime> timeOf(const TimeMap& map, const std::string& key) {
    if (!map) return std::nullopt;
    const engine::DateTime* time = map->get(key);
    return time ? std::optional(*time) : std::nullopt;
}

// The maps are optional in the record, so the first write has to create one before it can set a
// key. The reference makes the change land in the record itself.
void setTime(TimeMap& map, const std::string& key, const engine::DateTime& time) {
    if (!map) map.emplace();
    map->set(key, time);
}

}  // namespace

// Reading leaves the record as it is: neither the map nor an entry is created for a key that was
// not bought, unlike GetChestTime.
int32_t GetShopBuy(const std::string& key) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr || !data->shop_buy) return 0;
    const int32_t* count = data->shop_buy->get(key);
    return count != nullptr ? *count : 0;
}

void SetShopBuy(const std::string& key, int32_t value) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    if (!data->shop_buy) data->shop_buy.emplace();
    data->shop_buy->set(key, value);
}

engine::DateTime GetChestTime(const std::string& name_code) {
    // Read once, so that the time stored for a new entry and the time returned are the same.
    const engine::DateTime now = engine::Clock::Now();
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return now;
    if (!data->chest_time) data->chest_time.emplace();
    if (const engine::DateTime* stored = data->chest_time->get(name_code)) return *stored;
    const bool readyAtOnce = MyFirebase::GetRemoteConfigInt(MyFirebase::CHEST_FREE_FIRST, 0) >= 1;
    // With the configuration at 1, a first read on 15 March stores 5 March, so a wait of up to ten
    // days has already run out; at 0 it stores 15 March itself.
    const engine::DateTime first = readyAtOnce ? now.AddDays(-10) : now;
    // Without this entry every read would answer the current time again, and a wait counted from
    // it would never get shorter.
    data->chest_time->set(name_code, first);
    return first;
}

void SetChestTime(const std::string& name_code, const engine::DateTime& time) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    if (!data->chest_time) data->chest_time.emplace();
    data->chest_time->set(name_code, time);
}

std::optional<engine::DateTime> GetOfferPopupTime(const std::string& key) {
    DBUserProperty* data = DBHelper::GetProgress();
    return data != nullptr ? timeOf(data->offer_popup_time, key) : std::nullopt;
}

void SetOfferPopupTime(const std::string& key, const engine::DateTime& time) {
    if (DBUserProperty* data = DBHelper::GetProgress()) setTime(data->offer_popup_time, key, time);
}

std::optional<engine::DateTime> GetOfferStartTime(bool isFuse, const std::string& key) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return std::nullopt;
    return timeOf(isFuse ? data->fuse_time : data->offer_time, key);
}

void SetOfferStartTime(const std::string& key, bool isFuse, const engine::DateTime& time) {
    if (DBUserProperty* data = DBHelper::GetProgress())
        setTime(isFuse ? data->fuse_time : data->offer_time, key, time);
}

void ClearFuseTime() {
    // Puts an empty map in place of the old one and leaves offer_time alone. A fuse offer whose
    // row sets no start of its own then reads as not started, and ShopOfferUtils::CheckTimeAvail
    // can open a new window for it.
    if (DBUserProperty* data = DBHelper::GetProgress()) data->fuse_time.emplace();
}

}  // namespace DBHelper
