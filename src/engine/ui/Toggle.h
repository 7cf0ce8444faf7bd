// A toggle: a tap flips it on or off and raises its value listeners; its graphic (a check mark) shows while
// it is on. Toggles of one group are exclusive.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // A toggle of a group that allows no switch-off stays on when it is the group's only one on.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    // Shown (enabled) while on.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& data) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<Component> group_;  // a ToggleGroup (declared below)
    UiEvent<bool> onValueChanged_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);
    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

protected:
    void start() override;

private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    // Turns every other toggle off.
    void toggledOn(Toggle& toggle, bool notify);
    // Without switch-off, one toggle is on once the group starts.
    void ensureValidState();

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
