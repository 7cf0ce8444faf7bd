// The challenge dungeon's bonus wheel before each wave: distinct glove bonuses on its slots, one free spin
// and one more for a rewarded ad, and the confirmation that gives the chosen bonus to the run's prize glove.
// It holds the paused fight until a bonus is chosen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/modes/ChallengeBalrogWidgets.h"
#include "game/battle/session/BattleController.h"
#include "game/database/records/SideModeTables.h"
#include "game/ui/SingletonPopup.h"

class ChallengeBalrogSpinRewardItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtReward;

    void SetBonus(const GloveBonusModel& bonus);
    // An empty slot (a pool smaller than the wheel).
    void Clear();
};

class PopupChallengeBalrogSpin : public SingletonPopup<PopupChallengeBalrogSpin> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/ChallengeBalrog/PopupChallengeBalrogSpin";
    static constexpr const char* kAdPlacement = "challenge_balrog_ads_spin";
    static constexpr const char* kGradeIncrease = "grade_increase_1";
    static constexpr const char* kSkeleton = "ChallengeBalrogSpin";
    static PopupChallengeBalrogSpin* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<BattleController> m_BattleController;
    int32_t level = 0;
    bool first_load = true;
    bool IS_SPINNING = false;
    engine::Handle<ChallengeBalrogProgress> progress;
    std::vector<GloveBonusModel> listGloveBonus;
    std::vector<GloveBonusModel> listSelectedGloveBonus;
    std::optional<GloveBonusModel> selectedGloveBonus;
    std::vector<engine::Handle<ChallengeBalrogSpinRewardItem>> listSpinReward;
    engine::Handle<engine::SkeletonGraphic> animSpin;
    engine::Handle<engine::ui::Image> imgBtnSpin, imgBtnAds, imgBtnOK;
    engine::Handle<engine::GameObject> btnHolder;
    int32_t max_free_spin = 1, cur_free_spin = 0;
    int32_t max_ads_spin = 1, cur_ads_spin = 0;

    using SingletonPopup::Show;
    // `gloveLevel` 0 or less takes the wheel's own glove level (its layout data).
    void Show(int32_t gloveLevel, int32_t wave);
    void OnClickSpin();
    // Starts the ad spin and returns; a tap while an ad is pending does nothing.
    void OnClickWatchAd();
    void DoSpin();
    void DoAnimSpin(int32_t index);
    void OnEndSpin();
    void UpdateButton();
    void OnClickOK();
    // Closes and resumes the fight only once a bonus is chosen and no spin runs.
    void Hide() override;
    // Closes without a bonus and without resuming: the run has ended under the wheel.
    void Discard();

    bool IsAdPending() const { return *adPending_; }

private:
    void ReloadReward();
    engine::Task<void> ClickAds();
    std::shared_ptr<bool> adPending_ = std::make_shared<bool>(false);
};
