// One chest of a mini-event's reward track: its goal, its first reward item or a closed chest, and its
// state (locked, claimable with a glow and a notice, claimed and greyed).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/OfferData.h"
#include "game/ui/ItemReward.h"

class MiniEventRewardChest : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MiniEvent/MiniEventRewardChest";
    static constexpr const char* kClosedChestSprite = "Images/UI/chest_common";
    static engine::GameObject* BuildTemplate();

    MiniEventType chestType = MiniEventType::Monopoly;
    engine::Handle<engine::ui::Text> txtGoalPoint;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::ui::Image> imgChest;  // the closed chest shown instead of the item
    engine::Handle<engine::GameObject> splitBar;
    engine::Handle<engine::GameObject> glowAnim;
    int32_t chestID = 0;
    int32_t goalPoint = 0;
    bool isShowItem = false;
    bool isCompleted = false;
    bool isClaimed = false;
    // The claim request with the chest's id; set by the bar.
    std::function<void(int32_t)> ONClick;
    std::shared_ptr<OfferData> _rewardChestOfferData;

    // Takes the row's rewards, id, goal and display kind, then refreshes.
    void SetChest(MiniEventType type, const DBMiniEventReward& row);
    // State from the event points and the claimed flag.
    void UpdateUI();
    // Locked or claimed: the tooltip. Claimable: the claim request, then a refresh.
    void OnClickClaim();
    // The item's info beside the chest when it shows its item; otherwise the list of its rewards.
    void ShowToolTip();
    void SetActiveSplit(bool isActive);

protected:
    void awake() override;
};
