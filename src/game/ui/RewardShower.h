// The sequence every grant runs after its rule answered: the chest reveal of the grant, then the celebration
// of the heroes it unlocked, then the home screen's notices; it answers with the reveal's OpenNextAction.
// The reveal and the celebration are single popups, so sequences asked for while one runs wait their turn.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/RewardPayloads.h"
#include "game/ui/PopupOrder.h"

class RewardShower {
public:
    RewardShower(std::shared_ptr<const BaseRewardData> data, bool disableGoToChest);

    std::shared_ptr<const BaseRewardData> data;
    // Kept for callers; the sequence does not use them.
    std::function<void(OpenNextAction)> FinishAction;
    OpenNextAction openNextAction = OpenNextAction::None;
    std::function<void()> ClickReplayAction;
    bool disableGoToChest = true;
    bool disableChest = false;  // skips the chest reveal
    std::string animChest;      // the chest animation the reveal plays

    // The sequence; without data it answers None at once. It works on copies of the shower's settings, so
    // the shower need not outlive it. An exception inside it faults the returned task.
    engine::Task<OpenNextAction> ShowReward(bool showAllItem, std::function<void()> onClose) const;

    // A new chest-reveal record holding the grant's rewards.
    static std::shared_ptr<ChestResultData> GetChestResultData(const BaseRewardData& data);

    // The chest reveal's title and canvas order.
    static constexpr const char* kRevealTitle = "result";
    static constexpr int32_t kRevealOrder = 1000;
};
