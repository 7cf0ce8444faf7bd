// The shop popup: the shop catalogue with filter tabs over its category containers, the shop title and the
// no-ads button with its tooltip. It counts as a full-screen popup while shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/ShopContainers.h"
#include "game/ui/ButtonTab.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Shop {

class PopupShop : public SingletonPopup<PopupShop> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/PopupShop";
    // The filter tabs: offers, chests, shards, gold and rubies, everything.
    static constexpr int32_t kTabOffer = 0, kTabChest = 1, kTabShard = 2, kTabCurrency = 3, kTabAll = 4;

    static PopupShop* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupShop"); }
    static engine::GameObject* BuildTemplate();

    static bool ToSuggetOffer;

    engine::Handle<engine::GameObject> tooltipNoAds;
    engine::Handle<engine::GameObject> txtShop;
    engine::Handle<engine::GameObject> btnNoAds;
    bool showBtnNoAds = false;
    bool isOpen = false;
    engine::Handle<SceneShop> _SceneShop;
    engine::Handle<engine::GameObject> _panelShop;
    engine::Handle<ButtonTab> _shard;
    engine::Handle<ButtonTab> _Chest;
    std::vector<engine::Handle<ShopContainer1>> container1;
    std::vector<engine::Handle<ShopContainer2>> container2;

    // Builds the catalogue on the first show, applies the filter on every show, and registers as the
    // full-screen shop popup.
    void Show() override;
    // Removes the popup and posts "OnShopClose".
    void ClickClose();
    // The title and the no-ads button by the player's purchases; the chest and shard tabs by level.
    void UpdateButton();
    // Shows the containers whose title holds the tab's word; other ids change nothing.
    void OnTabSelected(int32_t tabId);
    // Collects the containers, applies the first filter and the chest tab's notice.
    void InitPopup();
    // Opens the home screen's shop and stores the requests.
    static void CheckShowPopup(bool scrollToEnd, bool onlyRuby, bool SuggestOffer, bool onlyGold,
                               bool onlyChest);
    void ClickNoAds();
    void HideToolTip();
    void OnUpdateMoney() { UpdateButton(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool built_ = false;
    engine::Subscription updateMoney_;
};

}  // namespace UI::Shop
