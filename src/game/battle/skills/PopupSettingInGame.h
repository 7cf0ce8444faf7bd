// The in-battle settings popup, as far as the battle scene root asks it: whether it may be shown now.
#pragma once

#include "game/ui/SingletonPopup.h"

class PopupSettingInGame : public SingletonPopup<PopupSettingInGame> {
public:
    // True when the settings popup is not on screen.
    static bool CanShowSetting() {
        const PopupSettingInGame* live = Instance();
        return live == nullptr || !live->gameObject().activeInHierarchy();
    }
};
