// The registry of the four full-screen popups (shop, mail, battle pass, settings), which register
// themselves when they show; the currency header asks how many of them are showing.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/SingletonPopup.h"

class PopupManager : public SingletonPopup<PopupManager> {
public:
    // The live registry; otherwise a bare object "PopupManager" carrying a new one.
    static PopupManager* getInstance();

    engine::Handle<engine::GameObject> m_PopupShop;
    engine::Handle<engine::GameObject> m_PopupMail;
    engine::Handle<engine::GameObject> m_PopupBattlePass;
    engine::Handle<engine::GameObject> m_PopupSetting;

    // 0 to 4: the registered popups that are present and active.
    int32_t CountPopupFullShowing() const;
};
