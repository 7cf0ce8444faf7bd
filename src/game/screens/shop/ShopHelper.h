// The purchase of a shop item from the click to the reward display. A selling screen carries one; each
// click starts a flow of its own that the screen does not wait for and that goes on when the screen closes.
// A flow pays by a rewarded ad, the platform store, rubies after a confirmation, or directly (gold, keys,
// free), lets the rules grant, posts "OnUpdateMoney" and "OnShopUpdateItem" with the helper as sender (none
// once the helper is gone), shows the reward and counts quests and analytics. The helper keeps no state:
// a flow holds the item and its price state by value and reaches the helper only through a handle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/shop/PurchaseMessages.h"
#include "game/shop/ShopSaleStatus.h"

struct PurchaseItemData;

namespace UI::Shop {

class ShopHelper : public engine::Component {
public:
    // The card shown in the ruby confirmation; none shows its message only.
    using BuyItem = std::optional<ConfirmRubyItem>;

    static constexpr const char* kPurchaseFailed = PurchaseMessages::kFailed;
    static constexpr const char* kPurchaseSuccess = "Purchase success!";
    static constexpr const char* kPurchasePendingCode = PurchaseMessages::kPendingCode;
    static constexpr const char* kPurchasePending = PurchaseMessages::kPending;
    static constexpr const char* kBoughtDailyCode = "bought_daily_shop_item";
    static constexpr const char* kBoughtDaily = "This item has already been bought";
    static constexpr const char* kRemoveAds = "RemoveAds";

    // An ordinary item or an offer (`isOffer` only from the offer popup).
    void ClickBuy(const DBShopItem& item, bool isOffer, BuyItem buyItem);
    // A daily deal; `isOffer` and `buyItem` are not used.
    void ClickBuyShopDaily(const DBShopItem& item, bool isOffer, BuyItem buyItem);
    // One opening of a chest card; `clickAds` when its ad button was pressed.
    void ClickOpenChest(const DBShopItem& item, BuyItem buyItem, bool clickAds);
    // Ten openings at the alternative price.
    void ClickOpen10Chest(const DBShopItem& item, BuyItem buyItem, bool clickAds);

    // The purchase steps the flows share; true when granted. Each completes once the reward display closed.
    engine::Task<bool> BuyShopItem(const DBShopItem& item, const ShopSaleStatus& status, bool watchAds);
    // `watchAds` is not used.
    engine::Task<bool> BuyShopItem(const DBShopItem& item, const ShopDailyStatus& status, bool watchAds);
    engine::Task<bool> Buy10ShopItem(const DBShopItem& item, const ShopSaleStatus& status);

    void UpdateMoney();
    void UpdateItem(const std::string& nameCode);

    // The chest quests: daily, weekly, achievement and season-event counters of opened chests, each + count.
    static void RecordChestQuests(int32_t count);
    // "piggy_buy_success" for the bank bought at the player's level; a level without a goal in the level
    // table logs a line instead.
    static void LogPiggyBankPurchase();
};

}  // namespace UI::Shop
