// The in-battle settings popup: whether it may be shown now, its closing that resumes the battle, and the
// link of a provider account from inside a battle.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/account/LoginData.h"
#include "game/ui/SingletonPopup.h"

class PopupSettingInGame : public SingletonPopup<PopupSettingInGame> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupSettingInGame";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupSettingInGame* getInstance();
    static engine::GameObject* BuildTemplate();

    // True when the settings popup is not on screen.
    static bool CanShowSetting() {
        const PopupSettingInGame* live = Instance();
        return live == nullptr || !live->gameObject().activeInHierarchy();
    }

    // Both resume the battle.
    void Hide() override;
    void RemovePopup() override;

    // ---- the account link (its flows run on whether or not the popup is still open) ----
    engine::Handle<engine::ui::Button> btnLinkAccount;
    // Starts ClickLogin without waiting for it.
    static void ClickLoginCall();
    static engine::Task<void> ClickLogin();
    // The end of an Apple sign-in: the link with the record (none: the sign-in failed).
    static engine::Task<void> SynchronizeWithFireBase(
        std::optional<ExternalModules::LoginManager::LoginData> record);
    // Leaves the battle and restarts through the splash scene, which loads the linked account's save.
    static void GoToFlashScreen();
};
