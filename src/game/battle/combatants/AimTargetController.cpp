// The two aim markers.
#include "game/battle/combatants/AimTargetController.h"

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

constexpr const char* kAnimAppear = "AnimAppear";
constexpr const char* kHide = "Hide";
constexpr const char* kOnHideFinish = "OnHideFinish";

void setScale(engine::Transform& transform, float scale) {
    transform.setLocalScale({scale, scale, scale});
}

}  // namespace

void HawkeyeAimTarget::awake() {
    m_Target = {};
    // Hidden means scale zero with the object still active, so update and the delayed calls keep
    // running.
    setScale(transform(), 0.0f);
}

void HawkeyeAimTarget::CancelAll() {
    cancelDelayed(kAnimAppear);
    cancelDelayed(kHide);
    cancelDelayed(kOnHideFinish);
}

void HawkeyeAimTarget::SetTarget(engine::GameObject* target, float delayShow) {
    // Setting the same target again must not restart the appearance. Null is let through, so it
    // starts the hiding each time.
    if (target != nullptr && m_Target.get() == target) return;
    m_Target = target;
    // Drops the steps queued for the previous target; a pending OnHideFinish would otherwise send
    // the marker to the pool while it serves the new one.
    CancelAll();
    if (target != nullptr)
        callDelayed(
            delayShow, engine::TimeKind::Game, [this] { AnimAppear(); }, kAnimAppear);
    else
        Hide();
}

void HawkeyeAimTarget::Show() {
    setScale(transform(), 1.0f);
}

void HawkeyeAimTarget::AnimAppear() {
    cancelDelayed(kAnimAppear);
    // Hide clears the target without cancelling this call, so an appearance that is still waiting
    // ends here.
    if (!m_Target) return;
    Show();
    // Places the marker at once instead of waiting for the next update.
    UpdatePostion();
    if (engine::SkeletonAnimation* anim = m_Anim.get()) {
        // Removes the "end" animation that Hide may have left on track 1, which would keep playing
        // over the appearance. "idle" is then queued to loop after "appear".
        anim->state().clearTracks();
        if (MyUtils::CheckExistAnim(anim, "appear")) anim->state().setAnimation(0, "appear", false);
        if (MyUtils::CheckExistAnim(anim, "idle")) anim->state().addAnimation(0, "idle", true, 0);
    }
}

void HawkeyeAimTarget::Hide() {
    cancelDelayed(kHide);
    // With no target the marker stops following and plays its end on the spot for half a second
    // before OnHideFinish collapses it.
    m_Target = {};
    if (engine::SkeletonAnimation* anim = m_Anim.get())
        if (MyUtils::CheckExistAnim(anim, "end")) anim->state().setAnimation(1, "end", false);
    callDelayed(
        kHideSeconds, engine::TimeKind::Game, [this] { OnHideFinish(); }, kOnHideFinish);
}

void HawkeyeAimTarget::OnHideFinish() {
    cancelDelayed(kOnHideFinish);
    setScale(transform(), 0.0f);
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
}

// Call it after SetTarget, because a change of target cancels the timer. Setting the same target
// again leaves it running.
void HawkeyeAimTarget::AutoHide(float timeDelay) {
    callDelayed(
        timeDelay, engine::TimeKind::Game, [this] { Hide(); }, kHide);
}

void HawkeyeAimTarget::UpdatePostion() {
    if (const engine::GameObject* target = m_Target.get())
        transform().setPosition(target->transform().position());
}

// A new target just moves the marker; making it visible is left to Show.
void AimTargetController::SetTarget(engine::GameObject* target) {
    if (target != nullptr && m_Target.get() == target) return;
    m_Target = target;
    if (target == nullptr)
        Hide();
    else
        UpdatePostion();
}

void AimTargetController::Show() {
    setScale(transform(), 1.0f);
}

void AimTargetController::Hide() {
    setScale(transform(), 0.0f);
}

void AimTargetController::UpdatePostion() {
    if (const engine::GameObject* target = m_Target.get())
        transform().setPosition(target->transform().position());
}
