// The control button's tutorial hint.
#include "game/battle/combatants/HeroControlBtn.h"

#include "engine/core/GameObject.h"

// Keeps a button's tutorial hint hidden until asked for. The starting animation's name is saved at
// creation, and showing the hint clears its tracks and loops that animation on track 0 with the
// focus pulse on track 1. Hiding also ends the button effect, even without a hint.
void HeroControlBtn::awake() {
    engine::SkeletonAnimation* hint = m_BtnTut.get();
    if (hint == nullptr) return;
    m_AnimTutName = hint->startingAnimation();
    hint->gameObject().setActive(false);
}

void HeroControlBtn::ShowTut() {
    engine::SkeletonAnimation* hint = m_BtnTut.get();
    if (hint == nullptr) return;
    hint->gameObject().setActive(true);
    hint->state().clearTracks();
    hint->state().setAnimation(0, m_AnimTutName, true);
    hint->state().setAnimation(1, kFocusAnim, true);
}

void HeroControlBtn::HideTut() {
    if (ButtonFXController* fx = m_BtnFX.get()) fx->DoAnimEnd();
    engine::SkeletonAnimation* hint = m_BtnTut.get();
    if (hint == nullptr) return;
    hint->state().clearTracks();
    hint->gameObject().setActive(false);
}
