// Explosion booms, their area checks, their end and their return to the pool.
#include "game/battle/combatants/AOEDamFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/ShootableObjectController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/PhysicsManager.h"

namespace {

// Each timed step is scheduled and cancelled under one of these names. Both explosion classes use
// them, so a name identifies a step only together with the scope set in fixedCall.
constexpr const char* kCheck = "CheckDamAOE";
constexpr const char* kEnd = "EndMove";
constexpr const char* kDisappear = "DoDisappear";

// The booms' timed steps decide hits and pool returns: they run on the fixed steps.
engine::DelayedCallOptions fixedCall(const engine::Component& owner, const char* name) {
    // The scope is the owner itself, so cancelling "EndMove" for one explosion leaves the same
    // step of its neighbours running. The alive check ties the call to the owner's life.
    return engine::DelayedCallOptions().ownedBy(owner.aliveCheck()).named(name).inScope(&owner);
}

void cancelFixed(const engine::Component& owner, const char* name) {
    engine::cancelFixedCallsByName(name, &owner);
}

void killTweens(engine::Component& owner) {
    // A tween may be registered under the game object or under the component, so both targets are
    // cleared.
    engine::DOKill(owner.gameObject());
    engine::TweenManager::current().killByTarget(&owner);
}

void returnToPool(engine::GameObject& object) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // With no pools, or when the pool refuses the object, it is switched off instead, so a
    // finished explosion does not stay active.
    if (pools == nullptr || !pools->despawn(&object)) object.setActive(false);
}

}  // namespace

void AOEDamFX::awake() {
    UpdateRenderOrder();
    // Remembers which animation DoBoom has to replay at each use: the one on track 0, or the
    // configured starting one while that track is empty.
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) {
        if (engine::TrackEntry current = figure->state().getCurrent(0))
            m_CurAnimName = current.animationName();
        else
            m_CurAnimName = figure->startingAnimation();
    }
}

void AOEDamFX::onEnable() {
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->setEnabled(true);
}

void AOEDamFX::onDisable() {
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->setEnabled(false);
}

void AOEDamFX::UpdateRenderOrder() {
    if (engine::SpriteRenderer* mesh = m_MeshRender.get()) mesh->setSortingOrder(151);
}

void AOEDamFX::CancelTimedCalls() {
    for (const char* name : {kCheck, kEnd, kDisappear})
        cancelFixed(*this, name);
}

// Undoes what EndMove left behind: the figure and particle objects are switched on again and old
// tweens stop. The new damage instance id is drawn once per boom, so all enemy hits of one boom
// share it.
void AOEDamFX::ResetData() {
    IS_ACTIVE = false;
    killTweens(*this);
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->gameObject().setActive(true);
    if (engine::ParticleSystem* particles = m_ParticleFX.get()) {
        particles->gameObject().setActive(true);
        particles->stop();
    }
    if (InGameManager* manager = InGameManager::getInstance()) m_DamInstanceID = manager->GenDamInstanceID();
    // This also drops a pending DoDisappear. An explosion accepts a new boom during the second
    // after EndMove, and the old call would otherwise send it to the pool in the middle of that
    // boom.
    CancelTimedCalls();
}

void AOEDamFX::DoBoom(float dam, engine::Vec2 pos, DamEffect damEffect) {
    if (IS_ACTIVE) return;
    // The reset must come before the flag and the scheduling below, because it clears IS_ACTIVE
    // and cancels all three timed calls.
    ResetData();
    m_DamEffect = damEffect;
    m_Dmg = dam;
    IS_ACTIVE = true;
    transform().setPosition({pos.x, pos.y, 0.0f});
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get(); figure != nullptr && !m_CurAnimName.empty())
        if (engine::TrackEntry entry = figure->state().setAnimation(0, m_CurAnimName, false))
            entry.setMixDuration(0);
    if (engine::ParticleSystem* particles = m_ParticleFX.get()) particles->play();
    // With the default life of 3 s the damage falls at 0.15 s, EndMove runs at 3 s and the return
    // to the pool at 4 s. A life shorter than 0.15 s deals no damage, since EndMove cancels the
    // check.
    engine::callAfterFixedDelay(
        kCheckDelay, [this] { CheckDamAOE(); }, fixedCall(*this, kCheck));
    engine::callAfterFixedDelay(
        m_TimeLife, [this] { EndMove(); }, fixedCall(*this, kEnd));
    if (REQUIRE_SHAKE_CAM) InGameManager::ShakeCam(0.35f, 8, 9, false);
}

