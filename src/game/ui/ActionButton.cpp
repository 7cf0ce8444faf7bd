// The action-carrying button.
#include "game/ui/ActionButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

// SetAction stores the string a click will send and, where a label is bound, its text. At awake
// the object's Button is connected to OnClick, which passes the stored string to the listeners of
// buttonAction.
void ActionButton::SetAction(const std::string& actionValue, const std::string& label) {
    action = actionValue;
    if (engine::ui::Text* text = txtLabel.get()) text->setText(label);
}

void ActionButton::OnClick() {
    if (!action.empty()) buttonAction.invoke(action);
}

void ActionButton::awake() {
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) {
        // Holding a handle instead of this makes a click after the component is gone do nothing.
        engine::Handle<ActionButton> self(this);
        button->onClick().addListener([self] {
            if (ActionButton* live = self.get()) live->OnClick();
        });
    }
}
