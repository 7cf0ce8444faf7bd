// The package page of the home screen's shop: fixed card slots for the "Offers" rows and for the "Ruby"
// rows, filled by position. Slots without a row are hidden; rows beyond the slots are not shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/screens/ShopItem.h"
#include "game/shop/screens/ShopPackageItem.h"

namespace UI::Shop {

class UIShopPackage : public engine::Component {
public:
    // The page filling `parent` with `packages` package slots and `rubies` ruby slots.
    static UIShopPackage* Create(engine::GameObject* parent, int packages, int rubies);

    RecordList<DBShopItem> listDBShopItem;
    RecordList<DBShopItem> listDBShopItemRuby;
    std::vector<engine::Handle<ShopPackageItem>> listPackage;
    std::vector<engine::Handle<ShopItem>> listShopRuby;

    void LoadPackage();
    void LoadShopRuby();

protected:
    void awake() override;
    void start() override;
};

}  // namespace UI::Shop
