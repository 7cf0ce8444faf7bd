// The offer card of the shop's containers and of the offer carousel: the offer's name and description (a
// fuse offer names its gear), the preview of what it grants, "HOT" or its multiple, the countdown to its
// end computed when filled, and its price by unit; a store price shows beside twice itself as the old one.
// Its buy button posts "OnShopBuyItem".
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/shop/ShopCards.h"
#include "game/shop/ShopSaleStatus.h"

namespace UI::Shop {

class ShopOfferItem : public engine::Component, public IShopItem {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopOfferItem";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtName, txtDesc, txtPrice, txtOldPrice;
    engine::Handle<engine::ui::Image> priceIcon;
    engine::Handle<GachaBoxItem> gachaBoxItem;
    engine::Handle<engine::GameObject> layoutTime;
    engine::Handle<engine::ui::Text> txtTime, txtMultiple;
    std::shared_ptr<DBShopItem> _shopItem;
    ShopSaleStatus _saleStatus;
    engine::Handle<engine::ui::Image> bg;

    void SetShopItem(std::shared_ptr<DBShopItem> item) override;
    // Recomputes the price state and the price texts.
    void ReloadShopItem() override;
    std::string GetNameCode() const override;
    void ClickBuy();
    // The price texts by the unit of `_saleStatus`.
    void UpdateStatus();

private:
    void UpdateTime();
};

}  // namespace UI::Shop
