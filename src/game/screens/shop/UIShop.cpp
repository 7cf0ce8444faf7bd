// The home screen's shop sub-screen and its layout.
#include "game/screens/shop/UIShop.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/ShopDailyDeals.h"
#include "game/screens/shop/UIShopDailyWeekly.h"
#include "game/screens/shop/UIShopPackage.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/TabItem.h"
#include "game/ui/TabStrip.h"

namespace UI::Shop {

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// tabStrip gives the strip this height and page() keeps its pages clear of it by the same number,
// so changing it moves both together.
constexpr float kStripHeight = 64.0f;
constexpr float kTabWidth = 200.0f;
constexpr const char* kTabItemPath = "Prefabs/UI/Shop/UIShop/TabItem";
constexpr const char* kTabNamePath = "Prefabs/UI/Shop/UIShop/TabNameItem";

// Label shared by both tab templates: 192 wide in a 200 wide tab, which leaves 4 units free on
// each side. Its raycast is off so that a tap on the text goes to whatever lies behind it.
engine::ui::Text* tabLabel(engine::GameObject* parent, float fontSize) {
    engine::ui::Text* text = engine::ui::createText(
        "TxtName", parent, "", ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth - 8, 40}));
    text->setFontSize(fontSize);
    text->setColor(Color::white());
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

engine::GameObject* buildTabItem() {
    engine::GameObject* root = engine::ui::createElement(
        "TabItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth, kStripHeight}));
    auto* tab = root->addComponent<TabItem>();
    tab->txtName = tabLabel(root, 22.0f);
    tab->txtName->setColor(Color::fromRgba8(190, 200, 225));
    // A thin divider on the tab's right edge, 40 high in a strip of 64, so it stops 12 short of
    // the top and the bottom.
    tab->imgLine = engine::ui::createImage("ImgLine", root,
                                           ElementOptions::at({1.0f, 0.5f}, {}, {2, kStripHeight - 24}));
    tab->imgLine->setColor(Color::fromRgba8(90, 100, 140));
    tab->imgLine->setRaycastTarget(false);
    return root;
}

engine::GameObject* buildTabNameItem() {
    engine::ui::Button* button = engine::ui::createButton(
        "TabNameItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth, kStripHeight}));
    // Alpha 0 hides the button's face without removing it; the image remains in place as the
    // button's tap area.
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* name = button->gameObject().addComponent<TabNameItem>();
    name->txtName = tabLabel(&button->gameObject(), 24.0f);
    name->txtName->setBold(true);
    // The template starts with its name hidden, so a fresh copy shows no text until something
    // activates the label.
    name->txtName->gameObject().setActive(false);
    return &button->gameObject();
}

TabController* tabStrip(engine::GameObject* parent, std::vector<std::string> titles) {
    // The look is finished before titles is moved from on the return line. It needs titles.size(),
    // so the two statements can't be merged or swapped.
    const TabStripLook look = TabStripLook::screenTop(
        kTabWidth, kStripHeight, static_cast<float>(titles.size()),
        engine::Template(kTabItemPath, &buildTabItem), engine::Template(kTabNamePath, &buildTabNameItem));
    return buildTabStrip(parent, look, std::move(titles));
}

// The package page's gap between its blocks.
constexpr float kBlockGap = 10.0f;

// A page fills its parent except for the strip's height plus a gap of 12 at the top: 64 + 12 = 76
// units down.
engine::GameObject* page(const char* name, engine::GameObject* parent) {
    engine::GameObject* made = engine::ui::createElement(name, parent, ElementOptions::stretch());
    engine::ui::ensureRect(*made).setOffsetMax({0.0f, -kStripHeight - 12.0f});
    return made;
}

// Null when the HomeFight hook yields no battle, or when the battle has no camera controller, so
// both callers test the result. The camera is looked up anew on every call and no pointer to it is
// kept here.
GameCameraController* homeBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

}  // namespace

// Builds the whole tree under an inactive root: background, catalogue, the two pages, then the
// UIShop component and its tab strip. The order follows the data: the scroll height needs the
// finished package page, and the component needs handles to everything made before it. Showing the
// sub-screen is left to the caller.
UIShop* UIShop::Create(int32_t sortingOrder, float bottomInset, float topInset) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIShop", {.sortingOrder = sortingOrder});
    engine::GameObject* root = &canvas->gameObject();
    // Built inactive: the home screen shows it from its bottom bar.
    root->setActive(false);
    engine::GameObject* panel = engine::ui::createElement("Panel", root);
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*panel);
    rect.setAnchorMin({0.0f, 0.0f});
    rect.setAnchorMax({1.0f, 1.0f});
    // The panel stretches over the canvas, and the two insets cut it back, bottomInset from below
    // and topInset from above. Both are passed as positive distances, hence the minus sign on the
    // top one.
    rect.setOffsetMin({0.0f, bottomInset});
    rect.setOffsetMax({0.0f, -topInset});
    engine::ui::Image* bg =
        engine::ui::createImage("BG", panel, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(Color::fromRgba8(36, 40, 64));

    // The purchase flows of the package page's cards, with no catalogue of its own.
    SceneShop* catalogue = SceneShop::Create(panel);
    catalogue->buyScope = panel;
    engine::GameObject* summon = page("PageSummon", panel);
    UIShopSummon* summonTab = UIShopSummon::Create(summon);
    engine::GameObject* package = page("PagePackage", panel);
    // The package page scrolls: the package cards and the ruby packs, then the daily deals under them.
    engine::ui::ScrollRect* packageScroll =
        engine::ui::createScrollView("ScrollPackage", package, ElementOptions::stretch(), {});
    engine::ui::RectTransform* packageContentRect = packageScroll->content();
    // The cards go into the scroll view's content; if it has none they go straight onto the page,
    // and the content sizing below is skipped.
    engine::GameObject* packageContent =
        packageContentRect != nullptr ? &packageContentRect->gameObject() : package;
    UIShopPackage* packageTab = UIShopPackage::Create(packageContent, 3);
    // The content has to be sized by hand to cover both blocks. With no package cards and a ruby
    // row, blocksBottom is 20 + 16 + 260 = 296, so the height is 296 + 10 + the deals' height +
    // 10.
    if (packageContentRect != nullptr)
        packageContentRect->setSizeDelta(
            {0.0f, packageTab->blocksBottom + kBlockGap + ShopDailyDeals::kHeight + kBlockGap});
    if (engine::Resources* resources = engine::Resources::current())
        if (engine::GameObject* deals =
                resources->instantiate(ShopDailyDeals::kTemplatePath, &packageContent->transform())) {
            // Anchors and pivot all sit at the top centre, so the position measures straight down
            // from the content's top. With blocksBottom at 296 the deals start at -306, one gap
            // under the ruby row.
            engine::ui::RectTransform& place = engine::ui::ensureRect(*deals);
            place.setAnchorMin({0.5f, 1.0f});
            place.setAnchorMax({0.5f, 1.0f});
            place.setPivot({0.5f, 1.0f});
            place.setAnchoredPosition({0.0f, -packageTab->blocksBottom - kBlockGap});
            // The marker component goes onto the instantiated deals panel. The lookup further down
            // finds it there, and without resources or the template that handle stays empty.
            deals->addComponent<UIShopDailyWeekly>();
        }
    // Both pages start hidden, and OnClickTab is what shows one of them.
    summon->setActive(false);
    package->setActive(false);

    // awake reads tabController and gives up when it is null, so these handles have to be filled
    // before the root is first activated.
    auto* shop = root->addComponent<UIShop>();
    shop->_SceneShop = catalogue;
    shop->uiShopSummon = summonTab;
    shop->uiShopPackage = packageTab;
    // The argument true includes inactive objects, which is needed because the package page was
    // switched off just above.
    shop->uIShopDailyWeekly = package->getComponentInChildren<UIShopDailyWeekly>(true);
    shop->pageSummon = summon;
    shop->pagePackage = package;
    // Title order has to match ShopCategory, since OnClickTab compares the tab index with it:
    // Summon is 0 and Package is 1.
    shop->tabController =
        tabStrip(panel, {LanguageUtils::GetLocalizeShort("tab_summon", LanguageCategory::Shop),
                         LanguageUtils::GetLocalizeShort("tab_package", LanguageCategory::Shop)});
    return shop;
}

