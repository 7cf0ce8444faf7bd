// The revive shield, the hero effect handler and the hero trail.
#include "game/battle/combatants/HeroReviveFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/ui/MyUtilsObjects.h"

// Runs the skeleton animations of the revive shield and the hero trail, and switches the shield's
// picture and label. Play and PlayOnce clear the tracks before they check that the clip exists, so
// asking for a missing clip stops the old one and starts nothing. A label linked beforehand is
// kept; otherwise awake searches the children and leaves the handle empty if a level is missing.
void HeroReviveFX::awake() {
    if (m_TxtRevive) return;
    engine::Transform& self = transform();
    if (self.childCount() == 0) return;
    engine::Transform* first = self.child(0);
    if (first == nullptr || first->childCount() == 0) return;
    if (engine::Transform* label = first->child(0))
        m_TxtRevive = label->gameObject().getComponent<engine::ui::Text>();
}

void HeroReviveFX::ShowReviveFX(bool autoRevive, bool showLabel) {
    gameObject().setActive(true);
    if (engine::ui::Image* image = m_ImgAutoRevive.get()) image->gameObject().setActive(autoRevive);
    // Picture and label are both optional; without them only the object itself is shown.
    if (engine::ui::Text* label = m_TxtRevive.get()) label->gameObject().setActive(showLabel);
}

void HeroReviveFX::HideReviveFX() {
    gameObject().setActive(false);
}

void HeroReviveFX::Play(const char* animation, bool loop) {
    engine::SkeletonAnimation* shield = m_AnimImmortalShield.get();
    if (shield == nullptr) return;
    shield->state().clearTracks();
    if (MyUtils::CheckExistAnim(shield, animation)) shield->state().setAnimation(0, animation, loop);
}

void HeroReviveFX::AnimShield_Start() {
    Play("start", false);
    // Queued behind the clip that Play has just set, so "start" runs once and "loop" follows until
    // the tracks are cleared. It has to come after Play, whose clearTracks would drop the queued
    // clip.
    if (engine::SkeletonAnimation* shield = m_AnimImmortalShield.get())
        if (MyUtils::CheckExistAnim(shield, "loop")) shield->state().addAnimation(0, "loop", true, 0);
}

void HeroReviveFX::AnimShield_Warning() {
    Play("warning", true);
}

void HeroReviveFX::AnimShield_End() {
    Play("end", false);
}

void HeroEffectHandler::awake() {
    // A missing source only brings a warning; the component stays in place.
    if (!eventSource) engine::log::warn("HeroEffectHandler on {}: no event source", gameObject().name());
}

void FXHeroTrail::PlayOnce(const char* animation) {
    engine::SkeletonAnimation* trail = m_SkeletonAnim.get();
    if (trail == nullptr) return;
    trail->state().clearTracks();
    if (MyUtils::CheckExistAnim(trail, animation)) trail->state().setAnimation(0, animation, false);
}

void FXHeroTrail::PlayJumpFX() {
    PlayOnce("jump");
}

void FXHeroTrail::PlayLandingFX() {
    PlayOnce("fall");
}
