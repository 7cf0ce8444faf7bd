// The sunflower's life, aim and volleys.
#include "game/battle/skills/SunFlowerController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Runs one planted sunflower from its appearance to its return to the pool. StartSpawn resets the
// life and schedules the release that sets CAN_ATTACK. From then on fixedUpdate counts the shot
// timer down and calls UpdateAttack, which checks hero, target and range and passes a fixed aim to
// StartAttack, whose coroutine fires the volley. Despawn sets dying_, so a release still pending
// cannot switch attacking back on.
void SunFlowerController::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readFloat(fields, "fire_delta_time", fire_delta_time);
    readInt(fields, "bullet_per_shot", bullet_per_shot);
    readFloat(fields, "bullet_spawn_delta_time", bullet_spawn_delta_time);
    bullet_Pref = SkillTemplates::TemplateOf(data, "bullet_Pref");
}

void SunFlowerController::awake() {
    // The pool is made for whatever shot template is set at this moment, so ApplyTemplateData has
    // to run before it.
    GamePrefabManager::CreateRecyleBin(bullet_Pref, kBulletPoolSize);
}

void SunFlowerController::StartSpawn() {
    CAN_ATTACK = false;
    dying_ = false;
    fire_count = 0;
    if (engine::SkeletonAnimation* body = skeletonAnimation.get()) {
        body->state().clearTracks();
        body->state().setAnimation(0, APPEAR_ANIMATION, false);
        body->state().addAnimation(0, IDLE_ANIMATION, false, 0.0f);
    }
    // Bound to this life: a sunflower already dying or back in its pool is never released.
    engine::callAfterFixedDelay(
        kReleaseSeconds,
        [this] {
            if (!dying_) CAN_ATTACK = true;
        },
        aliveCheck());
}

void SunFlowerController::fixedUpdate() {
    // A volley is counted when it ends, not when it starts. With the defaults one lasts 0.6 + 3 *
    // 0.15 = 1.05 s but the next may start after 1 s, so a fifth starts while the count is still
    // 3.
    if (fire_count > 3) return;
    current_fire_delta_time -= engine::Time::fixedDeltaTime();
    if (current_fire_delta_time <= 0) UpdateAttack();
}

void SunFlowerController::UpdateAttack() {
    if (!CAN_ATTACK || fire_count > 3 || current_fire_delta_time > 0) return;
    HeroController* hero = m_Hero.get();
    if (!SkillProjectile::HeroAlive(hero)) return;
    const EnemyController* target = hero->GetCurrentTarget();
    if (target == nullptr) return;
    const engine::Vec2 gap = target->transform().position().xy() - transform().position().xy();
    // Compares squares to spare the root: a gap of (3, 5) gives 34 and is in range, (4, 5) gives
    // 41 against 36 and is not.
    if (gap.x * gap.x + gap.y * gap.y > kRange * kRange) return;
    const engine::Vec2 point =
        SkillProjectile::TargetHitCentre(hero).value_or(target->transform().position().xy());
    StartAttack(point, SkillProjectile::Direction(SkillProjectile::HeroHitBoxPosition(hero), point));
    // Restarted only once a volley has begun. After a failed check the timer stays at or below
    // zero, so the next fixed step tries again.
    current_fire_delta_time = fire_delta_time;
}

void SunFlowerController::StartAttack(engine::Vec2 targetPos, engine::Vec2 direction) {
    if (engine::SkeletonAnimation* body = skeletonAnimation.get()) {
        // The attack plays on track 1, which leaves the appear and idle animations on track 0
        // running.
        body->state().clearTrack(1);
        body->state().setAnimation(1, ATTACK_ANIMATION, false);
    }
    startRoutine(IESpawnBullet(targetPos, direction));
}

engine::Task<void> SunFlowerController::IESpawnBullet(engine::Vec2 targetPos, engine::Vec2 direction) {
    InGameManager* manager = InGameManager::getInstance();
    const WaitForSeconds* delay = manager->GetWaitForSeconds(kVolleyDelay);
    co_await delay->Wait();
    const WaitForSeconds* gap = manager->GetWaitForSeconds(bullet_spawn_delta_time);
    // Aim and direction were taken before the wait, so a target that moves meanwhile does not bend
    // the volley.
    for (int32_t i = 0; i < bullet_per_shot; ++i) {
        SpawnBullet(targetPos, direction);
        co_await gap->Wait();
    }
    ++fire_count;
}

void SunFlowerController::SpawnBullet(engine::Vec2 targetPos, engine::Vec2 direction) {
    const engine::GameObject* point = fire_point.get();
    const engine::Vec2 at = (point != nullptr ? point->transform() : transform()).position().xy();
    HeroBulletController* bullet =
        SkillProjectile::Spawn(bullet_Pref, at, m_Hero.get(), static_cast<float>(m_DamRatio));
    if (bullet != nullptr) bullet->StartMove(targetPos, direction, BulletFlyType::Forward);
}

void SunFlowerController::Despawn() {
    CAN_ATTACK = false;
    dying_ = true;
    engine::SkeletonAnimation* body = skeletonAnimation.get();
    if (body != nullptr) body->state().clearTracks();
    SkillCompanion::ReleaseAfter(body, gameObject(), DIE_ANIMATION);
}
