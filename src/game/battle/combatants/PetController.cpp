// Pet record, activation, hero events, attack cooldown, animations and the pet's shot.
#include "game/battle/combatants/PetController.h"

#include <cmath>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/PetBulletController.h"
#include "game/resources/GamePrefabManager.h"

// Drives a pet that shoots at its hero's current target. Setup warms the pools, hooks the figure's
// animation events and subscribes to the hero's notifications, which switch between run and idle
// or stop the attacks. On fixed steps the cooldown runs down; once it is spent and the hero has a
// target, an attack animation starts, and its event, or the attack call itself when the figure
// lacks that event, spawns the bullet. SetModel has to supply a record with a usable attack speed
// before any of this fires.
void PetController::awake() {
    LoadPrefab();
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) {
        figure->setSortingLayer(EnemyController::kSortingLayerEntity);
        figure->setSortingOrder(kSortingOrder);
        // Looked up once, since it decides for each attack whether the shot waits for the
        // animation.
        hasAtkEvent_ = figure->skeletonData().hasEvent(atkEventName);
        // The shot leaves on the attack event: on a fixed step, as the fight's other hits.
        figure->setAdvanceOnFixedStep(true);
        const engine::Handle<PetController> self(this);
        figure->state().onEvent([self](engine::TrackEntry entry, const engine::AnimationEvent& event) {
            if (PetController* pet = self.get()) pet->HandleEvent(entry, event);
        });
    }
    // Only this pet's own hero moves or dies for it.
    const auto fromHero = [this](void (PetController::*action)()) {
        return [this, action](const engine::Notification& n) {
            // The null check matters when the pet has no hero: a notification without a sender
            // would otherwise match the empty handle.
            if (n.sender != nullptr && n.sender == m_Hero.get()) (this->*action)();
        };
    };
    engine::NotificationCenter& center = engine::notifications();
    onHeroDie_ = center.AddObserver("OnHeroDie", fromHero(&PetController::OnHeroDie));
    onHeroStartMove_ = center.AddObserver("OnHeroStartMove", fromHero(&PetController::OnHeroStartMove));
    onHeroStopMove_ = center.AddObserver("OnHeroStopMove", fromHero(&PetController::OnHeroStopMove));
}

void PetController::LoadPrefab() {
    if (m_Bullet_Pref) GamePrefabManager::CreateRecyleBin(m_Bullet_Pref, kBulletPoolSize);
    if (m_MeleeAtkFX) GamePrefabManager::CreateRecyleBin(m_MeleeAtkFX, kMeleeFXPoolSize);
}

// An attack speed of 2 gives 0.5 s between attacks. Zero, negative, infinite and NaN speeds all
// fail the check, so the division never sees them, and UpdateAttack stays idle.
void PetController::SetModel(std::shared_ptr<PetModel> model) {
    m_PetModel = std::move(model);
    const float aspd = m_PetModel ? m_PetModel->m_ASPD : 0.0f;
    hasAttack_ = aspd > 0 && std::isfinite(aspd);
    m_AtkCooldown = hasAttack_ ? 1.0f / aspd : 0.0f;
}

void PetController::Activate() {
    IS_ACTIVE = true;
    IS_ALIVE = true;
    gameObject().setActive(true);
}

// The pet stays visible and IS_ALIVE is untouched; clearing IS_ACTIVE is what stops UpdateAttack
// until Activate is called.
void PetController::Deactivate() {
    IS_ACTIVE = false;
}

void PetController::OnHeroDie() {
    Deactivate();
}

void PetController::fixedUpdate() {
    const HeroController* hero = m_Hero.get();
    if (hero == nullptr || !hero->IS_ALIVE) return;
    // The cooldown also runs down without a target and may go below zero, so a pet that has waited
    // long enough attacks on the first step its hero has one. While the hero is dead it stands
    // still.
    m_CurrentAtkCooldown -= engine::Time::fixedDeltaTime();
    UpdateAttack();
}

