// One step of the daily ad-rewards track: its step number, its first reward, and by the track's current
// step a claim button with its notice, a check mark over a dimmed row, or a locked row.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemReward.h"

struct DBAdRewards;

class AdRewardsItem : public engine::Component {
public:
    static constexpr float kHeight = 130.0f;

    // A new row under `parent` (its list lays it out), showing no step yet.
    static AdRewardsItem* Create(engine::GameObject* parent);

    // Keeps the row: the step number and its first reward (normalised) in the reward icon.
    void SetReward(std::shared_ptr<DBAdRewards> row);
    // The state against the track's current step c: below c the check mark and the dim panel; equal to c
    // the claim button and the notice; above c the dim panel and the unavailable button.
    void UpdateUI();
    // The claim button's tap: the claim callback with the row.
    void OnClickClaim();

    std::shared_ptr<DBAdRewards> reward;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::ui::Button> btnClaim;
    engine::Handle<engine::ui::Button> btnUnavailable;
    engine::Handle<engine::ui::Button> btnClaimed;
    engine::Handle<engine::GameObject> noti;
    engine::Handle<engine::GameObject> checkIcon;
    engine::Handle<engine::GameObject> lockPanel;
    std::function<void(const std::shared_ptr<DBAdRewards>&)> onClickClaim;
};
