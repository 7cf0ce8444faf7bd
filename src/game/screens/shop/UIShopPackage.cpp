// The package page and its layout.
#include "game/screens/shop/UIShopPackage.h"

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopPackageItem.h"

namespace UI::Shop {

namespace {

// From the page's top: the package cards one under another, then the ruby packs (a row of this height)
// above the daily deals.
constexpr float kPackagesTop = -20.0f;
constexpr float kPackageWidth = 600.0f;
// Used for arithmetic only: Create reserves this height per card, while the layout group leaves
// each card at its own size. The two have to agree, or the ruby row overlaps the cards or drifts
// away from them.
constexpr float kPackageHeight = 360.0f;
constexpr float kPackageGap = 16.0f;
constexpr float kRubiesHeight = 260.0f;

// Fills the slots with the rows by position and hides the slots left over.
template <class Slot>
void fill(const std::vector<engine::Handle<Slot>>& slots, const RecordList<DBShopItem>& rows) {
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot* slot = slots[i].get();
        if (slot == nullptr) continue;
        // The size test comes first because rows may be shorter than slots. With 3 slots and 2
        // rows the third slot is hidden, and a null row hides its slot as well.
        const bool used = i < rows.size() && rows[i];
        slot->gameObject().setActive(used);
        if (used) slot->SetShopItem(rows[i]);
    }
}

// Appends up to count slots made from the template at path. A copy that can't be made, or that
// lacks the Slot component, adds no entry, so the list can end up shorter than count and fill
// pairs rows with the entries that exist.
template <class Slot>
void makeSlots(std::vector<engine::Handle<Slot>>& slots, engine::GameObject* row, const char* path,
               int count) {
    engine::Resources* resources = engine::Resources::current();
    for (int i = 0; i < count && resources != nullptr; ++i)
        if (engine::GameObject* made = resources->instantiate(path, &row->transform()))
            if (Slot* slot = made->getComponent<Slot>()) slots.emplace_back(slot);
}

// A row (or column) of slots whose top lies `top` below the page's top.
template <class Group>
engine::GameObject* slotGroup(const char* name, engine::GameObject* parent, float top, engine::Vec2 size,
                              float spacing) {
    engine::GameObject* row = engine::ui::createElement(
        name, parent, engine::ui::ElementOptions::at({0.5f, 1.0f}, {0.0f, top}, size));
    auto* layout = row->addComponent<Group>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // The group only positions its children: with control and forced expansion off, cards keep
    // their template size and the fixed spacing.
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
    // Kept inactive while the slots are made, so the page's awake and start don't run on
    // half-filled lists. The earlier state is put back at the end.
    root->setActive(false);
    auto* page = root->addComponent<UIShopPackage>();
    const int packages = static_cast<int>(DBHelper::GetListShopItemsByCategory("Offers").size());
    // Three cards take 3 * 360 + 2 * 16 = 1112. The zero case is separate because the formula
    // would give -16 and pull the ruby row upwards.
    const float packagesHeight =
        packages > 0 ? packages * kPackageHeight + static_cast<float>(packages - 1) * kPackageGap : 0.0f;
    makeSlots(page->listPackage,
              slotGroup<engine::ui::VerticalLayoutGroup>("Packages", root, kPackagesTop,
                                                         {kPackageWidth, packagesHeight}, kPackageGap),
              ShopPackageItem::kTemplatePath, packages);
    const float rubiesTop = kPackagesTop - packagesHeight - kPackageGap;
    makeSlots(page->listShopRuby,
              slotGroup<engine::ui::HorizontalLayoutGroup>("Rubies", root, rubiesTop, {620.0f, kRubiesHeight},
                                                           12.0f),
              ShopItem::kTemplatePath, rubies);
    // Positions run negative downwards and this is a positive distance. With three cards rubiesTop
    // is -20 - 1112 - 16 = -1148, so the block ends at 1148 + 260 = 1408. UIShop::Create places
    // the daily deals and sizes the scroll content from it.
    page->blocksBottom = -(rubiesTop - kRubiesHeight);
    root->setActive(wasActive);
    return page;
}

// Reads both row lists once, before start fills the slots from them. LoadPackage and LoadShopRuby
// work on these stored lists, so calling them again doesn't pick up a changed table.
void UIShopPackage::awake() {
    listDBShopItem = DBHelper::GetListShopItemsByCategory("Offers");
    listDBShopItemRuby = DBHelper::GetListShopItemsByCategory("Ruby");
}

void UIShopPackage::start() {
    LoadPackage();
    LoadShopRuby();
}

void UIShopPackage::LoadPackage() {
    fill(listPackage, listDBShopItem);
}

void UIShopPackage::LoadShopRuby() {
    fill(listShopRuby, listDBShopItemRuby);
}

}  // namespace UI::Shop