// Runs once per boom and makes two passes, enemies first and breakable objects second. Both
// queries fill the same collider buffer, so the first pass must be finished before the second
// query.
void AOEDamFX::CheckDamAOE() {
    if (REQUIRE_SHAKE_CAM) InGameManager::ShakeCamSmall();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    const PhysicsManager* layers = PhysicsManager::getInstance();
    if (physics == nullptr || layers == nullptr) return;
    const engine::Vec2 centre = transform().position().xy();
    int32_t found = physics->overlapCircle(centre, m_AOERange, checkAOEColliders,
                                           engine::QueryFilter{layers->m_LayerEnemy, true});
    for (int32_t i = 0; i < found; ++i) {
        engine::Collider2D* collider = checkAOEColliders[static_cast<size_t>(i)];
        // Only trigger colliders tagged as enemy count; an enemy's other colliders on that layer
        // are passed over.
        if (collider == nullptr || !collider->isTrigger() || collider->gameObject().tag() != GameTag::ENEMY)
            continue;
        auto* enemy = collider->gameObject().getComponentInParent<EnemyController>();
        if (enemy == nullptr) continue;
        const engine::GameObject* hitBox = enemy->m_HitBox.get();
        const engine::Vec2 at =
            hitBox != nullptr ? hitBox->transform().position().xy() : enemy->transform().position().xy();
        DamModel dm;
        dm.m_Dam = m_Dmg;
        dm.m_DamType = DamType::Bullet;
        dm.m_InstanceID = m_DamInstanceID;
        // The direction runs from the centre to the hit box and keeps its length: an enemy 3 units
        // to the right gives (3, 0), not (1, 0).
        dm.m_ImpactDirect = at - centre;
        enemy->DoHitted(dm);
    }
    // Breakable objects need the tag but not a trigger collider, and they receive the plain damage
    // number without instance id or direction.
    found = physics->overlapCircle(centre, m_AOERange, checkAOEColliders,
                                   engine::QueryFilter{layers->m_LayerShootableObject, true});
    for (int32_t i = 0; i < found; ++i) {
        engine::Collider2D* collider = checkAOEColliders[static_cast<size_t>(i)];
        if (collider == nullptr || collider->gameObject().tag() != GameTag::SHOOTABLE_OBJ) continue;
        if (auto* target = collider->gameObject().getComponentInParent<ShootableObjectController>())
            target->DoHitted(m_Dmg);
    }
}

void AOEDamFX::EndMove() {
    IS_ACTIVE = false;
    killTweens(*this);
    stopAllRoutines();
    // Must precede the scheduling of DoDisappear below, as it cancels that name too. A repeated
    // EndMove therefore restarts the one-second wait instead of queuing a second return.
    CancelTimedCalls();
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
        figure != nullptr && &figure->gameObject() != &gameObject())
        figure->gameObject().setActive(false);
    if (engine::ParticleSystem* particles = m_ParticleFX.get()) {
        particles->stop();
        if (&particles->gameObject() != &gameObject()) particles->gameObject().setActive(false);
    }
    engine::callAfterFixedDelay(
        kDisappearDelay, [this] { DoDisappear(); }, fixedCall(*this, kDisappear));
}

// Ends the explosion early but not at once: the visuals stop now, a check still pending is
// dropped, and the object goes back after the usual delay.
void AOEDamFX::ForceDestroy() {
    cancelFixed(*this, kEnd);
    EndMove();
}

void AOEDamFX::DoDisappear() {
    CancelTimedCalls();
    returnToPool(gameObject());
}

// ---- against the hero -------------------------------------------------------------------------------------

void AOEEnemyDamFX::DoBoom(float dam, engine::Vec2 pos) {
    // Tested here as well as in the other overload, so that a refused boom does not move the live
    // explosion.
    if (IS_ACTIVE) return;
    transform().setPosition({pos.x, pos.y, 0.0f});
    DoBoom(dam);
}

void AOEEnemyDamFX::DoBoom(float dam) {
    if (IS_ACTIVE) return;
    IS_ACTIVE = true;
    m_Dmg = dam;
    if (engine::ParticleSystem* particles = m_ParticleFX.get()) {
        particles->gameObject().setActive(true);
        particles->play();
    }
    engine::callAfterFixedDelay(
        AOEDamFX::kCheckDelay, [this] { CheckDamAOE(); }, fixedCall(*this, kCheck));
    engine::callAfterFixedDelay(
        m_TimeLife, [this] { EndMove(); }, fixedCall(*this, kEnd));
}

void AOEEnemyDamFX::CheckDamAOE() {
    if (REQUIRE_SHAKE_CAM) InGameManager::ShakeCamSmall();
    InGameManager* manager = InGameManager::getInstance();
    HeroController* hero = manager != nullptr ? manager->m_Hero.get() : nullptr;
    // Also covers a missing manager, so the manager can be used freely below.
    if (hero == nullptr) return;
    const HeroHitboxController* hitBox = hero->m_HitBox.get();
    const engine::Vec2 at =
        hitBox != nullptr ? hitBox->transform().position().xy() : hero->transform().position().xy();
    const engine::Vec2 d = at - transform().position().xy();
    // Compares squares, which needs no root, and the edge counts as inside. With range 4, a hero
    // at offset (3, 2) gives 13 against 16 and is hit; (3, 3) gives 18 and is not.
    if (d.x * d.x + d.y * d.y > m_AOERange * m_AOERange) return;
    DamModel dm;
    dm.m_Dam = m_Dmg;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = manager->GenDamInstanceID();
    dm.m_ImpactDirect = d;
    hero->DoHitted(dm, nullptr);
}

void AOEEnemyDamFX::EndMove() {
    IS_ACTIVE = false;
    // A personal explosion just clears its flag and stops its particles, ready for its owner's
    // next DoBoom. A pooled one must also drop its tweens and timed calls, so that none of them
    // fires after the object has been handed back.
    if (!m_Personal) {
        killTweens(*this);
        stopAllRoutines();
        cancelFixed(*this, kCheck);
        cancelFixed(*this, kEnd);
    }
    if (engine::ParticleSystem* particles = m_ParticleFX.get()) {
        particles->stop();
        if (&particles->gameObject() != &gameObject()) particles->gameObject().setActive(false);
    }
    if (!m_Personal) returnToPool(gameObject());
}
