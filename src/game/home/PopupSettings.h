// The home settings popup, as far as the account actions need it: one instance from its template, closed
// and destroyed by RemovePopup.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/SingletonPopup.h"

class PopupSettings : public SingletonPopup<PopupSettings> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupSettings";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupSettings* getInstance();
    static engine::GameObject* BuildTemplate();
};
