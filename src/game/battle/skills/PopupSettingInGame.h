// The in-battle settings popup: the run's coins and held perks, the sound and music switches, the support
// links, leaving the run, and the link of a provider account from inside a battle. It resumes the fight
// whenever it closes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/skills/PerkLevelInfo.h"
#include "game/database/records/OfferData.h"
#include "game/server/LoginData.h"
#include "game/ui/SingletonPopup.h"

class ItemReward;

namespace platform {
class Auth;
}

class PopupSettingInGame : public SingletonPopup<PopupSettingInGame> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupSettingInGame";
    static constexpr int32_t kPerkRows = 6;

    // The live popup, else a new one from its template (registered on first use when missing). A new one
    // takes the sign-in service, lists the held perks and is hidden (which resumes the fight).
    static PopupSettingInGame* getInstance();
    static engine::GameObject* BuildTemplate();

    // True when the settings popup is not on screen.
    static bool CanShowSetting() {
        const PopupSettingInGame* live = Instance();
        return live == nullptr || !live->gameObject().activeInHierarchy();
    }

    // A set toggle means that the sound (or the music) is off.
    engine::Handle<engine::ui::Toggle> m_ToggleSound;
    engine::Handle<engine::ui::Toggle> m_ToggleMusic;
    engine::Handle<engine::ui::Button> m_BtnExitBattle;
    engine::Handle<engine::GameObject> m_PanelActivePerks;
    engine::Handle<engine::GameObject> m_PanelPassivePerks;
    // One row per perk slot, made by the template.
    std::vector<engine::Handle<PerkLevelInfo>> m_ListActivePerkInfo;
    std::vector<engine::Handle<PerkLevelInfo>> m_ListPassivePerkInfo;
    std::shared_ptr<OfferData> reward;  // kept; the popup's rules do not read it
    engine::Handle<engine::GameObject> coinHolder;
    engine::Handle<engine::ui::Text> lbCoin;
    // The sign-in service, taken when the popup is made.
    platform::Auth* m_Auth = nullptr;

    // Shows the popup (no popup count, no sound) with the run's coins, the audio switches and the held
    // perks; pauses the fight when `isInGame`.
    void ShowSettings(bool isInGame);
    // The exit button hides during a tutorial or while "show_home_first_run" is below 1; the link-account
    // button shows only during a tutorial for a player without a linked account.
    void UpdateOntutorial(bool isOnTut);
    // "support" and "discord" open the remote link "discord_url", "facebook" the link "facebook_url";
    // "language" and "feedback" open their popups; anything else does nothing.
    void OnClickActionButton(const std::string& action);
    // Asks to confirm leaving the run; "Exit level" runs DoExit.
    void OnClickExit();
    // Leaves the run for the home screen. An error on the way still ends on the home screen with the
    // mission data cleared and the popup removed.
    void DoExit();
    // Lists the reward's items in `grid` at scale 0.75 (counts hidden with `hide_text`), each tap calling
    // `clickAction`.
    using SingletonPopup::Show;
    void Show(const std::shared_ptr<OfferData>& data, engine::GameObject* grid, bool hide_text,
              std::function<void(ItemReward*)> clickAction);
    // The item's information in the tooltip next to it, when it has one.
    void ClickItemAction(ItemReward* item);
    // Each row shows the run's perk of its slot, and hides when the slot is empty or missing.
    void LoadListActivatedPerks();
    // The toggles from the stored settings, and their change handlers added (again).
    void SetupAudio();
    void ReloadActivePerks() {}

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

private:
    // What a new popup does once: takes the sign-in service, lists the perks, hides.
    void OnCreated();
    // Steps 2 to 8 of leaving the run.
    void ExitSteps();
};
