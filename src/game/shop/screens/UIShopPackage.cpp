// The package page and its layout.
#include "game/shop/screens/UIShopPackage.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/shop/screens/ShopItem.h"

namespace UI::Shop {

namespace {

// From the page's top: the carousel, its empty header under the tab strip's edge, then the ruby packs
// (centre of the row) above the daily deals.
constexpr float kCarouselTop = 30.0f;
// Negative because y grows upwards from the page's top edge.
constexpr float kRubiesTop = -405.0f;
// The sum subtracts, since kRubiesTop is negative: 665 - 405 = 260.
constexpr float kRubiesHeight = UIShopPackage::kBlocksBottom + kRubiesTop;

// Fills the slots with the rows by position and hides the slots left over.
template <class Slot>
void fill(const std::vector<engine::Handle<Slot>>& slots, const RecordList<DBShopItem>& rows) {
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot* slot = slots[i].get();
        if (slot == nullptr) continue;
        // A null row hides its slot just as a missing one does. With 6 slots and 4 valid rows,
        // slots 4 and 5 are switched off.
        const bool used = i < rows.size() && rows[i];
        // Switching on comes before the data, so an enable step this triggers runs before
        // SetShopItem sets the card's row.
        slot->gameObject().setActive(used);
        if (used) slot->SetShopItem(rows[i]);
    }
}

// May add fewer than `count` handles: without Resources none are made, and a failed instantiate or
// an instance lacking the Slot component is skipped.
template <class Slot>
void makeSlots(std::vector<engine::Handle<Slot>>& slots, engine::GameObject* row, const char* path,
               int count) {
    engine::Resources* resources = engine::Resources::current();
    for (int i = 0; i < count && resources != nullptr; ++i)
        if (engine::GameObject* made = resources->instantiate(path, &row->transform()))
            if (Slot* slot = made->getComponent<Slot>()) slots.emplace_back(slot);
}

// The layout group places the cards 12 apart but controls neither their width nor height, so they
// keep the size of their template.
engine::GameObject* slotRow(const char* name, engine::GameObject* parent, float y, float height) {
    engine::GameObject* row = engine::ui::createElement(
        name, parent, engine::ui::ElementOptions::at({0.5f, 1.0f}, {0.0f, y}, {620.0f, height}));
    auto* layout = row->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setSpacing(12.0f);
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    return row;
}

}  // namespace

UIShopPackage* UIShopPackage::Create(engine::GameObject* parent, int rubies) {
    engine::GameObject* root =
        engine::ui::createElement("UIShopPackage", parent, engine::ui::ElementOptions::stretch());
    const bool wasActive = root->activeSelf();
    // Kept inactive while it is built: awake, onEnable and start must not run before shopOffer and
    // the ruby slots are set, or the first load would find nothing to fill.
    root->setActive(false);
    auto* page = root->addComponent<UIShopPackage>();
    engine::GameObject* packages = engine::ui::createElement(
        "Packages", root,
        engine::ui::ElementOptions::at({0.5f, 1.0f}, {0.0f, kCarouselTop}, {ShopOffer::kCardWidth, 0.0f}));
    page->shopOffer = ShopOffer::Create(packages, {0.0f, -(ShopOffer::kCardHeight + 50.0f) * 0.5f});
    makeSlots(page->listShopRuby, slotRow("Rubies", root, kRubiesTop, kRubiesHeight), ShopItem::kTemplatePath,
              rubies);
    root->setActive(wasActive);
    return page;
}

// Both lists are fetched once, ahead of start, which fills the ruby slots from the second.
void UIShopPackage::awake() {
    listDBShopItem = DBHelper::GetListShopItemsByCategory("Offers");
    listDBShopItemRuby = DBHelper::GetListShopItemsByCategory("Ruby");
}

void UIShopPackage::onEnable() {
    LoadPackage();
}

// The ruby slots are filled here and not in onEnable, so showing the page again does not refill
// them; call LoadShopRuby for that.
void UIShopPackage::start() {
    LoadPackage();
    LoadShopRuby();
}

void UIShopPackage::LoadPackage() {
    if (ShopOffer* carousel = shopOffer.get()) carousel->UpdateUI();
}

void UIShopPackage::LoadShopRuby() {
    fill(listShopRuby, listDBShopItemRuby);
}

}  // namespace UI::Shop
