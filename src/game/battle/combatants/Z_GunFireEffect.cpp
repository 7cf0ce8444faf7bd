// Muzzle flash, blood splash facing and enemy hat.
#include "game/battle/combatants/Z_GunFireEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "game/core/MyUtilsMotion.h"
#include "game/ui/MyUtilsObjects.h"

// Runs the short life of a pooled effect. Waking clears the figure and sets its drawing order;
// StartEffect then plays, turns and sizes it. A one-shot goes back to the pool after kLifeSeconds
// of game time, while a looping one stays until ForceDestroy is called.
void Z_GunFireEffect::OnCreated() {
    if (engine::SkeletonAnimation* anim = m_SkeletonAnim.get()) anim->state().clearTracks();
    UpdateRenderOrder();
}

void Z_GunFireEffect::UpdateRenderOrder() {
    if (engine::SkeletonAnimation* renderer = m_MeshRender.get()) renderer->setSortingOrder(kSortingOrder);
}

void Z_GunFireEffect::StartEffect(engine::Vec3 direct, bool isLoop) {
    if (engine::SkeletonAnimation* anim = m_SkeletonAnim.get()) {
        // Cleared before the lookup, so a reused figure that has no "idle" does not go on playing
        // an earlier track.
        anim->state().clearTracks();
        if (MyUtils::CheckExistAnim(anim, "idle")) anim->state().setAnimation(0, "idle", isLoop);
    }
    transform().setLocalRotationZ(MyUtils::LookToTarget2D(direct, 1.0f));
    if (!isLoop) startRoutine(IDestroyLater());
    // A look only: the size comes from the cosmetic stream.
    const float scale = engine::random().cosmetic().Range(0.9f, 1.1f);
    // One value for all three axes keeps the proportions.
    transform().setLocalScale({scale, scale, scale});
}

engine::Task<void> Z_GunFireEffect::IDestroyLater() {
    const double wait = kLifeSeconds;
    co_await engine::delay(wait, engine::TimeKind::Game);
    ForceDestroy();
}

void Z_GunFireEffect::ForceDestroy() {
    if (engine::SkeletonAnimation* anim = m_SkeletonAnim.get()) anim->state().clearTracks();
    // With no current pools the object stays where it is, with its tracks cleared.
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
}

void ZombieBloodHit::SetDirect(MoveDirect direct) {
    m_Direct = direct;
    // The enum's number is used directly as the x scale, so renumbering MoveDirect would change
    // how the splash looks.
    transform().setLocalScale({static_cast<float>(direct), 1.0f, 1.0f});
}

void ZombieHat::Follow() {
    engine::Transform* parent = transform().parent();
    // The search starts at the parent, so the hat's own skeleton is not mistaken for the figure.
    const engine::SkeletonAnimation* figure =
        parent != nullptr ? parent->gameObject().getComponentInParent<engine::SkeletonAnimation>() : nullptr;
    if (figure == nullptr) {
        engine::destroy(&gameObject());
        return;
    }
    if (engine::SkeletonAnimation* hat = m_hat_anim.get()) hat->setSortingOrder(figure->sortingOrder());
}
