// The VIP popup: the VIP level of the lifetime count of watched ads, its bonuses and the count against the
// level's goal.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupVipAds : public SingletonPopup<PopupVipAds> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupVipAds/PopupVipAds";

    static PopupVipAds* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupVipAds", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    void Show() override;
    void SetupPopup();
    // Plays the hide animation, then hides after 0.1 s of real time.
    void Hide() override;

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Text> txtVipLevel, txtAtkPercent, txtHpPercent, txtProgress;
    engine::Handle<engine::ui::Slider> sliderProgressBar;

private:
    int32_t shows_ = 0;  // a hide's delayed end leaves a later showing alone
};
