// The shop catalogue: one container per visible shop category with a card per visible item, under a
// scroll view. It turns the cards' buy taps into purchase flows and brings a category up to date after a
// purchase. The shop popups hold it as their first child.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/ScrollRect.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/shop/ShopCards.h"
#include "game/ui/MyScene.h"

struct IAPInitializeResult;

class SceneShop : public MyScene {
public:
    // Requests: open the shop popup on the gold-and-ruby filter; build only the category "Ruby". The other
    // two are stored by the CheckShowPopup operations and read by nothing.
    static bool ONLY_GOLD;
    static bool ONLY_RUBY;
    static bool SCROLL_TO_END;
    static bool ONLY_CHEST;
    // Chest-card redraws that showed a notice since UpdateItem last cleared it.
    static int32_t SHOW_NOTI;
    // Real seconds the scroll steps wait before they move the view.
    static constexpr double kScrollDelay = 0.2;

    // The catalogue filling `parent`: a scroll view with the container holder, and its purchase helper.
    static SceneShop* Create(engine::GameObject* parent);
    static void OpenScene();

    // One built category: every row of it, the rows shown, and its container when it got one.
    struct Category {
        std::shared_ptr<DBShopCategory> category;
        RecordList<DBShopItem> items;
        RecordList<DBShopItem> visible;
        ShopContainer* container = nullptr;
        engine::Handle<engine::GameObject> containerObject;
    };

    engine::Handle<engine::GameObject> layoutShop;
    engine::Handle<UI::Shop::ShopHelper> shopHelper;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    // The frame whose cards' buy taps this catalogue turns into purchases (its own object unless set), so
    // two open frames never both buy for one tap.
    engine::Handle<engine::GameObject> buyScope;
    // Every card of the live containers, in category order; every visible row of every built category.
    std::vector<IShopItem*> listShopItems;
    RecordList<DBShopItem> listDBShopItem;
    bool gotoChest = false;

    // The built categories in table order (the category's full item list is cached even without a
    // container); the container of a category, or null.
    const std::vector<Category>& cacheShopItem() const { return categories_; }
    ShopContainer* ContainerOf(const std::string& categoryName) const;

    void LoadShop();
    // Brings the item's category up to date: its container is rebuilt from the rows now shown (made when it
    // had none), or removed when none shows or the category is no longer shown.
    void ReloadShop(const DBShopItem& item);
    void UpdateItem(const std::string& name_code);
    void OnShopBuyItem(const engine::Notification& notification);
    // The purchase flows' "OnShopUpdateItem": UpdateItem for the item.
    void OnShopUpdateItem(const engine::Notification& notification);
    void OnEventBuyRuby();
    void OnClickShopMoreGold();
    void ScrollToEnd();
    void ScrollToBegin();
    void ScrollToNumber(float number);
    void ToSuggestOffer() {}
    void OnBackPress();
    void CheckGotoChest() { gotoChest = false; }
    void OnPurchaseInit(const IAPInitializeResult& result);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void buildContainer(Category& entry, int32_t siblingIndex);
    void destroyContainer(Category& entry);
    void refreshLists();
    void scrollTo(float x);
    bool inBuyScope(const void* sender) const;

    std::vector<Category> categories_;
    std::vector<engine::Subscription> observers_;
    int purchaseListener_ = 0;
};
