// The defeat popup of a lost story fight, in its least form: it says the fight was lost and closes. The
// improvement suggestion it will point to (summon, gear level-up or favour) is not chosen yet.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupDefeated : public SingletonPopup<PopupDefeated> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDefeated/PopupDefeated";

    static PopupDefeated* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupDefeated");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    engine::Handle<engine::ui::Text> txtTitle;

    using SingletonPopup::Show;
    // The close button.
    void OnClickClose() { Hide(); }
};
