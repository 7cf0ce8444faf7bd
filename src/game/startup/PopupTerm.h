// The terms popup: the player agrees to the terms of service (the privacy policy and the terms open as
// links). Agreeing logs the acceptance, moves on to the home scene (through the asset check when bundles
// must be fetched first) and starts push notifications. It is not counted as a home popup.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/SingletonPopup.h"

class PopupTerm : public SingletonPopup<PopupTerm> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupTerm";
    static constexpr const char* kConfigToHome = "mission12_to_home";

    static PopupTerm* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupTerm"); }
    static engine::GameObject* BuildTemplate();

    // True when a player token was stored when the popup was shown.
    bool import_ok = false;

    engine::Handle<engine::ui::Button> m_BtnAgree;
    engine::Handle<engine::ui::Button> m_BtnPrivacy;
    engine::Handle<engine::ui::Button> m_BtnTOS;

    // Activates the popup (no popup count, no sound), notes the token and refreshes the configuration
    // versions, logging how that went.
    void Show() override;
    void ClickAgree();
    void GoToHome();
    // Loads the home scene through the loading screen when the configuration allows it.
    static void DoGoToHome();
    void ClickPrivacy();
    void ClickTOS();
    void AskRetry();
    void GoToFlashScreen();
};
