// The not-enough-resource popup: the missing resource and up to two boxes, one leading to the game feature
// that yields it and one granting a fixed amount for a watched rewarded ad (a daily number per resource).
// A request that enables neither box is refused and the popup hides.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/SingletonPopup.h"

struct NotEnoughResourceData {
    RewardType resourceType = RewardType::gold;
    std::string targetGameFeature;  // a GameFeature member name; empty: no go-to box
    int32_t rewardCount = 0;        // granted for one watched ad; 0 or less: no ad box
    std::function<void()> onFinishGoto;
    std::function<void()> onFinishWatchAd;  // after the ad flow, watched or not
};

class PopupNotEnoughResource2 : public SingletonPopup<PopupNotEnoughResource2> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Common/PopupNotEnoughResource2";
    static constexpr const char* kRewardSource = "not_enough_resource_popup";
    static PopupNotEnoughResource2* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupNotEnoughResource2");
    }
    static engine::GameObject* BuildTemplate();

    // The only way to show the popup; an absent request, or one that enables no box, logs and hides.
    void ShowNotEnoughResource(const std::optional<NotEnoughResourceData>& data);
    // The plain show never shows the popup without a request.
    void Show() override { gameObject().setActive(false); }
    void OnClickGotoGameFeature();
    // Starts the ad flow (ClickAd) and does not wait for it.
    void OnClickWatchAdClaimReward();
    // The rewarded ad of the resource's placement; once watched, the reward is granted, the popup hides and
    // the reward is shown until its display closes. Then, watched or not, onFinishWatchAd runs.
    engine::Task<void> ClickAd();

    // The accepted request and what it enabled.
    const std::optional<NotEnoughResourceData>& Current() const { return _notEnoughResourceData; }
    bool EnableGotoFeature = false;
    bool EnableAdReward = false;

    engine::Handle<engine::ui::Text> txtNotEnoughResource, txtGoToFeatureDesc, txtRewardAdCount;
    engine::Handle<engine::GameObject> gotoMiniGameModeBox, watchAdGetRewardBox;

private:
    void ValidateData(const NotEnoughResourceData& data);
    void UpdateUI(const NotEnoughResourceData& data);
    std::shared_ptr<BaseRewardData> grantWatchedAd();

    std::optional<NotEnoughResourceData> _notEnoughResourceData;
    GameFeature _feature{};
};
