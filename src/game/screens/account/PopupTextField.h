// The one-line text field of the account popups (rename, gift code).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

namespace PopupTextField {

// A light field named "txtName", `width` wide, centred 40 above its parent's middle, with its dark
// text and the grey `placeholder`.
engine::ui::InputField* Create(engine::GameObject* parent, float width, const char* placeholder);

}  // namespace PopupTextField