void PetController::UpdateAttack() {
    const HeroController* hero = m_Hero.get();
    if (!IS_ACTIVE || !hasAttack_ || m_CurrentAtkCooldown > 0 || hero == nullptr ||
        hero->GetCurrentTarget() == nullptr)
        return;
    DoAttack();
    // The cooldown is set, not added to, so overshoot is not carried over: 0.5 s on steps of 0.2 s
    // goes 0.3, 0.1, -0.1 and attacks after 0.6 s.
    m_CurrentAtkCooldown = m_AtkCooldown;
}

void PetController::DoAttack() {
    SetAnimAttack();
    // A figure with the event shoots later, from HandleEvent; shooting here as well would give two
    // bullets per attack.
    if (!hasAtkEvent_) SpawnBullet();
}

void PetController::HandleEvent(engine::TrackEntry, const engine::AnimationEvent& event) {
    if (event.name == atkEventName) SpawnBullet();
}

// The attack plays on track 1, over the run or idle on track 0, and the empty animation queued
// after it frees the track again. An exception from the animation calls is logged and goes no
// further, so the fight's step continues.
void PetController::SetAnimAttack() {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    try {
        engine::AnimationState& state = figure->state();
        state.clearTrack(1);
        engine::TrackEntry entry = state.setAnimation(1, "atk", false);
        if (entry) entry.setMixDuration(0.1f);
        state.addEmptyAnimation(1, 0, 0);
    } catch (const std::exception& e) {
        engine::log::error("PetController: the attack animation failed: {}", e.what());
    }
}

void PetController::SetAnimMove(bool is_move) {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    engine::AnimationState& state = figure->state();
    state.clearTrack(0);
    if (is_move) {
        // Starting to run cuts off an attack in progress; if its event has not been raised yet,
        // that attack fires no bullet.
        state.clearTrack(1);
        if (engine::TrackEntry entry = state.setAnimation(0, "run", true)) entry.setMixDuration(0.4f);
    } else {
        // Returns the figure to its setup pose, so nothing the run left behind shows in the idle.
        figure->skeleton().setToSetupPose();
        if (engine::TrackEntry entry = state.setAnimation(0, "idle", true)) entry.setMixDuration(0.1f);
    }
}

// The target is read again here because the animation event comes after the attack began, and the
// hero's target may have changed or gone by then. In that case the shot goes to the new target, or
// is dropped.
void PetController::SpawnBullet() {
    HeroController* hero = m_Hero.get();
    EnemyController* target = hero != nullptr ? hero->GetCurrentTarget() : nullptr;
    if (target == nullptr) return;
    const engine::BoxCollider2D* hitbox = target->m_HitboxCollider.get();
    // The hit box centre is preferred because the enemy's own position need not lie in the middle
    // of its body.
    const engine::Vec2 aim =
        hitbox != nullptr ? hitbox->bounds().center : target->transform().position().xy();
    const engine::Vec2 d = aim - transform().position().xy();
    const float length = std::hypot(d.x, d.y);
    const engine::Vec2 direction = length > 0 ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !m_Bullet_Pref) return;
    const engine::GameObject* firePoint = m_FirePoint.get();
    const engine::Vec3 start =
        firePoint != nullptr ? firePoint->transform().position() : transform().position();
    engine::GameObject* object = pools->spawn(*m_Bullet_Pref, start);
    if (object == nullptr) return;
    auto* bullet = object->getComponent<PetBulletController>();
    if (bullet == nullptr) return;
    // A reused bullet may still carry a scale from earlier use.
    object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    bullet->m_Pet = this;
    bullet->m_Hero = hero;
    bullet->m_DmgRatio = 1;
    bullet->m_Speed = kBulletSpeed;
    // One unit beyond the measured distance lets the bullet reach past the aim point: a target 5
    // units away gives a range of 6.
    bullet->m_Range = length + 1;
    // Comes last, so the flight starts with the pet, hero, ratio, speed and range of this shot,
    // not those of the bullet's previous use.
    bullet->StartMove(aim, direction, BulletFlyType::Forward);
}
