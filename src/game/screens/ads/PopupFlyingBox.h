// The flying box's popup: its prize (rubies, gold, or the cooldown buff's "40%/15m") for one rewarded ad
// "flying_box_{kind}". A watched ad pays through the prize rules and closes the popup; an ad not earned
// leaves it open. Closing ends a ruby or gold box's first-time phase.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupFlyingBox : public SingletonPopup<PopupFlyingBox> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupFlyingBox/PopupFlyingBox";
    static constexpr const char* kCooldownText = "40%/15m";

    static PopupFlyingBox* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupFlyingBox", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    // Does nothing: the popup opens for a kind through ShowFlyingBox.
    void Show() override {}
    void Initialize(FlyingBoxType kind) { type = kind; }
    void ShowFlyingBox(FlyingBoxType kind);
    void UpdateUI();
    void SetSkin(FlyingBoxType kind);
    void OnClickWatchAd();
    // Plays the hide animation, hides after 0.1 s of real time and ends a ruby or gold box's first-time
    // phase.
    void Hide() override;

    std::map<FlyingBoxType, std::string> flybox_skin_name{
        {FlyingBoxType::Ruby, "Ruby"}, {FlyingBoxType::Gold, "Gold"}, {FlyingBoxType::Cooldown, "CoolDown"}};
    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Text> txtDescription, txtCount;
    engine::Handle<engine::ui::Image> imgRewardIcon, animFlyingBox;
    engine::Handle<engine::GameObject> rewardHolder;
    std::string sprRuby = "Images/UI/CountFX/Ruby", sprGold = "Images/UI/CountFX/Gold",
                sprCooldown = "Images/FlyingBox/icon_cooldown";
    engine::Handle<ItemReward> itemReward;
    FlyingBoxType type = FlyingBoxType::Ruby;

private:
    static engine::Task<void> Claim(engine::Handle<PopupFlyingBox> self, FlyingBoxType kind);
    bool claiming_ = false;
    int32_t shows_ = 0;
};
