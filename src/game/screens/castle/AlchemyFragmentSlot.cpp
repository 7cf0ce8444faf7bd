// The exchange tab's fragment slot.
#include "game/screens/castle/AlchemyFragmentSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

}  // namespace

// The button itself is the slot's root. The plus sign is a permanent child, and objContent, made
// after it and stretched over the slot, holds the picture and the count. Switching objContent on
// or off is therefore all it takes to change between filled and empty.
AlchemyFragmentSlot* AlchemyFragmentSlot::Create(const std::string& name, engine::GameObject* parent,
                                                 engine::Vec2 position) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, {kSize, kSize}));
    engine::GameObject* root = &button->gameObject();
    if (auto* face = root->getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(Color::fromRgba8(58, 48, 84));
    }
    auto* slot = root->addComponent<AlchemyFragmentSlot>();
    AlchemyWidgets::Label("txtAdd", root, {}, {kSize, kSize}, 72.0f)->setText("+");
    engine::ui::Image* content =
        engine::ui::createImage("objContent", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    content->setType(engine::ui::Image::Type::Sliced);
    content->setColor(Color::fromRgba8(74, 62, 108));
    // The content covers the whole button, so it must let taps through or a filled slot could not
    // be tapped.
    content->setRaycastTarget(false);
    slot->objContent = &content->gameObject();
    slot->imgFragment =
        AlchemyWidgets::Icon("imgFragment", &content->gameObject(), {0.0f, 18.0f}, {110.0f, 110.0f});
    slot->txtCount =
        AlchemyWidgets::Label("txtCount", &content->gameObject(), {0.0f, -62.0f}, {kSize, 36.0f}, 26.0f);
    // Runs once objContent is assigned, since SetEmpty hides the content through that handle and
    // would otherwise leave it visible.
    slot->SetEmpty();
    PopupBuilder::OnClick(button, slot, &AlchemyFragmentSlot::OnClickSlot);
    return slot;
}

// IsEmpty goes by the class and not by the count, so a count of 0 still leaves the slot filled and
// reads "0".
void AlchemyFragmentSlot::SetFragment(HeroClass heroClass, int32_t count) {
    hero_class = heroClass;
    if (engine::GameObject* content = objContent.get()) content->setActive(true);
    if (engine::ui::Image* icon = imgFragment.get()) icon->setSprite(AlchemyWidgets::FragmentIcon(heroClass));
    PopupBuilder::SetText(txtCount, std::to_string(count));
}

void AlchemyFragmentSlot::SetEmpty() {
    hero_class = HeroClass::None;
    // The old picture and count stay in the hidden content; the next SetFragment sets both again.
    if (engine::GameObject* content = objContent.get()) content->setActive(false);
}

void AlchemyFragmentSlot::OnClickSlot() {
    // The slot only passes the tap on, filled or empty, and without a handler it does nothing.
    if (onClickSlot) onClickSlot();
}
