// The detail of a medal: its picture and description.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/account/PlayerMedalModel.h"
#include "game/ui/SingletonPopup.h"

class PopupMedalInfo : public SingletonPopup<PopupMedalInfo> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupMedalInfo";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupMedalInfo* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Image> imgMedal;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtDesc;

    // Sets the description and the picture (the name is left as it was) and activates the popup.
    using SingletonPopup::Show;
    void Show(const PlayerMedalModel& model);
};
