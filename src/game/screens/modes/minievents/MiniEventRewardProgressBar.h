// A mini-event's reward track, embedded by the event's screens: a bar filled by the event points with a
// chest at each "Progress" row's goal, the last row's goal at the bar's end. A claimable chest claims on
// tap and shows what it gave.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/database/RecordList.h"
#include "game/database/records/MiniEventTables.h"

class MiniEventRewardChest;

class MiniEventRewardProgressBar : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MiniEvent/MiniEventRewardProgressBar";
    // The height of the chests' centres over the bar's middle.
    static constexpr float kChestY = 46.0f;
    static engine::GameObject* BuildTemplate();

    RecordList<DBMiniEventReward> _dbMiniEventRewards;
    MiniEventType type = MiniEventType::Monopoly;
    engine::Handle<engine::ui::RectTransform> rewardHolder;
    engine::Handle<engine::ui::RectTransform> fillerRecTransform;
    engine::Handle<engine::ui::Image> rewardProgressBar;
    std::vector<engine::Handle<MiniEventRewardChest>> _listRewardChest;

    // Rebuilds the chests from the rows' "Progress" entries (letter case ignored), in the given order.
    void SetupProgressBar(const RecordList<DBMiniEventReward>& rows);
    // Destroys every child of the holder at once, last first.
    void ClearRewardItems();
    // Every chest's state, then the fill: points over the last chest's goal (full for a goal of 0 or less).
    void UpdateUI();
    // Claims the chest of that index when it is among the rows, reached and unclaimed: the grant is stored
    // before the reward display starts.
    void OnClickClaimChestReward(int32_t index);
    // "mini_event_progress_claim_chest" with the event's name code and the chest id.
    void LogTrackingClaimChest(int32_t index) const;
    // The anchored x of a chest: the bar width over the last goal times the goal; 0 when the last goal is 0
    // or less.
    static float ChestX(float width, int32_t goal, int32_t lastGoal);

private:
    void logEventClaim(const DBMiniEventReward& row) const;
};
