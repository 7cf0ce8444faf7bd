// Toggles and toggle groups.
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

// Keeps an on/off state, its check graphic and the exclusivity of a group in step. A click goes
// through setIsOn() to Toggle::set(), which consults the group before showing the graphic and
// telling listeners. The group holds handles to its toggles and switches the others off through
// toggledOn(). Joining a group and being enabled also call toggledOn(), so a toggle that arrives
// already on displaces the others.
void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic();
}

ToggleGroup* Toggle::group() const {
    // The cast holds because setGroup() is the only place that stores this handle, and it takes a
    // ToggleGroup.
    return static_cast<ToggleGroup*>(group_.get());
}

void Toggle::setGroup(ToggleGroup* group) {
    // Leaves the old group first, so a toggle is listed in one group at most; null just leaves.
    if (ToggleGroup* old = this->group()) old->remove(*this);
    group_ = group;
    if (group != nullptr) {
        group->add(*this);
        if (isOn_ && isActiveAndEnabled()) group->toggledOn(*this, true);
    }
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* group = this->group();
    if (group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // isOn_ already has the new state, so anyTogglesOn() counts this toggle as off when it is
        // being switched off. If it was the last one on and switch-off is not allowed, it is put
        // back on and no listener hears of it.
        if (isOn_ || (!group->anyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->toggledOn(*this, notify);
            if (!on) {
                showGraphic();
                return;  // refused: it stays on and nothing changed
            }
        }
    }
    showGraphic();
    if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData& /*data*/) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic();
    // A toggle switched on while inactive bypassed its group in set(), so the others are turned
    // off now.
    if (ToggleGroup* group = this->group(); group != nullptr && isOn_) group->toggledOn(*this, true);
}

void Toggle::onDestroy() {
    if (ToggleGroup* group = this->group()) group->remove(*this);
}

bool ToggleGroup::anyTogglesOn() const {
    for (const Handle<Toggle>& h : toggles_) {
        const Toggle* t = h.get();
        if (t != nullptr && t->isOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.get(); t != nullptr && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Lifted for the loop, since set() would otherwise refuse to switch off the last toggle.
    allowSwitchOff_ = true;
    // Walks a copy, because a listener may call setGroup() and change toggles_ during the loop.
    for (const Handle<Toggle>& t : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* toggle = t.get()) toggle->set(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::start() {
    ensureValidState();
}

void ToggleGroup::add(Toggle& toggle) {
    const Handle<Toggle> h(&toggle);
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase(toggles_, Handle<Toggle>(&toggle));
}

void ToggleGroup::toggledOn(Toggle& toggle, bool notify) {
    for (const Handle<Toggle>& t : std::vector<Handle<Toggle>>(toggles_)) {
        Toggle* other = t.get();
        if (other == nullptr || other == &toggle || !other->isOn()) continue;
        // Written directly rather than through set(), so the group rule does not run again for
        // each one. When B replaces A, A's listeners hear false before B's hear true.
        other->isOn_ = false;
        other->showGraphic();
        if (notify) other->onValueChanged_.invoke(false);
    }
}

void ToggleGroup::ensureValidState() {
    // Dead handles go first, so the empty check and front() below deal with live toggles.
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
    if (allowSwitchOff_ || anyTogglesOn() || toggles_.empty()) return;
    if (Toggle* first = toggles_.front().get()) first->setIsOn(true);
}

}  // namespace engine::ui
