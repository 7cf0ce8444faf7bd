// One step row of the growth fund popup: the step's level marker and its Free, Fund1 and Fund2 reward cells,
// each showing its first reward with its claimed, locked and claimable marks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GiftTables.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/ui/ItemReward.h"

// One reward cell of a step row.
class GrowthFundReward : public engine::Component {
public:
    static constexpr float kSize = 132.0f;

    std::shared_ptr<DBGrowthFund> dbGrowthFund;
    GrowthFundType rewardType = GrowthFundType::Free;
    engine::Handle<engine::ui::Image> imgBtn;
    engine::Handle<engine::GameObject> objClaim, objLock, notiClaim;
    engine::Handle<ItemReward> itemReward;
    std::function<void(GrowthFundType)> onClickClaim;
    std::function<void()> onClickLock;

    static GrowthFundReward* Create(const char* name, engine::GameObject* parent, engine::Vec2 position);

    void SetGfReward(const std::shared_ptr<DBGrowthFund>& fund, GrowthFundType type);
    // The marks: claimed alone; otherwise the lock and the claimable notice by level and ownership.
    void UpdateUI();
    void OnClickClaim();
    void OnClickLock();
    // The button picture of the rarity the reward shows.
    void SetBtnColor();
};

class GrowthFundRewardItem : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 175.0f;
    static constexpr const char* kTemplatePath = "Prefabs/UI/GrowthFund/GrowthFundRewardItem";
    static constexpr const char* kCheckedSprite = "Images/UI/star_active";
    static constexpr const char* kUncheckedSprite = "Images/UI/star_inactive";

    engine::Handle<engine::GameObject> itemFree, itemFund1, itemFund2;
    engine::Handle<GrowthFundReward> boxRewardFree, boxRewardFund1, boxRewardFund2;
    std::function<void(const std::shared_ptr<DBGrowthFund>&, GrowthFundType)> ClaimRewardAction;
    engine::Handle<engine::ui::Image> imgGFLevel;
    std::string sprCheckedLevel = kCheckedSprite;
    std::string sprUncheckedLevel = kUncheckedSprite;
    engine::Handle<engine::ui::Text> growthLevel;
    std::shared_ptr<DBGrowthFund> _dbGrowth;
    int32_t reward_index = 0;
    bool canClaimFree = false;
    bool canClaimFund1 = false;
    bool canClaimFund2 = false;

    static engine::GameObject* BuildTemplate();

    // Binds the row to a step and redraws it.
    void SetGF(const std::shared_ptr<DBGrowthFund>& dbGrowth);
    void UpdateUI();
    // Claims the track's reward when the last redraw found it claimable.
    void ClickReward(GrowthFundType type);
};
