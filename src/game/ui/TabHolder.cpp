// Tab buttons over content views.
#include "game/ui/TabHolder.h"

// Keeps one selected id and derives from it which views are active and which buttons look
// selected. start connects each button's ClickTab to OnClickTab and selects tab 0; OnClickTab
// stores the id and UpdateUI applies it. Matching goes by tabId, not by list position, so views
// sharing an id show together.
void TabHolder::start() {
    engine::Handle<TabHolder> self(this);
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get())
            button->ClickTab = [self](int32_t id) {
                if (TabHolder* live = self.get()) live->OnClickTab(id);
            };
    selectedTab = 0;
    UpdateUI();
}

void TabHolder::OnClickTab(int32_t id) {
    // The id is not checked against the lists: one that no view carries deactivates all the views.
    selectedTab = id;
    UpdateUI();
}

void TabHolder::UpdateUI() {
    for (const engine::Handle<TabView>& entry : listTabs)
        if (TabView* view = entry.get()) view->gameObject().setActive(view->tabId == selectedTab);
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get()) button->SetSelected(button->tabId == selectedTab);
}

// selectedTab does not change, so disabling the selected tab leaves its view active.
void TabHolder::DisableTab(int32_t id) {
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get(); button != nullptr && button->tabId == id)
            button->SetDisable(true);
}

void TabHolder::EnableAllTab() {
    for (const engine::Handle<ButtonTab>& entry : listButtonTabs)
        if (ButtonTab* button = entry.get()) button->SetDisable(false);
}
