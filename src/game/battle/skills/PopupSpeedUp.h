// The double-speed offer: watching the rewarded ad "speed_up" turns double speed on for the rest of the
// run. The opener's actions decide what success, failure and skipping do; an ad that was not watched
// leaves the offer open.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupSpeedUp : public SingletonPopup<PopupSpeedUp> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupSpeedUp";
    static constexpr const char* kPlacement = "speed_up";

    static PopupSpeedUp* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupSpeedUp"); }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::ui::Button> m_BtnSpeedUpAd;

    // Keeps the actions (any may be empty), shows the offer without the popup sound or count, logs
    // "speedup_show" and asks the ad mediation to load a rewarded video when none is ready.
    using SingletonPopup::Show;
    void Show(std::function<void()> onSpeedUpSuccess, std::function<void()> onSpeedUpFail,
              std::function<void()> onSpeedUpSkip);
    // The watch button: the rewarded ad. Its answer hides the loading popup and the in-battle settings
    // popup (resuming the fight); a watched ad runs the success action, queues the game-data upload,
    // counts the watched ad and removes the popup; otherwise the fail action runs and the offer stays.
    void ClickWatchAds();
    // The skip button: the skip action, then the popup is removed.
    void OnSpeedUpSkip();

private:
    void OnAdAnswer(bool watched);

    std::function<void()> m_OnSpeedUpSuccess;
    std::function<void()> m_OnSpeedUpFail;
    std::function<void()> m_OnSpeedUpSkip;
    // Set once the offer was taken: a late answer of a retried ad grants nothing more.
    bool m_Granted = false;
};
