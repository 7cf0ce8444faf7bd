// The alchemy's hero picker and its entries.
#include "game/screens/castle/PopupAlchemyHeroSelect.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/AlchemyPicker.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Sets both the grid's column count and the holder's width in BuildTemplate, so the two stay in
// step.
constexpr int32_t kHeroSelectColumns = 3;

// Linear search by name code that skips null records; with no heroes held it gives false.
// UpdateListHero runs it for each entry that has a hero.
bool heroIsOwned(const std::string& nameCode) {
    for (const auto& owned : DBHelper::GetListPlayerHeroes())
        if (owned && owned->hero_name_code == nameCode) return true;
    return false;
}

using engine::ui::setSprite;

}  // namespace

ItemHeroAlchemy* ItemHeroAlchemy::Create(engine::GameObject* parent) {
    engine::ui::Button* button = AlchemyPicker::Entry("ItemHeroAlchemy", parent, {kWidth, kHeight});
    engine::GameObject* root = &button->gameObject();
    auto* item = root->addComponent<ItemHeroAlchemy>();
    item->bgSelect = AlchemyPicker::SelectGlow(root);

    engine::ui::Image* bg = engine::ui::createImage(
        "imgBg", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 34.0f}, {130.0f, 130.0f}));
    bg->setType(engine::ui::Image::Type::Sliced);
    // The frame lies over the root's button, so it must not take the taps meant for that button.
    bg->setRaycastTarget(false);
    item->imgBg = bg;
    // Child of the frame, so its position counts from the frame's centre, which is 34 above the
    // entry's.
    item->imgHero = AlchemyWidgets::Icon("imgHero", &bg->gameObject(), {}, {110.0f, 110.0f});
    item->imgRarity = AlchemyWidgets::Icon("imgRarity", root, {-58.0f, 84.0f}, {40.0f, 40.0f});
    item->txtHeroName =
        AlchemyWidgets::Label("txtHeroName", root, {0.0f, -52.0f}, {kWidth - 10, 32.0f}, 22.0f);
    item->iconFragment = AlchemyWidgets::Icon("iconFragment", root, {-30.0f, -88.0f}, {34.0f, 34.0f});
    item->txtFragmentCount =
        AlchemyWidgets::Label("txtFragmentCount", root, {20.0f, -88.0f}, {80.0f, 32.0f}, 22.0f);
    item->tickSelect = AlchemyPicker::SelectTick("tickSelect", root, {60.0f, 86.0f}, 32.0f);
    item->SetSelect(false);

    // The listener keeps a handle, not the raw pointer, and resolves it on each tap, so a tap
    // after the entry is gone does nothing.
    const engine::Handle<ItemHeroAlchemy> self(item);
    button->onClick().addListener([self] {
        if (ItemHeroAlchemy* live = self.get()) live->OnClickItem();
    });
    return item;
}

// A null hero is stored, but the pictures, texts and fragment_require keep their former values.
// Such an entry is passed over by the ownership check in UpdateListHero and never reaches the
// callback in OnClickSelect.
void ItemHeroAlchemy::SetHero(const std::shared_ptr<HeroModel>& hero) {
    heroModel = hero;
    if (!hero) return;
    fragment_require = DBHelper::GetHeroFragmentRequire(hero->m_Rarity);
    setSprite(imgBg, GameUtils::GetHeroItemBG(hero->m_Rarity));
    setSprite(imgHero, GameUtils::LoadHeroAva(hero->m_NameCode));
    setSprite(imgRarity, GameUtils::GetRarityLetter(hero->m_Rarity));
    setSprite(iconFragment, GameUtils::LoadAlchemyFragmentIcon(hero->m_Class));
    PopupBuilder::SetText(txtHeroName, hero->m_Name);
    PopupBuilder::SetText(txtFragmentCount, std::to_string(fragment_require));
}

void ItemHeroAlchemy::SetSelect(bool b) {
    if (engine::GameObject* mark = bgSelect.get()) mark->setActive(b);
    if (engine::GameObject* mark = tickSelect.get()) mark->setActive(b);
}

// The entry does not mark itself: the picker's OnClickItem does that, because it must also unmark
// the entry chosen before.
void ItemHeroAlchemy::OnClickItem() {
    if (onClickItem) onClickItem(this);
}

