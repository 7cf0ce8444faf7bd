// The package page of the home screen's shop: one package card per "Offers" row, in table order and without
// a visibility filter, above fixed card slots for the "Ruby" rows. Slots are filled by position; slots
// without a row are hidden and rows beyond the slots are not shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopPackageItem.h"

namespace UI::Shop {

class UIShopPackage : public engine::Component {
public:
    // The page filling `parent` with a package slot per "Offers" row at this moment and `rubies` ruby slots.
    static UIShopPackage* Create(engine::GameObject* parent, int rubies);

    RecordList<DBShopItem> listDBShopItem;
    RecordList<DBShopItem> listDBShopItemRuby;
    std::vector<engine::Handle<ShopPackageItem>> listPackage;
    std::vector<engine::Handle<ShopItem>> listShopRuby;
    // How far below the page's top the ruby slots end, under the package cards.
    float blocksBottom = 0.0f;

    void LoadPackage();
    void LoadShopRuby();

protected:
    void awake() override;
    void start() override;
};

}  // namespace UI::Shop
