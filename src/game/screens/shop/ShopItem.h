// The general shop card: a gold or ruby pack or a daily deal, with its name, what one pack holds, the price
// that applies now, the free and ad offers with their countdown, the bought mark of a deal and the notice
// dot. Its buy button posts "OnShopBuyItem"; the catalogue turns that into a purchase.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/ShopCards.h"
#include "game/shop/ShopSaleStatus.h"
#include "game/ui/ImageAnim.h"
#include "game/ui/ItemReward.h"

namespace UI::Shop {

// The frame colours of the cards, matched by member name against a row's bg_color.
enum class ItemBGColor { green = 0, blue = 1, purple = 2, yellow = 3 };
const char* ItemBGColorName(ItemBGColor color);

// A marker part of reward rows; it has no behaviour.
class ShopRewardItem : public engine::Component {};

class ShopItem : public engine::Component, public IShopItem {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopItem";
    static engine::GameObject* BuildTemplate();

    // Background pictures by the row's bg_color, as resource paths.
    std::string bg_common, bg_uncommon, bg_rare, bg_epic, bg_legendary, bg_ruby;
    engine::Handle<engine::ui::Text> txtName, txtPrice, txtFreeTime, txtValue, txtSale, txtRubyBonus;
    engine::Handle<engine::GameObject> txtFreeHolder, checkHolder, priceHolder;
    std::shared_ptr<DBShopItem> _dbShopItem;
    engine::Handle<UI::Common::ImageAnim> priceUnit;
    engine::Handle<engine::ui::Image> iconImg, bg, outline;
    ShopSaleStatus _saleStatus;
    engine::Handle<ItemReward> itemReward;

    void SetShopItem(std::shared_ptr<DBShopItem> item) override;
    // A fresh price state, then UpdateUI.
    void ReloadShopItem() override;
    std::string GetNameCode() const override;
    void UpdateUI();
    // Posts "OnShopBuyItem" with the name code and the icon's object as "shop_item".
    void ClickBuy();

private:
    void showDailyDeal(const DBShopItem& item);
    void showCatalogue(const DBShopItem& item, int32_t packAmount);
    void showBackground(const std::string& colour);
    void showPriceIcon(const char* path);
    void hidePriceIcon();
    void showNotice(bool shown);
};

}  // namespace UI::Shop
