// The double-speed offer: watching a rewarded ad turns double speed on for the rest of the run. The ad is
// shown through `rewardedAd`; this platform has no ad mediation, so by default the ad is unavailable and the
// offer fails (a real mediation installs its own).
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/SingletonPopup.h"

class PopupSpeedUp : public SingletonPopup<PopupSpeedUp> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupSpeedUp";
    static constexpr const char* kPlacement = "speed_up";

    static PopupSpeedUp* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupSpeedUp"); }
    static engine::GameObject* BuildTemplate();

    // Shows a rewarded ad of the placement and answers once whether it was watched to the end.
    using RewardedAd =
        std::function<void(const std::string& placement, std::function<void(bool watched)> done)>;
    static RewardedAd rewardedAd;

    // Shows the offer, logs "speedup_show" and asks for a rewarded ad to be loaded. A watched ad hides the
    // popup and runs `onSpeedUpSuccess`; an ad that failed runs `onSpeedUpFail` and leaves the offer open;
    // the skip button hides it and runs `onSpeedUpSkip`. Each Show ends at most once.
    using SingletonPopup::Show;
    void Show(std::function<void()> onSpeedUpSuccess, std::function<void()> onSpeedUpFail,
              std::function<void()> onSpeedUpSkip);
    void OnClickWatch();
    void OnClickSkip();

private:
    void finish(const std::function<void()>& action);

    std::function<void()> onSuccess_;
    std::function<void()> onFail_;
    std::function<void()> onSkip_;
    // Which Show an ad answer belongs to: an answer after the popup was answered or shown again is dropped.
    int showId_ = 0;
    bool answered_ = true;
};
