// The fixed sections of the shop page and their templates.
#include "game/screens/shop/ShopSections.h"

#include <cstddef>

#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/ShopCardParts.h"

namespace UI::Shop {

namespace {

using engine::ui::ElementOptions;

// Slot i gets row i; a slot without a row is hidden. `first` runs on a slot given a row, before its card
// is filled.
template <class Card, class First>
void fillSlots(const std::vector<engine::Handle<Card>>& slots, const RecordList<DBShopItem>& rows,
               First first) {
    // Slots and rows are matched by index alone. With three slots and two rows the third slot is
    // hidden; with five rows the last two are left out.
    for (size_t i = 0; i < slots.size(); ++i) {
        Card* card = slots[i].get();
        // A slot whose card is gone is passed over together with its row; later rows do not move
        // up.
        if (card == nullptr) continue;
        // The range check comes first, so rows[i] is not read past the end. A null row counts as
        // no row and hides the slot.
        const bool filled = i < rows.size() && rows[i] != nullptr;
        // The slot is switched on before it is filled, and a slot hidden by an earlier filling
        // comes back here once it has a row.
        card->gameObject().setActive(filled);
        if (!filled) continue;
        first(*card);
        card->SetShopItem(rows[i]);
    }
}

// A section's root: its header over a row of `count` cards of the template at `cardPath`, `cardWidth`
// apart; the cards are put in `slots`.
template <class S, class Card>
S* sectionRoot(const char* name, const char* category, const char* cardPath, int count, engine::Vec2 cardSize,
               std::vector<engine::Handle<Card>>& (*slotsOf)(S&)) {
    // The 70 units above the card height hold the 44-unit header and the margins: cards 250 high
    // give a section of 320, cards 360 high one of 430.
    const float height = cardSize.y + 70.0f;
    engine::GameObject* root =
        engine::ui::createElement(name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {620.0f, height}));
    auto* section = root->addComponent<S>();
    // The header is looked up once, while the section is built; filling the slots does not touch
    // it.
    section->txtHeader = ShopCardParts::Title(
        "TxtHeader", root, LanguageUtils::GetLocalizeShort(category, LanguageCategory::Shop), 0.0f, 8.0f,
        {620.0f, 44.0f}, 28.0f);
    engine::GameObject* holder = engine::ui::createElement(
        "Holder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 8.0f}, {620.0f, cardSize.y}));
    ShopCardParts::RowLayout(holder, 14.0f);
    const engine::Resources* resources = engine::Resources::current();
    // Without a resource system no card is made, and the section has its header but an empty slot
    // list, which fillSlots accepts.
    for (int i = 0; i < count && resources != nullptr; ++i) {
        engine::GameObject* made = resources->instantiate(cardPath, &holder->transform());
        // Only an object that has the expected card component becomes a slot, so the list can be
        // shorter than `count`. The order of creation is the order in which rows are handed out.
        if (Card* card = made != nullptr ? made->getComponent<Card>() : nullptr)
            slotsOf(*section).push_back(card);
    }
    return section;
}

// The helper is a component on the section's own root, so it lives as long as the section. The
// cards get it later, from the section's UpdateUI.
template <class S>
void giveHelper(S& section, engine::GameObject* root) {
    section.shopHelper = root->addComponent<ShopHelper>();
}

}  // namespace

// ---- ruby and gold ---------------------------------------------------------------------------------------

void ShopCurrencySection::UpdateUI() {
    // Only the reading of the rows is done once.
    if (first_load) {
        dbShop = DBHelper::GetListShopItemsByCategory(category());
        first_load = false;
    }
    // Runs at every showing, so each card goes through SetShopItem again even though the rows are
    // the same. Currency cards get no helper, hence the empty callback.
    fillSlots(listShopItems, dbShop, [](ShopItem&) {});
}

engine::GameObject* ShopGem::BuildTemplate() {
    // The lambda captures nothing and so converts to the plain function pointer sectionRoot takes.
    // It must return a reference, as `auto&` makes it do; by value it would not match that pointer
    // type.
    auto* section = sectionRoot<ShopGem, ShopItem>(
        "ShopGem", "Ruby", ShopItem::kTemplatePath, 3, {180.0f, 250.0f},
        [](ShopGem & s) -> auto& { return s.listShopItems; });
    return &section->gameObject();
}

engine::GameObject* ShopGold::BuildTemplate() {
    auto* section = sectionRoot<ShopGold, ShopItem>(
        "ShopGold", "Gold", ShopItem::kTemplatePath, 3, {180.0f, 250.0f},
        [](ShopGold & s) -> auto& { return s.listShopItems; });
    return &section->gameObject();
}

// ---- chests ----------------------------------------------------------------------------------------------

void ShopChest::UpdateUI() {
    if (first_load) {
        dbShop = DBHelper::GetListShopItemsByCategory("Chest");
        // The callback runs before SetShopItem, so a card already has its helper when it is
        // filled.
        fillSlots(listChests, dbShop, [this](ShopChestItem& card) { card.shopHelper = shopHelper; });
        first_load = false;
        // Leaves here because the slots are already filled; going on would fill each of them a
        // second time.
        return;
    }
    // No helper is handed out here: the rows are not read again, so the same slots are filled as
    // in the first filling, and they already have it.
    fillSlots(listChests, dbShop, [](ShopChestItem&) {});
}

void ShopSpecialChest::UpdateUI() {
    // Every filling is a first one: the rows are read again and the helper handed again.
    dbShop = DBHelper::GetListShopItemsByCategory("SpecialChest");
    // The rows may differ from the last reading, and a slot hidden until now has had no helper, as
    // the callback runs for filled slots only. Handing it out each time covers that case.
    fillSlots(listChests, dbShop, [this](ShopSpecialChestItem& card) { card.shopHelper = shopHelper; });
}

// Works in the same two phases as ShopChest: the first showing reads rows and hands out helpers,
// later ones only refill the cards.
void ShopHeroShard::UpdateUI() {
    if (first_load) {
        dbShop = DBHelper::GetListShopItemsByCategory("HeroShard");
        fillSlots(listHeroShard, dbShop, [this](ShopHeroShardItem& card) { card.shopHelper = shopHelper; });
        first_load = false;
        return;
    }
    fillSlots(listHeroShard, dbShop, [](ShopHeroShardItem&) {});
}

engine::GameObject* ShopChest::BuildTemplate() {
    auto* section = sectionRoot<ShopChest, ShopChestItem>(
        "ShopChest", "Chest", ShopChestItem::kTemplatePath, 3, {190.0f, 360.0f},
        [](ShopChest & s) -> auto& { return s.listChests; });
    // Adds the helper and sets the section's handle to it; without this UpdateUI would pass an
    // empty handle to the cards.
    giveHelper(*section, &section->gameObject());
    return &section->gameObject();
}

engine::GameObject* ShopSpecialChest::BuildTemplate() {
    // One slot, so only the first row of the category is shown.
    auto* section = sectionRoot<ShopSpecialChest, ShopSpecialChestItem>(
        "ShopSpecialChest", "SpecialChest", ShopSpecialChestItem::kTemplatePath, 1, {600.0f, 330.0f},
        [](ShopSpecialChest & s) -> auto& { return s.listChests; });
    giveHelper(*section, &section->gameObject());
    return &section->gameObject();
}

engine::GameObject* ShopHeroShard::BuildTemplate() {
    // Also a single slot: if the category has several rows, the first is the one displayed.
    auto* section = sectionRoot<ShopHeroShard, ShopHeroShardItem>(
        "ShopHeroShard", "HeroShard", ShopHeroShardItem::kTemplatePath, 1, {600.0f, 330.0f},
        [](ShopHeroShard & s) -> auto& { return s.listHeroShard; });
    giveHelper(*section, &section->gameObject());
    return &section->gameObject();
}

}  // namespace UI::Shop
