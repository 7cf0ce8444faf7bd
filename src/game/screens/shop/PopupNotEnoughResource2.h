// The not-enough-resource popup: the missing resource and up to two boxes, one leading to the game feature
// that yields it (a dungeon's flag for the dungeon modes) and one granting a fixed amount for a watched
// rewarded ad (a daily number per resource, counted by the server-corrected day). Graveyard shovels add
// the note that they refill every day. A request that enables neither box is refused and the popup hides.
// The ad pays the request it was watched for; the grant, its rows and today's count are stored together.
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/ResourceStore.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/ItemReward.h"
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
    static constexpr const char* kAdDayKey = "daily_resource_ad_time";
    static constexpr const char* kFeatureIconPath = "Images/UI/GameFeatureIcon/ic_feature_";
    static constexpr const char* kDungeonFlagPath = "Images/UI/Dungeon/Flag/flag_";
    // Real seconds of the hide animation before the popup hides.
    static constexpr double kHideDelay = 0.1;
    static PopupNotEnoughResource2* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupNotEnoughResource2");
    }
    static engine::GameObject* BuildTemplate();

    // The only way to show the popup; an absent request, or one that enables no box, logs and hides.
    void ShowNotEnoughResource(const std::optional<NotEnoughResourceData>& data);
    // The plain show never shows the popup without a request.
    void Show() override { gameObject().setActive(false); }
    // The hide animation, then the hide 0.1 s of real time later.
    void Hide() override;
    void ValidateData(const NotEnoughResourceData& data);
    void UpdateUI(const NotEnoughResourceData& data);
    // The dungeon variant of the go-to box for the dungeon modes, else the feature's icon.
    void UpdateUIByFeature();
    // The daily-refill note, for graveyard shovels only.
    void UpdateUIByReward();
    void OnClickGotoGameFeature();
    // Starts the ad flow (ClickAd) and does not wait for it.
    void OnClickWatchAdClaimReward();
    // The rewarded ad of the resource's placement, for the request current at the press; once watched, the
    // reward is granted and counted, the popup hides and the reward is shown until its display closes.
    // Then, watched or not, the request's onFinishWatchAd runs.
    engine::Task<void> ClickAd();

    // The accepted request and what it enabled.
    const std::optional<NotEnoughResourceData>& Current() const { return _notEnoughResourceData; }
    GameFeature Feature() const { return _feature; }
    bool EnableGotoFeature = false;
    bool EnableAdReward = false;

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::GameObject> groupAdReward;
    engine::Handle<engine::GameObject> descriptionBox, iconTimeReset;
    engine::Handle<engine::ui::Text> txtDescriptionBox;
    engine::Handle<engine::GameObject> gotoMiniGameModeBox, watchAdGetRewardBox;
    engine::Handle<ItemReward> resourceItem, adResourceItem, dungeonItemReward;
    engine::Handle<engine::ui::Text> txtNotEnoughResource, txtGoToFeatureDesc, txtRewardAdCount;
    engine::Handle<engine::ui::Image> imgFeatureIcon, imgDungeonFlag;
    engine::Handle<engine::GameObject> iconDungeon;

protected:
    // Puts finished image loads on their images.
    void update() override;

private:
    void OnFinishHide();
    std::shared_ptr<BaseRewardData> grantWatchedAd(const NotEnoughResourceData& request);

    std::optional<NotEnoughResourceData> _notEnoughResourceData;
    GameFeature _feature{};
    SpriteRequest featureIconRequest_, dungeonFlagRequest_;
    uint64_t shows_ = 0;  // a hide delayed past a new show does not hide it
};
