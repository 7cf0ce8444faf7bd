// The daily ad-rewards track: its steps as rows built once per popup object, a progress bar, and the time
// left to the next local midnight, counted every second of real time while the popup is shown. A claim is
// paid through a rewarded ad "claim_ad_reward".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/screens/ads/AdRewardsItem.h"
#include "game/ui/SingletonPopup.h"

struct DBAdRewards;

class PopupAdRewards : public SingletonPopup<PopupAdRewards> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AdRewards/PopupAdRewards";

    static PopupAdRewards* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAdRewards", &BuildTemplate);
    }
    // The template: a panel with the title, the description, the timer, the progress bar, the list
    // "rewardHolder" and the close button (also the back key).
    static engine::GameObject* BuildTemplate();

    // Shows; the first time the texts are set and the rows built. Refreshes the rows, then starts the
    // countdown.
    void Show() override;
    void InitPopup();
    // Empties the list and makes one row per step, in table order.
    void GenAdRewards();
    // Every row's state, then the bar.
    void UpdateUI();
    // The bar's fill: (current step - 1) / (rows - 1); with one row 0 before its claim and 1 after, with
    // none 0.
    void UpdateProgress();
    float ProgressAmount() const;
    // The seconds to the next local midnight in the timer; within the last second the busy overlay shows
    // and, 2 s of game time later, the daily reset check runs, the rows refresh when it reset, and the
    // overlay goes. Repeats every second of real time while the popup is shown.
    void CheckResetTime();
    // A claim tap on the current step: a rewarded ad, then the grant (OfflineLogic::ClaimAdRewards).
    void OnClaimReward(const std::shared_ptr<DBAdRewards>& row);
    // After a paid step: its row, the next one and the bar.
    void UpdateOnClaim(const std::shared_ptr<DBAdRewards>& row);

    bool first_load = true;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtTimeDesc;
    engine::Handle<engine::ui::Text> txtTimer;
    RecordList<DBAdRewards> listDBAdRewards;
    std::vector<engine::Handle<AdRewardsItem>> listRewardItem;
    engine::Handle<engine::GameObject> rewardHolder;
    engine::Handle<engine::ui::Image> progressFillbar;

private:
    uint64_t countdownRun_ = 0;
};
