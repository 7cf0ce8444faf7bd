// The exchange tab's class picker and its entries.
#include "game/screens/castle/PopupAlchemyFragmentSelect.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/PrefixedText.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/AlchemyPicker.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Runs the class picker, whose entries are created on demand and reused between showings. Show
// refills them, clears the last choice and greys the select button. A tapped entry marks itself
// and notifies the popup, which unmarks the previous entry and remembers the new one; the select
// button then passes the class to the caller's callback and closes the popup. selectItem and
// selected_class describe the same choice and have to change together.
void selectButtonFace(const engine::Handle<engine::ui::Image>& face, bool enabled) {
    if (engine::ui::Image* image = face.get())
        image->setSprite(GameUtils::LoadButtonBlue(enabled).value_or(""));
}

}  // namespace

AlchemyFragmentSelectItem* AlchemyFragmentSelectItem::Create(engine::GameObject* parent) {
    engine::ui::Button* button =
        AlchemyPicker::Entry("AlchemyFragmentSelectItem", parent, {kSize, kSize + 40});
    engine::GameObject* root = &button->gameObject();
    auto* item = root->addComponent<AlchemyFragmentSelectItem>();
    item->bgSelect = AlchemyPicker::SelectGlow(root);
    item->imgFragment = AlchemyWidgets::Icon("imgFragment", root, {0.0f, 16.0f}, {96.0f, 96.0f});
    item->txtCount = AlchemyWidgets::Label("txtCount", root, {0.0f, -62.0f}, {kSize, 34.0f}, 24.0f);
    item->objTick = AlchemyPicker::SelectTick("objTick", root, {44.0f, 66.0f}, 30.0f);
    item->SetSelect(false);
    PopupBuilder::OnClick(button, item, &AlchemyFragmentSelectItem::OnClickItem);
    return item;
}

void AlchemyFragmentSelectItem::SetFragment(HeroClass heroClass, int32_t count) {
    hero_class = heroClass;
    if (engine::ui::Image* icon = imgFragment.get()) icon->setSprite(AlchemyWidgets::FragmentIcon(heroClass));
    PopupBuilder::SetText(txtCount, std::to_string(count));
    // A reused entry may still carry the mark from the last showing, so refilling it also clears
    // the mark.
    SetSelect(false);
}

void AlchemyFragmentSelectItem::SetSelect(bool b) {
    if (engine::GameObject* mark = bgSelect.get()) mark->setActive(b);
    if (engine::GameObject* mark = objTick.get()) mark->setActive(b);
}

void AlchemyFragmentSelectItem::OnClickItem() {
    // The entry marks itself before the popup hears of the tap. On a repeated tap the popup
    // returns early, and the mark simply stays.
    SetSelect(true);
    if (onClickItem) onClickItem(this);
}

engine::GameObject* PopupAlchemyFragmentSelect::BuildTemplate() {
    const auto [root, popup, body] = AlchemyPicker::BuildFrame<PopupAlchemyFragmentSelect>(
        "PopupAlchemyFragmentSelect", {620.0f, 480.0f}, "select_fragment", 206.0f, 272.0f);
    engine::GameObject* holder = engine::ui::createElement(
        "itemHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 20.0f}, {580.0f, 180.0f}));
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(10.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    popup->itemHolder = holder;

    // SelectButton hands back the button and, through this pointer, its face image, which is kept
    // so that the sprite can change with the choice.
    engine::ui::Image* face = nullptr;
    engine::ui::Button* select = AlchemyPicker::SelectButton(body, -170.0f, &face);
    popup->imgBtnSelect = face;
    PopupBuilder::OnClick(select, popup, &PopupAlchemyFragmentSelect::OnClickSelect);
    root->setActive(false);
    return root;
}

void PopupAlchemyFragmentSelect::Show(std::function<void(HeroClass)> action, HeroClass unexcept_class) {
    SingletonPopup::Show();
    onSelectFragment = std::move(action);
    // The class list is built once, and before LoadFragment, which walks it to create the entries.
    if (first_load) {
        InitPopup();
        first_load = false;
    }
    LoadFragment(unexcept_class);
    // Dropping the handle does not touch the old entry's mark; LoadFragment has already cleared
    // that through SetFragment.
    selectItem.reset();
    selected_class = HeroClass::None;
    selectButtonFace(imgBtnSelect, false);
}

void PopupAlchemyFragmentSelect::InitPopup() {
    listFragmentType.clear();
    // None stands for "nothing chosen" in selected_class, so it must not become an entry.
    for (const auto& entry : EnumNames<HeroClass>::entries)
        if (entry.value != HeroClass::None) listFragmentType.push_back(entry.value);
}

void PopupAlchemyFragmentSelect::LoadFragment(HeroClass unexcept_class) {
    const engine::Handle<PopupAlchemyFragmentSelect> self(this);
    for (size_t j = 0; j < listFragmentType.size(); ++j) {
        const HeroClass heroClass = listFragmentType[j];
        // Slot j belongs to listFragmentType[j] in every showing. A missing entry is created, and
        // one that is gone is replaced in its own slot.
        AlchemyFragmentSelectItem* item = j < listItem.size() ? listItem[j].get() : nullptr;
        if (item == nullptr) {
            engine::GameObject* holder = itemHolder.get();
            if (holder == nullptr) return;
            item = AlchemyFragmentSelectItem::Create(holder);
            if (j < listItem.size())
                listItem[j] = item;
            else
                listItem.emplace_back(item);
        }
        // Counts are read again on each showing, as the fragments held may have changed since the
        // last one.
        item->SetFragment(heroClass, AlchemyWidgets::FragmentsHeld(heroClass));
        // The entry keeps this callback, so it holds a handle to the popup and does nothing once
        // the popup is gone.
        item->onClickItem = [self](AlchemyFragmentSelectItem* tapped) {
            if (PopupAlchemyFragmentSelect* live = self.get()) live->OnClickItem(tapped);
        };
        item->gameObject().setName(PrefixedText("AlchemyFragmentSelectItem", EnumToString(heroClass)));
        // The excluded class is hidden, not removed, which keeps the slots aligned. Passing None
        // hides nothing, since no entry has that class.
        item->gameObject().setActive(heroClass != unexcept_class);
    }
    // Entries beyond the class list are hidden and stay available for reuse.
    for (size_t j = listFragmentType.size(); j < listItem.size(); ++j)
        if (AlchemyFragmentSelectItem* extra = listItem[j].get()) extra->gameObject().setActive(false);
}

void PopupAlchemyFragmentSelect::OnClickItem(AlchemyFragmentSelectItem* item) {
    // Tapping the chosen class again changes nothing; without this check the code below would
    // unmark the entry that was just tapped.
    if (item == nullptr || item->hero_class == selected_class) return;
    // Tested before selectItem is assigned: the button face needs switching on the first pick,
    // while later picks find it already enabled.
    if (!selectItem) selectButtonFace(imgBtnSelect, true);
    if (AlchemyFragmentSelectItem* previous = selectItem.get()) previous->SetSelect(false);
    selectItem = item;
    selected_class = item->hero_class;
}

void PopupAlchemyFragmentSelect::OnClickSelect() {
    // selectButtonFace changes just the sprite, so a tap without a choice can still arrive and is
    // refused here.
    if (selected_class == HeroClass::None) return;
    const HeroClass chosen = selected_class;
    // The callback runs before Hide, so the caller receives the class while the picker is still
    // open.
    if (onSelectFragment) onSelectFragment(chosen);
    Hide();
}
