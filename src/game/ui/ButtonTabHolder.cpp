// Selection marks over tab buttons.
#include "game/ui/ButtonTabHolder.h"

// Ties the tab buttons to one selection: each button's ClickTab is replaced by a call to
// OnClickTab, which moves the mark if allowed and then reports the id. Buttons listed later need
// another AddClick, which also repeats the opening selection while clickOnStart is set.
void ButtonTabHolder::AddClick() {
    engine::Handle<ButtonTabHolder> self(this);
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get())
            button->ClickTab = [self](int32_t id) {
                if (ButtonTabHolder* live = self.get()) live->OnClickTab(id);
            };
    if (!clickOnStart) return;
    // Marks are cleared here because OnClickTab leaves them alone when changeTabOnClick is false.
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get()) button->SetSelected(false);
    // Takes the same path as a tap, so OnTabSelected must be set beforehand to hear about the
    // opening tab.
    OnClickTab(selectedTab);
}

void ButtonTabHolder::OnClickTab(int32_t id) {
    // The mark moves before the report, so the listener already finds the new selectedTab.
    if (changeTabOnClick) SetTab(id);
    if (OnTabSelected) OnTabSelected(id);
}

void ButtonTabHolder::SetTab(int32_t id) {
    selectedTab = id;
    // Buttons that share the id are marked together, and an id that no button has clears every
    // mark.
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get()) button->SetSelected(button->tabId == id);
}

void ButtonTabHolder::HideOtherTab(int32_t tabShow) {
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get(); button != nullptr && button->tabId != tabShow)
            button->gameObject().setActive(false);
}
