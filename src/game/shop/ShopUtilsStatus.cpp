// The price state of a shop card, the chest timers with their notification, and the daily reset of the
// packs' ad and free counters.
#include <cmath>

#include "engine/time/Clock.h"
#include "game/core/GameFeature.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/shop/CatalogueCalls.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopDays.h"
#include "game/shop/ShopUtils.h"

namespace {

constexpr int32_t kSilverChestNotice = 1010;
constexpr int32_t kGoldenChestNotice = 1011;

// Absent text reads as empty, so the comparisons with units and categories below simply fail for
// it.
std::string textOf(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

// The main price of the row.
ShopSaleStatus mainPrice(const ShopItemData& data, bool adsAvailable) {
    // The alternative price and sale_wait keep their defaults; callers that show a second price
    // add it themselves.
    ShopSaleStatus status;
    status.ads_available = adsAvailable;
    status.price = data.price;
    status.price_unit = textOf(data.price_unit);
    return status;
}

// Whether the player holds enough keys of the row's kind to open it with them.
bool keysPay(const ShopItemData& data) {
    // A key_need of 0 or a missing key type means keys can never pay, rather than that the row
    // opens for nothing. Holding exactly key_need keys is enough.
    const std::string keyType = textOf(data.key_type);
    return data.key_need >= 1 && !keyType.empty() && DBHelper::GetKey(keyType) >= data.key_need;
}

// Keys are offered whether or not the timer has run out, so a waiting chest can still be opened
// with them. The main price does not appear in this state; without enough keys the alternative
// price is shown.
ShopSaleStatus timedStatus(const ShopItemData& data, bool ready) {
    ShopSaleStatus status;
    status.ads_available = ready;
    if (keysPay(data)) {
        // A key_type "gold" with key_need 1 gives the unit "key_gold" at price 1. CanOpenChest
        // compares against these built texts, so the prefix must stay the same in both places.
        status.price_unit = "key_" + textOf(data.key_type);
        status.price = static_cast<float>(data.key_need);
    } else {
        status.price_unit = textOf(data.alt_price_unit);
        status.price = data.alt_price;
    }
    return status;
}

ShopSaleStatus packStatus(const std::string& nameCode, const ShopItemData& data) {
    const std::string altUnit = textOf(data.alt_price_unit);
    const int32_t watched = DBHelper::GetShopItemWatch(nameCode);
    const int32_t freed = DBHelper::GetShopItemFree(nameCode);
    // One ad per reset: after the first watch the pack falls through to its plain main price.
    if (altUnit == "ad" && watched == 0) return mainPrice(data, true);
    if (altUnit == "free" && freed == 0) {
        ShopSaleStatus status;
        status.price_unit = altUnit;
        status.price = data.alt_price;
        return status;
    }
    // The first claim after a reset is free, then ads take over until claims and watches together
    // reach the maximum. With a maximum of 5 and one claim, watch counts 0 to 3 still offer an ad,
    // and at 4 only the main price is left.
    if (altUnit == "daily_free") {
        if (freed == 0) {
            ShopSaleStatus status;
            status.price_unit = "free";
            return status;
        }
        if (watched < DBHelper::GetMaxShopItemFree() - freed) {
            ShopSaleStatus status = mainPrice(data, true);
            status.alt_price = data.alt_price;
            status.alt_price_unit = altUnit;
            return status;
        }
    }
    return mainPrice(data, false);
}

}  // namespace

ShopSaleStatus ShopUtils::GetChestStatus(const DBShopItem& item) {
    const ShopItemData data = item.data.value_or(ShopItemData{});
    const std::string nameCode = textOf(item.name_code);
    const std::string category = textOf(item.category);

    // The timer takes precedence over the category, so a "Gold" row with a sale_time is handled as
    // a timed row and its ad and free counters are ignored.
    if (data.sale_time > 0) {
        const engine::DateTime now = engine::Clock::Now();
        const double elapsed = (now - DBHelper::GetChestTime(nameCode)).TotalMinutes();
        // Reaching sale_time exactly still counts as waiting; the row is ready only beyond it.
        if (elapsed <= data.sale_time) {
            ShopSaleStatus status = timedStatus(data, false);
            // Whole minutes, rounded towards zero: sale_time 240 with 100.5 minutes elapsed leaves
            // 139. During the last minute this is 0 although the row is not ready, so readiness
            // must be read from ads_available. A clock set back makes elapsed negative and the
            // wait longer than sale_time.
            status.sale_wait = static_cast<int32_t>(std::trunc(data.sale_time - elapsed));
            return status;
        }
        // Runs each time a ready chest's status is asked for; the stored reset date inside decides
        // whether anything happens.
        if (category == "Chest") NotifyChestReady(item, now);
        return timedStatus(data, true);
    }

    // These cards show both prices side by side, with no ad offer.
    if (category == "SpecialChest" || category == "HeroShard") {
        ShopSaleStatus status = mainPrice(data, false);
        status.alt_price = data.alt_price;
        status.alt_price_unit = textOf(data.alt_price_unit);
        return status;
    }
    if (category == "Gold" || category == "Ruby") return packStatus(nameCode, data);
    return mainPrice(data, textOf(data.price_unit) == "ad");
}

void ShopUtils::NotifyChestReady(const DBShopItem& item, const engine::DateTime& now) {
    const std::string nameCode = textOf(item.name_code);
    const std::string key = SHOP_ITEM_RESET_DATE + nameCode;
    // With nothing stored, the default is the present moment, so the first ready chest passes the
    // date test below.
    const std::string text = GamePlayerPrefs::GetString(key, ShopDays::TimeText(now));
    SimpleLog::Log("ShopItemTime: " + text);
    // A text that does not read counts as absent, so the notification recovers instead of stopping for good.
    engine::DateTime resetDate = now;
    if (const auto stored = ShopDays::ReadText(text)) {
        resetDate = *stored;
    } else {
        SimpleLog::LogWarning("Shop: the stored time " + key + " \"" + text + "\" is not a date-time");
    }
    if (now - resetDate < engine::TimeSpan::Zero()) return;

    const int32_t saleTime = item.data ? item.data->sale_time : 0;
    // The time is cut to midnight of its day. At 22:00 a sale_time of 240 minutes points to 02:00
    // tomorrow and is stored as tomorrow 00:00, so the next notification may be scheduled from
    // then on.
    GamePlayerPrefs::SetString(key, ShopDays::TimeText(now.AddMinutes(saleTime).Date()));
    // Chests with other name codes get a stored date but no notification.
    if (nameCode == "Chest1") CatalogueCalls::ChestNotification.callIfAny(kSilverChestNotice, saleTime);
    if (nameCode == "Chest2") CatalogueCalls::ChestNotification.callIfAny(kGoldenChestNotice, saleTime);
}

bool ShopUtils::CanOpenChest() {
    // Tested first because GetChestStatus can store a chest time and run the notification step,
    // which must not happen while the shop or the category is closed.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Shop) || !CanShowShopCategory("Chest"))
        return false;
    for (const auto& item : DBHelper::GetListShopItemsByCategory("Chest")) {
        if (!item) continue;
        // The loop ends at the first chest that can be opened, so the status of later rows, with
        // its side effects, is not computed in that call.
        const ShopSaleStatus status = GetChestStatus(*item);
        if (status.ads_available || status.price_unit == "key_gold" || status.price_unit == "key_silver")
            return true;
    }
    return false;
}

bool ShopUtils::CheckShopItemDailyWatch() {
    // Game data is required before the day is stored. Otherwise the day would be marked as done
    // with no counters reset, and the reset would be lost until the next day.
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !ShopDays::IsNewDay(SHOP_ITEM_WATCH_TIME)) return false;
    SetShopItemWatch();
    DBHelper::ResetShopItemWatch();
    return true;
}

// Works like the ad check but under its own key, so either counter can be reset without the other.
// Afterwards packStatus sees a free count of 0 and offers the free claim again.
bool ShopUtils::CheckShopItemDailyFree() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !ShopDays::IsNewDay(SHOP_ITEM_FREE_TIME)) return false;
    SetShopItemFree();
    DBHelper::ResetShopItemFree();
    return true;
}

engine::DateTime ShopUtils::GetShopItemWatch() {
    return ShopDays::GetStoredDay(SHOP_ITEM_WATCH_TIME);
}

// Marks the day only and leaves the counters alone. Called by itself it would make
// CheckShopItemDailyWatch skip today's reset.
void ShopUtils::SetShopItemWatch() {
    ShopDays::StoreToday(SHOP_ITEM_WATCH_TIME);
}

engine::DateTime ShopUtils::GetShopItemFree() {
    return ShopDays::GetStoredDay(SHOP_ITEM_FREE_TIME);
}

// Has to stay paired with ResetShopItemFree in the same way.
void ShopUtils::SetShopItemFree() {
    ShopDays::StoreToday(SHOP_ITEM_FREE_TIME);
}