// Prepares the strip on tab 0 and then installs the click handler, so this InitTab call can't
// reach OnClickTab through it. The handler holds a Handle instead of a raw pointer and does
// nothing once the shop is gone.
void UIShop::awake() {
    TabController* tabs = tabController.get();
    if (tabs == nullptr) return;
    tabs->InitTab(0);
    const engine::Handle<UIShop> self(this);
    tabs->onClickTab = [self](int32_t index) {
        if (UIShop* live = self.get()) live->OnClickTab(index);
    };
}

void UIShop::onEnable() {
    ShopUtils::CheckShopDaily();
    SimpleLog::Log("eventsystem: enable");
    // Observed without a handler of their own: the pages refresh themselves.
    for (const std::string_view name :
         {GameConstants::GameEvent::UPDATE_MONEY, GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM})
        observers_.push_back(
            engine::notifications().AddObserver(std::string(name), [](const engine::Notification&) {}));
    if (first_load) {
        // Cleared before the delay is scheduled, so hiding and showing the shop again within 0.05
        // seconds doesn't queue a second ShowTab. Later showings skip this block and keep the page
        // that was open.
        first_load = false;
        const engine::Handle<UIShop> self(this);
        CallFuncDelay::CallFunc(
            static_cast<float>(kFirstTabDelay), true,
            [self] {
                // By the time this runs the shop or its tab strip may be gone, so both handles are
                // resolved again here.
                UIShop* live = self.get();
                if (TabController* tabs = live != nullptr ? live->tabController.get() : nullptr)
                    tabs->ShowTab(0);
            },
            aliveCheck());
    }
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOffCamera();
}

// Undoes onEnable: the camera comes back on and clearing the list ends the subscriptions. Anything
// else onEnable starts to hold needs its release here.
void UIShop::onDisable() {
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOnCamera();
    observers_.clear();
}

// Hides both pages before showing one, so at most one is visible: index 1 leaves only the package
// page on. Tapping the open Summon tab again switches its page off and on, which runs
// UIShopSummon::onEnable and refreshes the cards.
void UIShop::OnClickTab(int32_t index) {
    engine::GameObject* summonPage = pageSummon.get();
    engine::GameObject* packagePage = pagePackage.get();
    if (summonPage != nullptr) summonPage->setActive(false);
    if (packagePage != nullptr) packagePage->setActive(false);
    if (index == static_cast<int32_t>(ShopCategory::Summon) && summonPage != nullptr)
        summonPage->setActive(true);
    if (index == static_cast<int32_t>(ShopCategory::Package) && packagePage != nullptr)
        packagePage->setActive(true);
}

// Only stores the request in SceneShop's static flags; nothing is opened here. Each call
// overwrites all three, so passing false clears what an earlier call set.
void UIShop::CheckShowPopup(bool scrollToEnd, bool onlyRuby, bool /*SuggestOffer*/, bool onlyGold) {
    SceneShop::SCROLL_TO_END = scrollToEnd;
    SceneShop::ONLY_RUBY = onlyRuby;
    SceneShop::ONLY_GOLD = onlyGold;
}

}  // namespace UI::Shop
