/*
 * Publishes the live challenge panel through a static handle, which the instance reset clears, and
 * sets its wave back to 0 when a run starts.
 */
#include "game/modes/dungeons/PanelCoverChallengeBalrog.h"

#include "engine/core/ResetRegistry.h"

namespace {

const engine::ResetEntry instanceReset("PanelCoverChallengeBalrog instance", engine::ResetStage::Instances,
                                       [] { PanelCoverChallengeBalrog::instance.reset(); });

}  // namespace

void PanelCoverChallengeBalrog::awake() {
    instance = this;
}

void PanelCoverChallengeBalrog::OnStartBattle() {
    OnStartWave(0);
}

void PanelCoverChallengeBalrog::OnStartWave(int32_t wave) {
    cur_wave = wave;
}
