// The currency header of the home and equipment screens: gold, ruby and the player level, the targets of
// flying gold and ruby, the main-menu button and the double-speed button with its countdown. One object,
// kept across scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIHeader : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/UIHeader";
    static constexpr const char* kSpriteX2Off = "Images/UI/Header/btn_x2_off";
    static constexpr const char* kSpriteX2On = "Images/UI/Header/btn_x2_on";

    // The live header; otherwise the first in the loaded objects; otherwise a new one from the template,
    // its object named "UIHeader" (a bare object with a log line when the template is missing).
    static UIHeader* getInstance();
    // The live header or null; never creates one.
    static UIHeader* Instance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_Root;
    engine::Handle<engine::GameObject> m_panelCurrency;
    engine::Handle<engine::ui::Text> m_LbGold;
    engine::Handle<engine::ui::Text> m_LbRuby;
    engine::Handle<engine::ui::Text> m_LbLevel;
    engine::Handle<engine::ui::Text> m_LbX2;
    engine::Handle<engine::ui::Button> btnSetting;
    engine::Handle<engine::ui::Button> btnX2;
    engine::Handle<engine::ui::RectTransform> m_TransformGold;
    engine::Handle<engine::ui::RectTransform> m_TransformRuby;
    engine::Handle<engine::ui::Image> m_Speedx2BG;
    std::string m_Speedx2OffButton = kSpriteX2Off;
    std::string m_Speedx2OnButton = kSpriteX2On;
    engine::Handle<engine::GameObject> m_AdvertiseIcon;
    engine::Handle<engine::GameObject> m_SpeedingIcon;
    engine::Handle<engine::ui::RectTransform> m_Speedx2Group;
    bool isShow = false;
    bool isX2Speed = false;

    // Unfolds the root and refreshes labels, count targets, double speed and the menu button.
    void Show();
    // Folds the root to no height; it stays active, registered, and its loops go on.
    void Hide();
    // Hide on the live header; nothing when there is none.
    static void ForceHide();
    void ShowOnTopLayer();
    void ShowOnLayer(int32_t layer);
    void ShowMoney();
    void ShowOnlyMoney();
    // A full-screen popup opened or closed; the currency panel stays shown.
    void ShowAPopup();
    void HideAPopup();

    // Gold, ruby and level from the game data, then "OnUIHeaderUpdate" on the in-game bus. Without game
    // data, or when reading it fails (logged), the labels keep their texts.
    void UpdateUI();
    void OnUpdateMoney() { UpdateUI(); }
    // The gold and ruby icons become the targets of flying gold and ruby.
    void UpdateCountFx();
    // The main-menu button shows once StoryMode and MainUpgrade are unlocked.
    void UpdateButtonMenu();
    // The gold icon's position in screen space, z 0.
    engine::Vec3 GetGoldPosition();

    void ClickSettings();
    // Free grants first, then one rewarded ad per grant; ignored while time runs or an ad is pending.
    void ClickSpeedX2();
    void ClickLevel() {}
    void goToShopGold() {}
    void goToShopGem() {}

    // One double-speed tick now (a second off, time scale 2 x GAME_SPEED) and the loop of one tick every
    // 2 s of game time; a call while the loop runs leaves it alone, so time drains one second per tick.
    void UpdateTime();
    // The button's look and countdown, refreshed every real second while double speed runs.
    void UpdateButtonX2Speed();
    // Shows the rewarded ad "x2_speed_claim" and grants on completion.
    void GetX2SpeedAds();
    bool IsX2SpeedAdPending() const { return adPending_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Handle<UIHeader>& instance();
    void tick();
    void refreshButton();
    void rebuildSpeedGroupSoon();
    void grant();
    void stopTickLoop();
    void stopButtonLoop();
    engine::Task<void> x2SpeedAdFlow();

    bool tickLoop_ = false;
    bool buttonLoop_ = false;
    bool adPending_ = false;
    engine::Subscription updateMoney_;
    engine::Subscription reloadMail_;
};

// A header title and what a tap on it does.
struct HeaderTitleModel {
    HeaderTitleModel(std::string title, std::function<void()> actionClick)
        : m_Title(std::move(title)), m_ActionClick(std::move(actionClick)) {}

    std::string m_Title;
    std::function<void()> m_ActionClick;
};
