// A button that carries a text action and raises it through its event when clicked (the language list,
// the map sections), and the string-carrying events bound in templates.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

class ActionButtonEvent : public engine::ui::UiEvent<std::string> {};

namespace UI::Missions {
class ActionString : public engine::ui::UiEvent<std::string> {};
}  // namespace UI::Missions

class ActionButton : public engine::Component {
public:
    std::string action;
    ActionButtonEvent buttonAction;
    engine::Handle<engine::ui::Text> txtLabel;

    void SetAction(const std::string& actionValue, const std::string& label);
    // Raises `buttonAction` with `action` unless it is empty. The button's click calls this.
    void OnClick();

protected:
    // Binds the button on the same object to OnClick.
    void awake() override;
};
