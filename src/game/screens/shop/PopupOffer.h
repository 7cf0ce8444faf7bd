// One offer of the shop shown by itself: its title, two descriptions, the preview of what it grants, its
// background and its store price, bought through the shop purchase flow as an offer. While shown it
// listens for the store's initialisation (to refresh the price) and hides on any shop purchase.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/shop/Purchaser.h"
#include "game/ui/SingletonPopup.h"

class PopupOffer : public SingletonPopup<PopupOffer> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupOffer";

    static PopupOffer* getInstance();
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    // Activates the popup object itself, fills it for the row, logs the offer shown and sets the price.
    void Show(std::shared_ptr<DBShopItem> dbShop);
    // Starts the offer purchase of the shown row; the popup does not wait for it.
    void ClickBuy();
    // The store's price of the row when the store is initialised; else "$" and the row's price.
    void RetryPrice();
    void OnInitializeResult(const IAPInitializeResult& result);
    void OnShopUpdateItem(const engine::Notification& notification);

    engine::Handle<engine::ui::Text> txtPrice, txtTitle, txtDesc1, txtDesc2;
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<GachaBoxItem> gachaBoxItem;
    engine::Handle<UI::Shop::ShopHelper> shopHelper;
    std::shared_ptr<DBShopItem> _shopItem;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void Fill();
    void StopListening();
    // Our own listener at the store service (never another's); 0 when none.
    int initListener_ = 0;
    engine::Handle<Purchaser> listenedStore_;
    engine::Subscription shopUpdate_;
};
