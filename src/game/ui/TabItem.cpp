// Tab backgrounds and name buttons.
#include "game/ui/TabItem.h"

#include "engine/ui/Button.h"

namespace {

// Fills in a strip's tab backgrounds and name buttons. TabItem stores its last and locked flags
// and switches its parts to match; TabNameItem turns a button click into onClickTab with its own
// id. Parts whose handles are empty are skipped.
void showTab(const engine::Handle<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* live = object.get()) live->setActive(visible);
}

}  // namespace

void TabItem::SetTab(const std::string& name, bool isLast, bool isLock) {
    if (engine::ui::Text* label = txtName.get()) label->setText(name);
    is_last = isLast;
    if (engine::ui::Image* line = imgLine.get()) line->gameObject().setActive(!isLast);
    // Exactly one of the two backgrounds is switched on, by position in the strip; the lock state
    // itself goes to panelLock.
    showTab(bgLockLast, isLast);
    showTab(bgLockNor, !isLast);
    SetLock(isLock);
}

void TabItem::SetLock(bool isLock) {
    // Kept as well as shown, because TabController::ShowTab reads it to refuse a selection.
    is_lock = isLock;
    showTab(panelLock, isLock);
}

void TabNameItem::awake() {
    // Looks only on this object: without a Button here, no click is connected.
    auto* button = gameObject().getComponent<engine::ui::Button>();
    if (button == nullptr) return;
    engine::Handle<TabNameItem> self(this);
    button->onClick().addListener([self] {
        if (TabNameItem* live = self.get()) live->OnClickTab();
    });
}

void TabNameItem::SetTab(int32_t tabId, const std::string& name) {
    id = tabId;
    if (engine::ui::Text* label = txtName.get()) label->setText(name);
}

void TabNameItem::SetShow(bool is_show) {
    engine::ui::Text* label = txtName.get();
    if (label == nullptr) return;
    // A label on the button's own object is switched alone, so the button stays tappable.
    if (&label->gameObject() == &gameObject())
        label->setEnabled(is_show);
    else
        label->gameObject().setActive(is_show);
}

void TabNameItem::OnClickTab() {
    // The id is read at the moment of the click, so SetTab may run after awake has added the
    // listener.
    if (onClickTab) onClickTab(id);
}
