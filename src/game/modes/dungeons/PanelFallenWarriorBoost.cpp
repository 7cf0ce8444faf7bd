/*
 * Publishes the live boost strip through a static handle, which the instance reset clears, and
 * zeroes its boost count when a run starts.
 */
#include "game/modes/dungeons/PanelFallenWarriorBoost.h"

#include "engine/core/ResetRegistry.h"

namespace {

const engine::ResetEntry instanceReset("PanelFallenWarriorBoost instance", engine::ResetStage::Instances,
                                       [] { PanelFallenWarriorBoost::instance.reset(); });

}  // namespace

void PanelFallenWarriorBoost::awake() {
    instance = this;
}

void PanelFallenWarriorBoost::OnStartBattle() {
    ClearBoost();
}

void PanelFallenWarriorBoost::ClearBoost() {
    current_boost_count = 0;
}
