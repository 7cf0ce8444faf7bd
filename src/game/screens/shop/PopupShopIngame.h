// The shop popup of the battle: the shop catalogue, a fixed ruby section and the currency panel.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/ShopSections.h"
#include "game/ui/MoneyPanel.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Shop {

class PopupShopIngame : public SingletonPopup<PopupShopIngame> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/PopupShopIngame";

    static PopupShopIngame* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupShopIngame");
    }
    static engine::GameObject* BuildTemplate();

    static bool ToSuggetOffer;

    engine::Handle<engine::GameObject> txtShop;
    engine::Handle<engine::GameObject> btnNoAds;
    engine::Handle<SceneShop> _SceneShop;
    engine::Handle<ShopGem> shopGem;
    engine::Handle<UI::Mail::MoneyPanel> moneyPanel;

    // Builds the catalogue on the first show; refreshes the currencies and the ruby section.
    void Show() override;
    void ClickClose();
    void UpdateButton();
    void UpdateItem(const std::string& name_code);
    static void CheckShowPopup();
    void OnShopUpdateItem(const engine::Notification& notification);
    void OnUpdateMoney() { UpdateButton(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool built_ = false;
    engine::Subscription updateMoney_;
    engine::Subscription updateItem_;
};

}  // namespace UI::Shop
