// The rules every shop screen and card uses: which categories show, which container and card a row gets,
// which rows the shop and the home menu show, the price state of a card with the chest timers and their
// notification, the daily reset of the packs' ad and free counters, and the daily deals (each "Daily" row
// rolled once per local day into a deal kept in the progress record). Local time is engine::Clock::Now().
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "game/shop/ShopSaleStatus.h"

namespace engine {
class Transform;
}

class IShopItem;
class ShopContainer;
struct DBShopCategory;
struct DBShopItem;
struct ShopDailyItem;

// An offer's window as its card counts it down: `ending` while it is open and will end.
struct ShopOfferTime {
    bool ending = false;
    engine::DateTime start;
    engine::DateTime end;

    bool operator==(const ShopOfferTime&) const = default;
};

class ShopUtils {
public:
    // User-data keys of the days of the last resets: of the daily deals, of the packs' ad and free counters.
    static constexpr const char* SHOP_DAILY_TIME = "shop_daily_time";
    static constexpr const char* SHOP_ITEM_WATCH_TIME = "shop_item_watch_time";
    static constexpr const char* SHOP_ITEM_FREE_TIME = "shop_item_free_time";
    // Stored-preference key (+ the chest's name code) of the day from which its next notification may be
    // scheduled.
    static constexpr const char* SHOP_ITEM_RESET_DATE = "ShopItemResetDate";

    // The discounts a deal draws from, uniformly; 20 % is listed twice on purpose.
    static constexpr std::array<float, 6> DAILY_SALES{0.0f, 0.1f, 0.2f, 0.2f, 0.3f, 0.5f};

    // ---- categories -------------------------------------------------------------------------------------

    // "Shard" from the player level "shop_shard_level_show" (default 4); any other category unless the
    // remote configuration "shop_lock_<category in lower case>_tut" names a tutorial row not yet seen.
    static bool CanShowShopCategory(const std::string& category);
    static bool CanShowShopCategory(const DBShopCategory& category);

    // ---- which rows show ---------------------------------------------------------------------------------
    // Neither shows a row bought max_buy times (when max_buy is 1 or more); both show a row without a
    // condition kind. A row whose condition holds shows while it is inside its time window (which its first
    // showing may start); unknown kinds never show.

    // "Suggest" never shows in the shop.
    static bool CanShowShopItem(const DBShopItem& item);
    // Conditional rows only while the season event runs; "Suggest" from the player level
    // "shop_shard_level_show" (default 4), without a window. Hero offers wait for the hero list's unlock.
    static bool CanShowMenuOfferItem(const DBShopItem& item);
    // The row's window, keyed by the current fuse offer's item for a "Fuse" row.
    static ShopOfferTime GetTimeOffer(const DBShopItem& item);

    // ---- containers and cards: created from "Prefabs/UI/Shop/" templates under the grid ------------------
    // Each gives null, creating nothing, for a name it does not know, while the template is not registered,
    // or when the template's root carries no container or card.

    // The template named by the category's container text, "ShopContainer1" or "ShopContainer2".
    static ShopContainer* AddShopContainer(engine::Transform* gridItemList, const DBShopCategory& category);
    static ShopContainer* AddShopContainer1(engine::Transform* gridItemList);
    static ShopContainer* AddShopContainer2(engine::Transform* gridItemList);
    // The card of the row's prefab: "ShopItem", "ShopChestItem", "ShopShardItem" or "ShopOfferItem".
    static IShopItem* AddShopItem(engine::Transform* gridItemList, const DBShopItem& item);
    static IShopItem* CreateShopItem(const std::string& name, engine::Transform* gridItemList);

    // ---- price state ------------------------------------------------------------------------------------

    // What the card of the row shows now. A timed row (sale_time above 0) is ready once more than sale_time
    // minutes passed since its chest time; keys of its key_type pay for it when enough are held. A ready
    // "Chest" row runs the chest notification step. Untimed "Gold" and "Ruby" packs follow their ad and free
    // counters. May store the row's first chest time in the cached record (the caller saves).
    static ShopSaleStatus GetChestStatus(const DBShopItem& item);
    // Whether the shop is unlocked, the "Chest" category shown, and some chest can be opened now (ready, or
    // payable with gold or silver keys).
    static bool CanOpenChest();

    // ---- daily reset of the packs' ad and free counters -------------------------------------------------

    // On the first call of a new local day: stores today and resets the counters; true when they were reset.
    static bool CheckShopItemDailyWatch();
    static bool CheckShopItemDailyFree();
    // The stored days of the last resets; today minus 5 days when absent or not a date.
    static engine::DateTime GetShopItemWatch();
    static void SetShopItemWatch();
    static engine::DateTime GetShopItemFree();
    static void SetShopItemFree();

    // ---- daily deals ------------------------------------------------------------------------------------

    // Rolls the row's box into a new deal, stores it in the current progress record under the row's name
    // code, hands the game data back to the cache (unforced) and returns it. A box that rolls nothing gives
    // a deal with an empty bundle. Items paid "free" or "ad" are never discounted.
    static std::shared_ptr<ShopDailyItem> GenNewShopDailyItem(const std::shared_ptr<DBShopItem>& shop_item);
    // Run whenever the shop or the daily panel is shown: the packs' daily counter checks, then, on a new
    // local day, stores today and clears the deals. True when the deals were cleared.
    static bool CheckShopDaily();
    // The stored day of the deals; today minus 5 days when absent or not a date.
    static engine::DateTime GetShopDailyTime();
    static void SetShopDailyTime();
    // The price and buy state of the row's deal of the day. A deal without reward items is never buyable.
    static ShopDailyStatus GetShopDailyStatus(const DBShopItem& item);

private:
    static void NotifyChestReady(const DBShopItem& item, const engine::DateTime& now);
};
