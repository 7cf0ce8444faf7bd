// The tappable gear slot.
#include "game/screens/gear/ItemSlotTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/PopupBuilder.h"

namespace ItemSlotTemplate {

// Assembles the slot and wires its handles. The root carries the BasicSlotItem, and the parts are
// children scaled from `size`, so the same code serves the 110 list cell and the 120 and 140 slots
// of the fuse panel.
BasicSlotItem* Build(const std::string& name, engine::GameObject* parent, float size) {
    using engine::ui::ElementOptions;
    engine::GameObject* root =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, {size, size}));
    auto* slot = root->addComponent<BasicSlotItem>();
    // The tap target is a child: binding an item renames the button after the item, never the slot.
    engine::ui::Button* button =
        engine::ui::createButton("ItemButton", root, ElementOptions::at({0.5f, 0.5f}, {}, {size, size}));
    slot->itemButton = button;
    // The button's own image serves as both the rarity box and the background, so a sprite set
    // through one handle shows through the other. If the button has no image, both handles stay
    // empty.
    if (auto* box = button->gameObject().getComponent<engine::ui::Image>()) {
        box->setSprite("Images/UI/Common/Item_Box/itembox_silver");
        slot->imgRarity = box;
        slot->bg = box;
    }
    engine::ui::Image* gear = engine::ui::createImage(
        "ImgGear", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 4.0f}, {size * 0.72f, size * 0.72f}));
    // The picture, level text and arrow all ignore raycasts; otherwise they would catch taps meant
    // for the button they cover.
    gear->setRaycastTarget(false);
    gear->setPreserveAspect(true);
    slot->imgGear = gear;
    engine::ui::Text* level =
        PopupBuilder::Label("TxtLevel", root, {0.0f, -size * 0.36f}, {size, 24.0f}, 20.0f);
    level->setColor(engine::Color::white());
    level->setOutline(engine::Color::black(), 2.0f);
    level->setRaycastTarget(false);
    slot->txtLevel = level;
    engine::ui::Image* arrow = engine::ui::createImage(
        "IconPowerUp", root, ElementOptions::at({1.0f, 1.0f}, {-16.0f, -16.0f}, {26.0f, 26.0f}),
        "Images/UI/arrow");
    arrow->setRaycastTarget(false);
    // Hidden from the start, so a slot that has not been bound to an item shows no arrow.
    arrow->gameObject().setActive(false);
    slot->iconPowerUp = arrow;
    // The listener holds a handle rather than the raw pointer and looks the slot up at tap time,
    // so a tap that arrives after the slot is gone does nothing.
    const engine::Handle<BasicSlotItem> self(slot);
    button->onClick().addListener([self] {
        if (BasicSlotItem* live = self.get()) live->ClickSlot();
    });
    return slot;
}

engine::GameObject* BuildTemplate() {
    return &Build("ItemSlot", nullptr, kSize)->gameObject();
}

}  // namespace ItemSlotTemplate
