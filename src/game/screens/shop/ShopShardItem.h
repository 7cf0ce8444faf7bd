// The shard card of the shop: a shard pack paid in rubies or gold, or free for an ad, with its coloured
// frame and the countdown of its timed offer. Its buy button posts "OnShopBuyItem".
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

namespace UI::Shop {

class ShopShardItem : public engine::Component, public IShopItem {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopShardItem";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtName, txtDesc;
    engine::Handle<UI::Common::ImageAnim> priceIcon;
    engine::Handle<engine::ui::Text> txtPrice, txtFreeTime;
    engine::Handle<engine::ui::Image> imgIcon;
    engine::Handle<UI::Common::ImageAnim> priceUnit;
    engine::Handle<engine::GameObject> txtFreeHolder;
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<engine::GameObject> bgGreen, bgBlue, bgPurple, bgYellow;
    engine::Handle<engine::GameObject> btnAds;
    std::shared_ptr<DBShopItem> _shopItem;
    ShopSaleStatus _saleStatus;

    void SetShopItem(std::shared_ptr<DBShopItem> item) override;
    void ReloadShopItem() override;
    void UpdateStatus();
    std::string GetNameCode() const override;
    // Posts "OnShopBuyItem" with the name code and the icon's object as "shop_item".
    void ClickBuy();
};

}  // namespace UI::Shop
