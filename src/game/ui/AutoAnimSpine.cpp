// Skeletal animations played on enable.
#include "game/ui/AutoAnimSpine.h"

// Clears each present figure's tracks before setting the animation on track 0, so nothing started
// earlier keeps playing on another track.
void AutoAnimSpine::onEnable() {
    engine::SkeletonAnimation* figures[] = {m_SkeletonAnim.get(), m_SkeletonGraphic.get()};
    for (engine::SkeletonAnimation* figure : figures) {
        if (figure == nullptr) continue;
        figure->state().clearTracks();
        figure->state().setAnimation(0, animName, loopAnim);
    }
}
