// Self-starting skeletal animations.
#include "game/ui/AutoLoopAnim.h"

// Hands each present figure to the same routine, which reads the flags in order: playBoth wins
// over onlyPlayStart, which wins over onlyPlayIdle, and with all three false the figure is left as
// it was.
void AutoLoopAnim::PlayAnim() {
    if (engine::SkeletonAnimation* world = skeletonAnimation.get()) play(*world);
    if (engine::SkeletonGraphic* ui = skeletonGraphic.get()) play(*ui);
}

void AutoLoopAnim::play(engine::SkeletonAnimation& figure) const {
    engine::AnimationState& state = figure.state();
    if (playBoth) {
        state.setAnimation(0, anim_start, false);
        // Queued on the same track, so the loop follows the start animation instead of replacing
        // it.
        state.addAnimation(0, anim_loop, true, 0.0f);
    } else if (onlyPlayStart) {
        state.setAnimation(0, anim_start, false);
    } else if (onlyPlayIdle) {
        state.setAnimation(0, anim_loop, true);
    }
}
