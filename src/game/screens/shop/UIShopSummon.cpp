// The Summon tab and its layout.
#include "game/screens/shop/UIShopSummon.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/shop/ShopSummonItem.h"

namespace UI::Shop {

UIShopSummon* UIShopSummon::Create(engine::GameObject* parent) {
    engine::GameObject* root =
        engine::ui::createElement("UIShopSummon", parent, engine::ui::ElementOptions::stretch());
    auto* column = root->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(14.0f);
    column->setPadding({0.0f, 0.0f, 10.0f, 0.0f});
    column->setChildAlignment(engine::ui::Alignment::UpperCenter);
    // Cards keep the size they were built with; the column only stacks them.
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    // Enabled once its cards exist, so the first showing refreshes them.
    root->setActive(false);
    auto* tab = root->addComponent<UIShopSummon>();
    // The order here is the order of the cards in the column. Each type is paired with the feature
    // that unlocks it, so a new card needs both.
    const struct {
        SummonType type;
        GameFeature feature;
    } cards[] = {{SummonType::Gear, GameFeature::SummonGear},
                 {SummonType::Skill, GameFeature::SummonSkill},
                 {SummonType::Pet, GameFeature::SummonPet}};
    for (const auto& entry : cards) {
        ShopSummonItem* card = ShopSummonItem::Create(root, entry.type, entry.feature);
        // The link back lets a card reach the tab that refreshes all of them.
        card->uiShopSummon = tab;
        tab->m_ListSummonItem.emplace_back(card);
    }
    // Under a parent that is still hidden this only marks the tab as active; onEnable then waits
    // until the page is shown.
    root->setActive(true);
    return tab;
}

// Defined here because ShopSummonItem is a complete type in this file, while the header only
// declares it.
UIShopSummon::~UIShopSummon() = default;

void UIShopSummon::onEnable() {
    UpdateUI();
}

void UIShopSummon::UpdateUI() {
    // A card that has been destroyed leaves an empty handle, which is skipped.
    for (const auto& card : m_ListSummonItem)
        if (ShopSummonItem* live = card.get()) live->UpdateData();
}

}  // namespace UI::Shop
