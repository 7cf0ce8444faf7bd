// The package card of the shop's package tab: the package's name and description, the preview of what it
// holds, its price and, while its window is open, the countdown to its end, refreshed once a minute while
// the card is shown. Its buy button posts "OnShopBuyItem".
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
#include "game/shop/ShopSaleStatus.h"

namespace UI::Shop {

class ShopPackageItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopPackageItem";
    static engine::GameObject* BuildTemplate();
    // Seconds between refreshes of the end countdown.
    static constexpr double kTimeRefresh = 60.0;

    std::shared_ptr<DBShopItem> dbShopItem;
    engine::Handle<engine::ui::Text> txtName, txtDesc, txtPrice, txtOldPrice;
    engine::Handle<GachaBoxItem> gachaBoxItem;
    engine::Handle<engine::GameObject> layoutTime;
    engine::Handle<engine::ui::Text> txtTime, txtMultiple;
    std::shared_ptr<DBShopItem> _shopItem;
    ShopSaleStatus _saleStatus;
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<engine::GameObject> rewardHolder, scroll, gachaBoxRect;

    void SetShopItem(std::shared_ptr<DBShopItem> shopItem);
    void UpdateStatus();
    // The end countdown of the package's window; hidden while the window is not shown.
    void UpdateTime();
    void ReloadShopItem();
    std::string GetNameCode() const;
    // Posts "OnShopBuyItem" with the name code.
    void ClickBuy();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace UI::Shop
