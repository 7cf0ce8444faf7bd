// The shop catalogue: building, reloading after purchases, buy taps, scroll steps and the way back home.
#include "game/screens/shop/SceneShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringCase.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/shop/ShopChestItem.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/services/TkGameLog.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/MyUtilsObjects.h"

// Builds the shop catalogue from the category and item tables and keeps it in step with purchases.
// LoadShop fills categories_, the source from which refreshLists derives the public card and row
// lists, so a change to a container or its visible rows has to be followed by refreshLists. While
// the scene is enabled, notifications drive it: a buy tap is checked against the buy scope and
// handed to the ShopHelper, and an item update comes back through UpdateItem, which either reloads
// one category or redraws the chest cards. The static requests outlive a scene object and are
// cleared through the reset registry.
bool SceneShop::ONLY_GOLD = false;
bool SceneShop::ONLY_RUBY = false;
bool SceneShop::SCROLL_TO_END = false;
bool SceneShop::ONLY_CHEST = false;
int32_t SceneShop::SHOW_NOTI = 0;

namespace {

using GameConstants::GameEvent;

// These statics belong to no scene object, so destroying a scene leaves them set; without this
// entry a ruby-only request would still filter the catalogue after a reset.
const engine::ResetEntry resetsShopRequests("SceneShop requests", engine::ResetStage::Instances, [] {
    SceneShop::SHOW_NOTI = 0;
    SceneShop::ONLY_GOLD = false;
    SceneShop::ONLY_RUBY = false;
    SceneShop::SCROLL_TO_END = false;
    SceneShop::ONLY_CHEST = false;
});

// A category without a name code reads as an empty string, so callers can compare names without
// checking the optional first.
std::string nameOf(const DBShopCategory& category) {
    return category.name_code.value_or("");
}

bool rubyOnlySkips(const DBShopCategory& category) {
    return SceneShop::ONLY_RUBY && nameOf(category) != "Ruby";
}

// Drops null rows as well as rows that may not be shown now, which lets later code dereference
// each entry. The result is a snapshot: it has to be taken again after a purchase changes what
// CanShowShopItem answers.
RecordList<DBShopItem> shownItems(const RecordList<DBShopItem>& items) {
    RecordList<DBShopItem> shown;
    for (const auto& item : items)
        if (item && ShopUtils::CanShowShopItem(*item)) shown.push_back(item);
    return shown;
}

// The parameters are taken by value because the coroutine outlives the call that spawned it. The
// handle is read after the wait, so a view destroyed in the meantime is skipped.
engine::Task<void> scrollLater(engine::Handle<engine::ui::ScrollRect> view, float x) {
    co_await engine::delay(SceneShop::kScrollDelay, engine::TimeKind::Real);
    if (engine::ui::ScrollRect* live = view.get()) live->setNormalizedPosition({x, 0.0f});
}

}  // namespace

SceneShop* SceneShop::Create(engine::GameObject* parent) {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement("SceneShop", parent, ElementOptions::stretch());
    // Stays inactive while the components are added and the handles filled, and is switched on
    // once the scene is complete.
    root->setActive(false);
    auto* scene = root->addComponent<SceneShop>();
    scene->shopHelper = root->addComponent<UI::Shop::ShopHelper>();
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollView", root, ElementOptions::stretch(), {.contentSize = {0.0f, 0.0f}});
    // Makes the scroll view's own background fully transparent while keeping its Image component.
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(engine::Color::fromRgba8(0, 0, 0, 0));
    scene->scrollRect = scroll;
    engine::ui::RectTransform* content = scroll->content();
    auto* column = content->gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(18.0f);
    column->setPadding({0.0f, 0.0f, 12.0f, 24.0f});
    column->setChildAlignment(engine::ui::Alignment::UpperCenter);
    // With control and forced expansion off, the column only positions the containers; each one
    // keeps the size it set for itself.
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    auto* fitter = content->gameObject().addComponent<engine::ui::ContentSizeFitter>();
    // The content starts with zero height, so the fitter is what makes it grow with the containers
    // and gives the view something to scroll.
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    scene->layoutShop = &content->gameObject();
    root->setActive(true);
    return scene;
}

