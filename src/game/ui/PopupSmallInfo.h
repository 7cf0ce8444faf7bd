// A one-text information popup; it shows by activating its object (no count, no sound).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupSmallInfo : public SingletonPopup<PopupSmallInfo> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupSmallInfo";

    static PopupSmallInfo* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupSmallInfo");
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtDesc;

    using SingletonPopup::Show;
    void Show(const std::string& text);
};
