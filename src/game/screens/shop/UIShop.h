// The home screen's shop sub-screen: a tab strip over the summon page and the package page. While shown it
// runs the daily-deal check and turns the home battle's camera off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/UIShopDailyWeekly.h"
#include "game/screens/shop/UIShopPackage.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/ui/TabController.h"

namespace UI::Shop {

class UIShop : public engine::Component {
public:
    enum class ShopCategory : int32_t { Summon = 0, Package = 1, DailyWeekly = 2, Special = 3 };
    enum class ShopPriceUnit : int32_t { Free = 0, Ad = 1, Ruby = 2, Gold = 3, Usd = 4 };
    // Real seconds from the first showing to the first tab.
    static constexpr double kFirstTabDelay = 0.05;

    // The sub-screen on its own canvas, between the bottom bar and the header.
    static UIShop* Create(int32_t sortingOrder, float bottomInset, float topInset);

    engine::Handle<SceneShop> _SceneShop;
    engine::Handle<TabController> tabController;
    engine::Handle<UIShopSummon> uiShopSummon;
    engine::Handle<UIShopPackage> uiShopPackage;
    engine::Handle<UIShopDailyWeekly> uIShopDailyWeekly;
    // The two pages the tabs switch between.
    engine::Handle<engine::GameObject> pageSummon, pagePackage;
    bool first_load = true;

    // 0 shows the summon page, 1 the package page; others leave both hidden.
    void OnClickTab(int32_t index);
    static void CheckShowPopup(bool scrollToEnd, bool onlyRuby, bool SuggestOffer, bool onlyGold);
    void Show() {}
    void UpdateButton() {}
    void ClickNoAds() {}

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<engine::Subscription> observers_;
};

}  // namespace UI::Shop