engine::GameObject* PopupAlchemyHeroSelect::BuildTemplate() {
    const auto [root, popup, body] = AlchemyPicker::BuildFrame<PopupAlchemyHeroSelect>(
        "PopupAlchemyHeroSelect", {600.0f, 760.0f}, "select_hero", 346.0f, 262.0f);

    // Three cells of 170 and two gaps of 12 make 534, exactly what the fixed three columns take
    // up.
    const float width = ItemHeroAlchemy::kWidth * kHeroSelectColumns + 12.0f * (kHeroSelectColumns - 1);
    engine::GameObject* holder = engine::ui::createElement(
        "heroHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 20.0f}, {width, 560.0f}));
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemHeroAlchemy::kWidth, ItemHeroAlchemy::kHeight});
    grid->setSpacing({12.0f, 12.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(kHeroSelectColumns);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    popup->heroHolder = holder;

    // SelectButton hands back the button's image through this pointer; the popup keeps it so that
    // Show and OnClickItem can swap the sprite.
    engine::ui::Image* face = nullptr;
    engine::ui::Button* select = AlchemyPicker::SelectButton(body, -310.0f, &face);
    popup->imgBtnSelect = face;
    PopupBuilder::OnClick(select, popup, &PopupAlchemyHeroSelect::OnClickSelect);
    root->setActive(false);
    return root;
}

// May be called again with another list: entries from earlier calls stay and only new heroes are
// added. The callback is replaced each time, so a choice goes to the latest caller.
void PopupAlchemyHeroSelect::Show(const std::vector<std::shared_ptr<HeroModel>>& heroes,
                                  std::function<void(const std::shared_ptr<HeroModel>&)> onSelectHero) {
    SingletonPopup::Show();
    onClickSelect = std::move(onSelectHero);
    // Runs once per popup, to drop whatever the holder contains before the first list is loaded.
    if (first_load) {
        ClearListHero();
        first_load = false;
    }
    LoadListHero(heroes);
    // Without this, the entry chosen last time would still count as selected though its mark is
    // off, and OnClickItem would ignore a tap on it.
    selectedItem.reset();
    if (engine::ui::Image* face = imgBtnSelect.get())
        face->setSprite(GameUtils::LoadButtonBlue(false).value_or(""));
}

void PopupAlchemyHeroSelect::ClearListHero() {
    if (engine::GameObject* holder = heroHolder.get()) {
        // A separate list of the children, so that destroying them cannot disturb the loop.
        const std::vector<engine::Transform*> children = holder->transform().children();
        for (engine::Transform* child : children)
            engine::destroy(&child->gameObject());
    }
    // Both lists are emptied together, as LoadListHero fills them in pairs; a model left behind
    // would keep its hero from being listed again.
    listHeroItem.clear();
    listHeroModel.clear();
}

void PopupAlchemyHeroSelect::LoadListHero(const std::vector<std::shared_ptr<HeroModel>>& heroes) {
    const engine::Handle<PopupAlchemyHeroSelect> self(this);
    for (const auto& hero : heroes) {
        if (!hero) continue;
        bool listed = false;
        // Compares with a list that grows during this loop, so repeats within one call are caught
        // too: with A listed, a call with A, B, B adds a single entry for B.
        for (const auto& shown : listHeroModel)
            if (shown && shown->m_NameCode == hero->m_NameCode) listed = true;
        // With no holder the hero is not recorded as listed either, so a later call can still add
        // it.
        engine::GameObject* holder = heroHolder.get();
        if (listed || holder == nullptr) continue;
        ItemHeroAlchemy* item = ItemHeroAlchemy::Create(holder);
        item->SetHero(hero);
        item->SetSelect(false);
        item->onClickItem = [self](ItemHeroAlchemy* tapped) {
            if (PopupAlchemyHeroSelect* live = self.get()) live->OnClickItem(tapped);
        };
        listHeroItem.emplace_back(item);
        listHeroModel.push_back(hero);
    }
    // Runs over old entries as well as new ones, so a hero gained since the last Show disappears
    // now.
    UpdateListHero();
}

void PopupAlchemyHeroSelect::UpdateListHero() {
    for (const auto& handle : listHeroItem) {
        ItemHeroAlchemy* item = handle.get();
        if (item == nullptr) continue;
        item->SetSelect(false);
        // The entry is hidden but stays in both lists, so LoadListHero does not create it anew.
        if (item->heroModel && heroIsOwned(item->heroModel->m_NameCode)) item->gameObject().setActive(false);
    }
}

void PopupAlchemyHeroSelect::OnClickItem(ItemHeroAlchemy* item) {
    // A second tap on the chosen entry changes nothing; it does not unselect it.
    if (item == nullptr || item == selectedItem.get()) return;
    if (ItemHeroAlchemy* previous = selectedItem.get()) previous->SetSelect(false);
    selectedItem = item;
    item->SetSelect(true);
    if (engine::ui::Image* face = imgBtnSelect.get())
        face->setSprite(GameUtils::LoadButtonBlue(true).value_or(""));
}

// With nothing selected the popup stays open. Otherwise the callback runs before Hide, while this
// popup is still shown.
void PopupAlchemyHeroSelect::OnClickSelect() {
    ItemHeroAlchemy* item = selectedItem.get();
    if (item == nullptr) return;
    // Own reference to the hero, so it outlives the entry if the callback causes that entry to go.
    const std::shared_ptr<HeroModel> hero = item->heroModel;
    if (onClickSelect && hero) onClickSelect(hero);
    Hide();
}