void SceneShop::OpenScene() {
    SceneConfig::LoadScene(SceneConfig::SCENE_SHOP, true);
}

void SceneShop::onEnable() {
    // The callbacks below capture this handle instead of relying on the raw pointer, so a call
    // that arrives after the scene is gone does nothing.
    const engine::Handle<SceneShop> self(this);
    purchaseListener_ =
        Purchaser::getInstance()->AddInitializeListener([self](const IAPInitializeResult& result) {
            if (SceneShop* live = self.get()) live->OnPurchaseInit(result);
        });
    using Handler = std::function<void(SceneShop&, const engine::Notification&)>;
    // Accepts both member functions and lambdas: std::function calls a member pointer with the
    // scene as its object. The returned subscription is stored, since observers_ is what onDisable
    // clears to end the observing.
    const auto observe = [this, self](std::string_view name, Handler handler) {
        observers_.push_back(engine::notifications().AddObserver(
            std::string(name), [self, handler](const engine::Notification& notification) {
                if (SceneShop* live = self.get()) handler(*live, notification);
            }));
    };
    observe(GameEvent::EVENT_SHOP_BUY_ITEM, &SceneShop::OnShopBuyItem);
    observe(GameEvent::EVENT_SHOP_UPDATE_ITEM, &SceneShop::OnShopUpdateItem);
    observe(GameEvent::EVENT_BUY_RUBY,
            [](SceneShop& scene, const engine::Notification&) { scene.OnEventBuyRuby(); });
    observe(GameEvent::EVENT_CLICK_SHOP_MORE_GOLD,
            [](SceneShop& scene, const engine::Notification&) { scene.OnClickShopMoreGold(); });
}

void SceneShop::onDisable() {
    // Zero stands for "no listener registered". The id is set back to zero afterwards so that a
    // second disable does not remove it twice.
    if (purchaseListener_ != 0) Purchaser::getInstance()->RemoveInitializeListener(purchaseListener_);
    purchaseListener_ = 0;
    observers_.clear();
}

void SceneShop::OnPurchaseInit(const IAPInitializeResult& result) {
    SimpleLog::Log("IAP Init", result.success, result.message);
}

// Compares the name exactly, unlike ReloadShop, which ignores case. The container's object handle
// is tested too, because the raw container pointer alone cannot tell whether the object still
// lives.
ShopContainer* SceneShop::ContainerOf(const std::string& categoryName) const {
    for (const Category& entry : categories_)
        if (entry.category && nameOf(*entry.category) == categoryName && entry.containerObject)
            return entry.container;
    return nullptr;
}

void SceneShop::LoadShop() {
    const RecordList<DBShopCategory> categories = DBHelper::GetListShopCategory();
    engine::GameObject* holder = layoutShop.get();
    MyUtils::RemoveAllChildrenObject(holder);
    // Built hidden, so each card's own layout pass does not walk every container made before it; laid out
    // once at the end.
    const bool shown = holder != nullptr && holder->activeSelf();
    if (holder != nullptr) holder->setActive(false);
    // The old cards have just been removed, so the raw card pointers and the cached categories
    // must go with them before anything new is built.
    categories_.clear();
    listShopItems.clear();
    listDBShopItem.clear();
    for (const auto& category : categories) {
        if (!category || !ShopUtils::CanShowShopCategory(*category) || rubyOnlySkips(*category)) continue;
        Category entry;
        entry.category = category;
        entry.items = DBHelper::GetListShopItemsByCategory(nameOf(*category));
        entry.visible = shownItems(entry.items);
        if (!entry.visible.empty()) {
            SimpleLog::Log("Show shop category:", nameOf(*category), entry.visible.size());
            buildContainer(entry, INT32_MAX);
        }
        // A category with no visible row is stored as well, just without a container; ReloadShop
        // can then build one when a row becomes visible. Categories skipped above are not stored,
        // so ReloadShop finds nothing for them.
        categories_.push_back(std::move(entry));
    }
    refreshLists();
    // A holder that was already hidden before the load stays hidden and gets no layout pass here.
    if (holder != nullptr && shown) {
        holder->setActive(true);
        engine::ui::rebuildLayoutNow(engine::ui::ensureRect(*holder));
    }
}

