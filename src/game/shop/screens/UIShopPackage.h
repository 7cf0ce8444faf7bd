// The package page of the home screen's shop: the offer carousel of the "Offers" rows, built when the page
// is first shown, and fixed card slots for the "Ruby" rows, filled by position. Ruby slots without a row
// are hidden; rows beyond the slots are not shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/screens/ShopItem.h"
#include "game/shop/screens/ShopOffer.h"

namespace UI::Shop {

class UIShopPackage : public engine::Component {
public:
    // How far below the page's top the ruby slots end, under the offer carousel.
    static constexpr float kBlocksBottom = 665.0f;

    // The page filling `parent` with the offer carousel and `rubies` ruby slots.
    static UIShopPackage* Create(engine::GameObject* parent, int rubies);

    RecordList<DBShopItem> listDBShopItem;
    RecordList<DBShopItem> listDBShopItemRuby;
    engine::Handle<ShopOffer> shopOffer;
    std::vector<engine::Handle<ShopItem>> listShopRuby;

    // Builds the carousel the first time; later calls keep its cards.
    void LoadPackage();
    void LoadShopRuby();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
};

}  // namespace UI::Shop
