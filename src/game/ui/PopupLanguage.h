// The language picker: one button per enabled language, the stored choice highlighted; a pick stores the
// language, switches the texts to it and closes the picker.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/ActionButton.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Home {

class PopupLanguage : public SingletonPopup<PopupLanguage> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupLanguage";
    static constexpr const char* kSelectedSprite = "Images/UI/btn_yellow";

    static PopupLanguage* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupLanguage");
    }
    static engine::GameObject* BuildTemplate();

    std::vector<engine::Handle<ActionButton>> listButtons;  // never filled
    engine::Handle<engine::GameObject> listHolder;
    engine::Handle<ActionButton> prefab_actionButton;

    // Rebuilds the list and activates the popup directly (no count, no sound).
    void Show() override;
    void OnClickActionButton(const std::string& action);
};

}  // namespace UI::Home
