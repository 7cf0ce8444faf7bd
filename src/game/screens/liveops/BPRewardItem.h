// One level row of the battle pass's reward track: the level marker between the free (Normal) and the
// bought (Premium) reward cells, each cell showing its first reward with its claimed, locked, claimable and
// reached states.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/ui/ItemReward.h"

class BPRewardItem;

// One reward cell of a level row.
class BPReward : public engine::Component {
public:
    static constexpr float kSize = 132.0f;

    engine::Handle<engine::ui::Image> imgBtn, imgYoyo, imgReward;
    engine::Handle<engine::GameObject> objClaim, objLock, notiClaim, highlight;
    engine::Handle<ItemReward> itemReward;
    std::shared_ptr<DBBattlePassReward> dbReward;
    BPRewardType rewardType = BPRewardType::Normal;
    // A tap on the cell; the row sets it.
    std::function<void()> onClickCell;

    // The cell under `parent`, named `name`.
    static BPReward* Create(const char* name, engine::GameObject* parent, engine::Vec2 position);

    // Shows item `reward_index` of the track's list, or hides the cell when the list has no such item.
    void SetBpReward(const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type,
                     int32_t reward_index);
    void UpdateUI();
    void ShowInfo();
    // The lock of a Premium cell: while the pass is not bought it tells the player to buy it; otherwise the
    // tap goes to the cell.
    void OnClickLock();
    // The button picture of the rarity the reward shows.
    void SetBtnColor();

protected:
    void update() override;
};

class BPRewardItem : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 175.0f;
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattlePass/BPRewardItem";
    static constexpr const char* kCheckedSprite = "Images/UI/star_active";
    static constexpr const char* kUncheckSprite = "Images/UI/star_inactive";

    engine::Handle<engine::GameObject> itemNormal, itemPremium;
    engine::Handle<BPReward> boxRewardNormal, boxRewardPremium;
    engine::Handle<engine::ui::Image> imgBPLevel;
    std::string sprCheckedLevel = kCheckedSprite;
    std::string sprUncheckLevel = kUncheckSprite;
    engine::Handle<engine::ui::Text> bpLevel;

    std::shared_ptr<DBBattlePassReward> bpReward;
    int32_t reward_index = 0;
    int32_t token_next = 0;
    bool canClaimNormal = false;
    bool canClaimPremium = false;
    bool isPurchasedBP = false;
    // The next row's object (a handle of the row type cannot be held inside it).
    engine::Handle<engine::GameObject> followingBPReward;

    std::function<void(const std::shared_ptr<DBBattlePassReward>&, BPRewardType)> ClaimRewardAction;
    std::function<void(BPRewardItem*, int32_t index, int32_t tokenNext,
                       const std::shared_ptr<DBBattlePassReward>&)>
        ClickPassItem;

    static engine::GameObject* BuildTemplate();
    // A row from the template under `parent`.
    static BPRewardItem* Create(engine::GameObject* parent);

    void SetBP(const std::shared_ptr<DBBattlePassReward>& reward, int32_t index, int32_t tokenNext,
               bool isPurchaseBP);
    void UpdateUI();
    // A cell that cannot be claimed shows its reward's tooltip; one that can is claimed.
    void ClickNormal();
    void ClickPremium();
    void ClickByPass();
    void SetFollowingBPReward(BPRewardItem* following);
};
