// Tab buttons.
#include "game/ui/ButtonTab.h"

#include "engine/ui/Button.h"
#include "game/player/GameUtils.h"

// Passes a tap on the button of the same object through OnClick to the ClickTab callback, along
// with tabId. The callback is read at each tap, so an owner may set or replace it after start. A
// tap does not change the button's look by itself: that waits for a SetSelected call.
void ButtonTab::start() {
    auto* button = gameObject().getComponent<engine::ui::Button>();
    if (button == nullptr) return;
    engine::Handle<ButtonTab> self(this);
    // The listener holds a handle rather than a bare pointer, so a tap after this component is
    // gone does nothing.
    button->onClick().addListener([self] {
        if (ButtonTab* live = self.get()) live->OnClick();
    });
}

void ButtonTab::OnClick() {
    // Calling an empty std::function throws, so a tab without an owner ignores the tap.
    if (ClickTab) ClickTab(tabId);
}

void ButtonTab::SetValue(const std::string& text, int32_t id) {
    if (engine::ui::Text* title = txtTitle.get()) title->setText(text);
    tabId = id;
}

void ButtonTab::SetSelected(bool isSelected) {
    if (engine::GameObject* selected = img_selected.get()) selected->setActive(isSelected);
    if (engine::GameObject* other = img_non_selected.get()) other->setActive(!isSelected);
    if (engine::ui::Text* title = txtTitle.get())
        title->setColor(isSelected ? color_selected : color_not_select);
}

void ButtonTab::SetDisable(bool isDisable) {
    gameObject().setActive(!isDisable);
}

void ButtonTab::SetIcon(std::string_view name, std::string_view path) {
    engine::ui::Image* image = icon.get();
    if (image == nullptr) return;
    image->setSprite(GameUtils::LoadImage(name, path).value_or(""));
}