// Expects entry.visible to be filled already. If the holder is gone or no usable container comes
// back, the entry keeps its empty container fields, which the rest of the class reads as "not
// built".
void SceneShop::buildContainer(Category& entry, int32_t siblingIndex) {
    engine::GameObject* holder = layoutShop.get();
    if (holder == nullptr) return;
    ShopContainer* container = ShopUtils::AddShopContainer(&holder->transform(), *entry.category);
    // The container type is reached through its interface, so the cast is needed to get at the
    // game object. Casting a null container gives null, and the next line covers both cases.
    engine::Component* component = dynamic_cast<engine::Component*>(container);
    if (container == nullptr || component == nullptr) return;
    component->gameObject().transform().setSiblingIndex(siblingIndex);
    container->SetListItems(
        LanguageUtils::GetLocalizeShort(nameOf(*entry.category), LanguageCategory::Default), entry.visible);
    entry.container = container;
    entry.containerObject = &component->gameObject();
}

void SceneShop::destroyContainer(Category& entry) {
    if (engine::GameObject* object = entry.containerObject.get()) {
        // Out of the layout at once; the objects go at the end of the frame.
        object->setActive(false);
        MyUtils::RemoveObject(object);
    }
    // Both fields are cleared together, since a container pointer without a live object must not
    // be followed.
    entry.container = nullptr;
    entry.containerObject = {};
}

void SceneShop::refreshLists() {
    listShopItems.clear();
    listDBShopItem.clear();
    for (Category& entry : categories_) {
        // The object may have been destroyed from elsewhere; dropping the raw pointer here keeps
        // the card loop below from following it.
        if (!entry.containerObject) entry.container = nullptr;
        // Rows are collected before the container check, so listDBShopItem can hold rows that have
        // no card in listShopItems. The two lists must not be matched by index.
        listDBShopItem.insert(listDBShopItem.end(), entry.visible.begin(), entry.visible.end());
        if (entry.container == nullptr) continue;
        for (IShopItem* card : entry.container->GetListItem())
            if (card != nullptr) listShopItems.push_back(card);
    }
}

void SceneShop::ReloadShop(const DBShopItem& item) {
    const std::string categoryName = item.category.value_or("");
    auto found = std::find_if(categories_.begin(), categories_.end(), [&categoryName](const Category& entry) {
        return entry.category && equalsIgnoringCase(nameOf(*entry.category), categoryName);
    });
    if (found == categories_.end()) return;
    Category& entry = *found;
    // Asked again on each reload, because a purchase can end the showing of a whole category and
    // not just of one row.
    if (!ShopUtils::CanShowShopCategory(*entry.category)) {
        destroyContainer(entry);
        entry.visible.clear();
        refreshLists();
        return;
    }
    // ONLY_RUBY may have been set after the catalogue was loaded; a category it excludes is then
    // left as it stands.
    if (rubyOnlySkips(*entry.category)) return;
    // Filtered from the full cached list and not from the previous visible rows, so a row that was
    // hidden earlier can come back.
    entry.visible = shownItems(entry.items);
    if (entry.visible.empty()) {
        destroyContainer(entry);
    } else if (entry.container != nullptr && entry.containerObject) {
        entry.container->SetListItems(
            LanguageUtils::GetLocalizeShort(nameOf(*entry.category), LanguageCategory::Default),
            entry.visible);
    } else {
        // Placed after the containers of the categories before it.
        int32_t before = 0;
        // Counts live containers and not categories, because a category without one takes no place
        // in the layout. If the first and third categories have containers and the second has
        // none, the fourth is inserted at index 2.
        for (auto it = categories_.begin(); it != found; ++it)
            if (it->containerObject) ++before;
        buildContainer(entry, before);
    }
    refreshLists();
}

