// The containers of the shop's categories and their templates.
#include "game/screens/shop/ShopContainers.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

namespace {

// Builds the titled card holders of the shop and fills them with cards. SetListItems is the entry
// point: it empties the holder and passes each row to AddShopItem, which makes a card under the
// transform from GetHolder, gives it the row and records it in listShopItems. The shared code
// reaches the right object through the virtual holder(), whose handle each BuildTemplate sets.
constexpr float kWidth = 620.0f;

// The container's root: a title band over the card holder.
template <class C>
C* containerRoot(const char* name, engine::GameObject*& root, float height) {
    // The root goes back through the reference because the caller still needs it, as the holder's
    // parent and as the finished template; the return value is the component whose holder handle
    // is yet to be set.
    root = engine::ui::createElement(name, nullptr,
                                     engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, height}));
    auto* container = root->addComponent<C>();
    container->txtTitle = ShopCardParts::Title("TxtTitle", root, "", 0.0f, 8.0f, {kWidth, 44.0f}, 28.0f);
    return container;
}

engine::GameObject* holderUnderTitle(engine::GameObject* root, const char* name, float height) {
    return engine::ui::createElement(
        name, root, engine::ui::ElementOptions::at({0.5f, 1.0f}, {0.0f, -60.0f}, {kWidth, height}));
}

}  // namespace

void ShopCardContainer::SetListItems(const std::string& title, const RecordList<DBShopItem>& listItems) {
    if (engine::ui::Text* label = txtTitle.get()) label->setText(title);
    // The old card objects go first and the list of plain pointers to them right after, so no
    // entry outlives its card once the new rows are added.
    MyUtils::RemoveAllChildrenObject(holder());
    listShopItems.clear();
    for (const auto& item : listItems)
        AddShopItem(item);
}

std::vector<IShopItem*> ShopCardContainer::GetListItem() const {
    return listShopItems;
}

engine::Transform* ShopCardContainer::GetHolder() const {
    engine::GameObject* object = holder();
    return object != nullptr ? &object->transform() : nullptr;
}

void ShopCardContainer::AddShopItem(std::shared_ptr<DBShopItem> shopItem) {
    engine::Transform* parent = GetHolder();
    if (!shopItem || parent == nullptr) return;
    // The row is read here through the pointer and moved into the card two lines below, so this
    // call has to stay first.
    IShopItem* card = ShopUtils::AddShopItem(parent, *shopItem);
    if (card == nullptr) return;
    card->SetShopItem(std::move(shopItem));
    listShopItems.push_back(card);
}

engine::GameObject* ShopContainer1::BuildTemplate() {
    engine::GameObject* root = nullptr;
    auto* container = containerRoot<ShopContainer1>("ShopContainer1", root, 590.0f);
    engine::GameObject* holder = holderUnderTitle(root, "ChestHolder", 520.0f);
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    // Three columns take 3 * 180 + 2 * 16 = 572 of the 620 width, and two rows take 2 * 250 + 16 =
    // 516 of the holder's 520 height. A change to the cell size or spacing has to keep these sums
    // within the holder.
    grid->setCellSize({180.0f, 250.0f});
    grid->setSpacing({16.0f, 16.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    container->chestHolder = holder;
    return root;
}

engine::GameObject* ShopContainer2::BuildTemplate() {
    engine::GameObject* root = nullptr;
    auto* container = containerRoot<ShopContainer2>("ShopContainer2", root, 830.0f);
    engine::GameObject* holder = holderUnderTitle(root, "LayoutHolder", 760.0f);
    auto* column = holder->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(16.0f);
    column->setChildAlignment(engine::ui::Alignment::UpperCenter);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    container->layoutHolder = holder;
    return root;
}

}  // namespace UI::Shop
