// The login select popup: the provider buttons whose press tells the caller which account to sign in with,
// and the account's clear-data and sign-out actions. Every provider press and the close button remove the
// popup; the next use builds a new one.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/account/LoginManager.h"
#include "game/ui/SingletonPopup.h"

class PopupLoginSelect : public SingletonPopup<PopupLoginSelect> {
public:
    using LoginProvider = ExternalModules::LoginManager::LoginProvider;
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupLoginSelect";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupLoginSelect* getInstance();
    static engine::GameObject* BuildTemplate();

    // Shows the popup with the handler the provider and close buttons report to. Play Games and Apple are
    // never offered; Facebook is not offered to a local player that already carries a provider account.
    using SingletonPopup::Show;
    void Show(std::function<void(LoginProvider)> handler);
    // Completes with the first provider reported; None when the popup cannot be made or goes unanswered.
    static engine::Task<LoginProvider> ShowAsync();

    void ClickFbLogin() { Report(LoginProvider::Facebook); }
    void ClickIOSLogin() { Report(LoginProvider::IOS); }
    void ClickGoogleLogin() { Report(LoginProvider::Google); }
    void ClickClose() { Report(LoginProvider::None); }
    // Shows the coming-soon toast; reports nothing and the popup stays.
    void ClickPlayGameServices();
    // Asks for confirmation before the account wipe.
    void ClickClearData();
    // The account wipe: the server's save is deleted first; only when it accepts is the device signed out.
    static void DoClearData();
    // Signs out of the account and wipes this device's player, then restarts as a local guest.
    void DoSignOut();
    // Restarts the game through the splash scene, which then loads the save of the device's account.
    void GoToFlashScreen();

    engine::Handle<engine::ui::Button> btnFacebook;
    engine::Handle<engine::ui::Button> btnPlayService;
    engine::Handle<engine::ui::Button> btnIOS;
    std::function<void(LoginProvider)> ClickLogin;

private:
    void Report(LoginProvider provider);
};
