// The settings popup of the home screen: a player-info tab (name, level, hero power, story stage, hero
// count and the graveyard, boss-raid and gold-rush rows when the player has them) and a settings tab (the
// audio, vibration, notification and auto-sleep switches, the joystick and frame-rate drop-downs, the
// language, community, feedback and gift-code buttons, the account link, the copy of the version and the
// player id, the terms and privacy links). Opened from a battle it hides the objects of btnHideIngames and
// keeps the battle paused until it hides or is removed. Its hide completes 0.1 s of real time after the
// request; RemovePopup completes it at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/startup/AppVersionLabel.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/DelayedHide.h"
#include "game/ui/DroplistSetting.h"
#include "game/ui/SingletonPopup.h"

class PopupSettings : public SingletonPopup<PopupSettings> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupMenu/PopupInfoSetting/PopupSettings";
    // The authored values of the template: drop-down options and the fixed captions.
    static constexpr const char* kTemplateData = "templates/ui/PopupSettings.json";
    static constexpr double kHideDelaySeconds = 0.1;
    static constexpr float kTabSlideSeconds = 0.4f;

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupSettings* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AppVersionLabel> m_LbAppversion;
    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Text> txtLanguage;
    std::vector<engine::Handle<engine::GameObject>> btnHideIngames;
    engine::Handle<engine::ui::Toggle> m_ToggleMusic;
    engine::Handle<engine::ui::Toggle> m_ToggleSound;
    engine::Handle<engine::ui::Toggle> m_ToggleVibration;
    engine::Handle<engine::ui::Toggle> m_ToogleNotification;
    engine::Handle<engine::ui::Toggle> m_ToggleAutoSleep;
    engine::Handle<DroplistSetting> m_JoystickSetting;
    engine::Handle<DroplistSetting> m_FPSSettings;
    engine::Handle<engine::ui::Button> m_BtnLogin;
    engine::Handle<engine::GameObject> panelSetting;
    engine::Handle<engine::ui::Button> m_BtnLocalize;
    engine::Handle<engine::ui::Text> m_LbUserName;
    engine::Handle<engine::ui::Text> m_LbPlayerID;
    engine::Handle<engine::ui::Button> m_BtnFanpage;
    engine::Handle<engine::ui::Button> m_BtnDiscord;
    engine::Handle<engine::ui::Button> m_BtnFeedback;
    engine::Handle<engine::ui::Button> m_BtnGiftCode;
    engine::Handle<engine::ui::Text> txtPlayerName;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Text> txtPower;
    engine::Handle<engine::GameObject> panelUserInfo;
    engine::Handle<engine::GameObject> itemInfoGraveyard;
    engine::Handle<engine::GameObject> itemInfoBossRaid;
    engine::Handle<engine::GameObject> itemInfoGoldRush;
    engine::Handle<engine::ui::Text> txtStage;
    engine::Handle<engine::ui::Text> txtPlayerStage;
    engine::Handle<engine::ui::Text> txtHero;
    engine::Handle<engine::ui::Text> txtPlayerHero;
    engine::Handle<engine::ui::Text> txtGraveyardFloor;
    engine::Handle<engine::ui::Text> txtPlayerGraveyardFloor;
    engine::Handle<engine::ui::Text> txtBossRaidFloor;
    engine::Handle<engine::ui::Text> txtPlayerBossRaidFloor;
    engine::Handle<engine::ui::Text> txtGoldRushFloor;
    engine::Handle<engine::ui::Text> txtPlayerGoldRushFloor;
    engine::Handle<engine::ui::Image> imgCurrentHero;
    engine::Handle<engine::ui::RectTransform> m_SelectedTab;
    // The tabs' captions: dark on the highlight under the tab shown, light on the strip under the other.
    engine::Handle<engine::ui::Text> m_TxtTabInfo;
    engine::Handle<engine::ui::Text> m_TxtTabSetting;
    // The highlight's place under the info tab; the settings tab's is its negative.
    engine::Vec2 m_TabHandlePosition{};
    // 0 before the first switch, 1 the info tab, 2 the settings tab.
    int32_t currentTab = 0;

    // Shows the popup on its info tab; from a battle (`isInGame`) it hides btnHideIngames and pauses the
    // battle. The language button shows only when more than one language is enabled.
    void ShowSettings(bool isInGame);
    // The base show, the switches and drop-downs set from the stored options, the tab highlight, and the
    // popup registered as the open full-screen settings popup.
    void ShowPopup();
    void SetupTab();
    // 1: the info tab (filled afresh), 2: the settings tab; any other number only hides the current one.
    void OnClickSwitchTab(int32_t tab);
    void DoAnimSwitchTab(int32_t tabIndex);
    void UpdateLogin();
    void UpdateUIUserInfo();
    // "support", "discord", "facebook", "language", "feedback", "gift_code"; anything else does nothing.
    void OnClickActionButton(const std::string& action);
    void OnClickTermOfService();
    void OnClickPrivacyPolicy();
    void OnClickSupport();
    void OnClickCopyVersion();
    void OnClickCopyID();
    void OnLocalizeChange();
    // Time at normal speed, then RemovePopup.
    void OnClickExit();
    // Plays the hide animation and completes the hide (OnHideFinish) 0.1 s of real time later.
    void Hide() override;
    // The base hide, the battle resumed, the header told.
    void OnHideFinish();
    // Resumes the battle, completes a hide at once (no pending one runs afterwards), destroys the popup.
    void RemovePopup() override;

    // Starts the account link without waiting for it.
    void ClickLoginCall();
    engine::Task<void> ClickLogin();
    // Restarts the game at the splash screen, which loads the linked account's save.
    static void GoToFlashScreen();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void bindToggles();
    void SetupJoystick();
    void SetupFPS();

    bool togglesBound_ = false;
    DelayedHide pendingHide_;
    engine::Subscription localizeObserver_;
};