void SceneShop::UpdateItem(const std::string& name_code) {
    const std::shared_ptr<DBShopItem> item = DBHelper::GetShopByNameCode(name_code);
    // Cleared before any redraw, because each chest card that shows a notice adds one in
    // UpdateStatus.
    SHOW_NOTI = 0;
    if (!item) return;
    // A row with a purchase limit can appear or vanish through the purchase, so its whole category
    // is filtered again. Without a limit the set of cards stays, and redrawing the chests in place
    // is enough.
    if (item->data && item->data->max_buy != 0) {
        ReloadShop(*item);
        return;
    }
    // Walks a copy, so the loop stays valid even if a redraw leads to listShopItems being
    // refilled.
    for (IShopItem* card : std::vector<IShopItem*>(listShopItems))
        if (auto* chest = dynamic_cast<UI::Shop::ShopChestCard*>(card)) chest->ReloadShopItem();
}

void SceneShop::OnShopUpdateItem(const engine::Notification& notification) {
    UpdateItem(notification.data.get("name_code", ""));
}

// Compares the sender's address with each component under the scope. A notification without a
// sender is accepted, and a scope that is unset or already destroyed falls back to this scene's
// own object.
bool SceneShop::inBuyScope(const void* sender) const {
    if (sender == nullptr) return true;
    const engine::GameObject* scope = buyScope ? buyScope.get() : &gameObject();
    for (const engine::Component* component : scope->getComponentsInChildren<engine::Component>(true))
        if (static_cast<const void*>(component) == sender) return true;
    return false;
}

void SceneShop::OnShopBuyItem(const engine::Notification& notification) {
    const std::string nameCode = notification.data.get("name_code", "");
    const engine::Handle<engine::GameObject> shown =
        notification.data.get("shop_item", engine::Handle<engine::GameObject>());
    SimpleLog::Log(fmt::format("Buy Item {}", nameCode));
    if (!inBuyScope(notification.sender)) return;
    const std::shared_ptr<DBShopItem> item = DBHelper::GetShopByNameCode(nameCode);
    UI::Shop::ShopHelper* helper = shopHelper.get();
    if (!item || helper == nullptr) return;
    // Daily rows have their own purchase flow, which is given no picture object; the other
    // categories go through ClickBuy below.
    if (item->category.value_or("") == "Daily") {
        helper->ClickBuyShopDaily(*item, false, std::nullopt);
        return;
    }
    UI::Shop::ShopHelper::BuyItem buyItem;
    // Without a shown object buyItem keeps its default state. The null second member means that no
    // function for making a copy is supplied.
    if (shown) buyItem = ConfirmRubyItem{shown, nullptr};
    helper->ClickBuy(*item, false, std::move(buyItem));
}

void SceneShop::OnEventBuyRuby() {
    ScrollToEnd();
}

void SceneShop::OnClickShopMoreGold() {
    ScrollToEnd();
}

void SceneShop::ScrollToEnd() {
    scrollTo(1.0f);
}

void SceneShop::ScrollToBegin() {
    scrollTo(0.0f);
}

void SceneShop::ScrollToNumber(float number) {
    scrollTo(number);
}

void SceneShop::scrollTo(float x) {
    // Spawned as a task, so the caller continues at once and the view moves after kScrollDelay.
    // Calls made in quick succession each run their own wait.
    engine::spawn(scrollLater(scrollRect, x));
}

void SceneShop::OnBackPress() {
    // The origin is reported before the home scene is loaded, so it is already known when that
    // screen opens.
    ScreenOpens::HomeComesFrom.callIfAny("shop");
    TkGameLog::LogScreen(SceneConfig::SCENE_HOME, SceneConfig::SCENE_SHOP);
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}
