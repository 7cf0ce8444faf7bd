// The Fallen Warrior's boost strip on the dungeon cover: six slots that fill in order with the boosts drawn
// at the ends of the waves of a run. The boosts are shown only; no hero stat takes them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/modes/dungeons/FallenWarriorUtils.h"

// One slot of the strip.
class FallenWarriorBoostItem : public engine::Component {
public:
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopTime = 0.5f;

    std::optional<FallenWarriorBoostModel> boostModel;
    engine::Handle<engine::ui::Image> imgBg;
    engine::Handle<engine::ui::Image> iconBoost;
    // The part shown while the slot holds a boost.
    engine::Handle<engine::GameObject> boostDisplay;
    bool IS_ACTIVE = false;

    // Holds `boost`: its stat's icon, shown, popping from 1.5 times its size to its size.
    void SetBoost(const FallenWarriorBoostModel& boost);
    void ShowBoost(bool show);
};

class PanelFallenWarriorBoost : public engine::Component {
public:
    static constexpr int32_t kSlotCount = 6;

    // The strip of the live cover (set when the strip wakes); none without one.
    static engine::Handle<PanelFallenWarriorBoost> instance;

    // Builds the strip with its slots on `parent` (a row of the cover).
    static PanelFallenWarriorBoost* Create(engine::GameObject* parent);

    std::vector<engine::Handle<FallenWarriorBoostItem>> listBoostItem;
    // Boosts shown on the strip; 0 once it is cleared.
    int32_t current_boost_count = 0;

    // A run of the mode starts: the strip is cleared.
    virtual void OnStartBattle();
    void ClearBoost();
    // Shows `boost` in slot `index` (the wave's index, from 0); nothing past the last slot or without one.
    void AddBoost(const std::optional<FallenWarriorBoostModel>& boost, int32_t index);
    // Boosts are shown only: nothing on the hero changes.
    void ApplyBoost();

protected:
    void awake() override;
};

inline engine::Handle<PanelFallenWarriorBoost> PanelFallenWarriorBoost::instance;
