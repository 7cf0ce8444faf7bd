// The remove-ads offer: its title, description and store price, bought through the shop purchase flow.
// The row "RemoveAds" and the texts are read at the first show of each instance.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/ui/SingletonPopup.h"

class PopupPurchaseRemoveAd : public SingletonPopup<PopupPurchaseRemoveAd> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupPurchaseRemoveAd";
    static constexpr const char* kRemoveAdsRow = "RemoveAds";

    static PopupPurchaseRemoveAd* getInstance();
    static engine::GameObject* BuildTemplate();

    void Show() override;
    // Logs the click; with the row, starts its purchase (not waited for) and hides the popup.
    void OnClickBuy();

    engine::Handle<engine::ui::Text> txtTitle, txtDesc, txtPrice;
    bool first_load = true;
    std::shared_ptr<DBShopItem> dbShopItem;
    engine::Handle<UI::Shop::ShopHelper> shopHelper;

private:
    void Fill();
};
