// The mega bullet's flight and hits.
#include "game/battle/combatants/MegaBulletController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/ShootableObjectController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/MyUtilsMotion.h"

namespace {
// Flies a piercing bullet along a straight tween and deals its damage on trigger contacts. The
// StartMove overloads differ in how the aim is given; they reset the state of the previous flight
// first and then share Move, which turns the aim into a direction and a fixed end point. Contacts
// during the flight spend the pierce count and carry the flight's damage instance. The flight
// closes through EndMove, from the tween's last step or from ForceDestroy, and the object goes
// back to its pool.
constexpr const char* kEndMove = "EndMove";
}

void MegaBulletController::awake() {
    // The bullet is drawn one order above its trail, so the trail stays behind it.
    if (engine::SkeletonAnimation* sprite = m_SprBullet.get()) sprite->setSortingOrder(152);
    if (engine::TrailRenderer* trail = m_Trail.get()) trail->setSortingOrder(151);
}

// Has to run before the new aim is stored, because it clears the target. It also undoes what a
// previous flight left on a reused object: the collider ForceDestroy switched off, the spent
// pierce count, the old trail points and any tween still moving it.
void MegaBulletController::ResetFlight() {
    m_TargetMove.reset();
    if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(true);
    m_PierceCount = 0;
    if (engine::TrailRenderer* trail = m_Trail.get()) trail->clear();
    engine::TweenManager::current().killByTarget(&gameObject());
    // A fresh number separates this flight's hits from those of the last one; without a manager
    // the previous number stays.
    if (InGameManager* manager = InGameManager::getInstance()) m_DamInstanceID = manager->GenDamInstanceID();
}

void MegaBulletController::StartMove(MoveDirect direct) {
    ResetFlight();
    m_MoveDirect = direct;
    // The 10 units only fix the direction; how far the bullet goes is m_Range.
    m_TargetPos = transform().position() + engine::Vec3{static_cast<float>(direct) * 10.0f, 0.0f, 0.0f};
    Move();
}

void MegaBulletController::StartMove(engine::GameObject* target) {
    ResetFlight();
    m_TargetMove = target;
    Move();
}

void MegaBulletController::StartMove(engine::Vec3 targetPos) {
    ResetFlight();
    m_TargetPos = targetPos;
    Move();
}

// Reads the aim once, so a target that moves later is not followed. The distance to the aim does
// not matter either: the bullet passes it and covers m_Range in m_Range / m_Speed seconds, 40 / 20
// = 2 s with the defaults. A speed of 10 becomes 20 here and stays so for later flights.
void MegaBulletController::Move() {
    if (m_Speed <= kMinSpeed) m_Speed = kDefaultSpeed;
    const engine::GameObject* target = m_TargetMove.get();
    const engine::Vec3 aim = target != nullptr ? target->transform().position() : m_TargetPos;
    const engine::Vec3 at = transform().position();
    engine::Vec3 direction{aim.x - at.x, aim.y - at.y, 0.0f};
    const float length = std::hypot(direction.x, direction.y);
    // An aim on the bullet's own position gives a zero direction instead of a division by zero;
    // the bullet then stays in place until the tween's time is up.
    direction = length > 0 ? engine::Vec3{direction.x / length, direction.y / length, 0.0f} : engine::Vec3{};
    const engine::Vec3 end = at + direction * m_Range;
    transform().setLocalRotationZ(MyUtils::LookToTarget2D(direction, 1.0f));
    engine::TweenManager& tweens = engine::TweenManager::current();
    engine::GameObject& object = gameObject();
    // The callback holds a handle, so a bullet destroyed before the tween ends is skipped.
    const engine::Handle<MegaBulletController> self(this);
    tweens.sequence()
        .setTarget(&object, aliveCheck())
        .append(engine::DOMove(object, end, m_Range / m_Speed))
        .appendCallback([self] {
            if (MegaBulletController* bullet = self.get()) bullet->EndMove();
        });
}

void MegaBulletController::ForceDestroy() {
    if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(false);
    cancelDelayed(kEndMove);
    EndMove();
}

void MegaBulletController::EndMove() {
    // Tweens are stopped before the object is handed back, so none of them can move it once it is
    // reused.
    engine::TweenManager::current().killByTarget(&gameObject());
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !pools->despawn(&gameObject())) gameObject().setActive(false);
}

// Enemies count against m_Pierce, heroes and shootable objects do not. Reaching the limit does not
// end the flight; the bullet flies on and may still hit the other two.
void MegaBulletController::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == GameTag::ENEMY && m_PierceCount < m_Pierce) {
        if (auto* enemy = other.gameObject().getComponentInParent<EnemyController>()) {
            const engine::GameObject* hitBox = enemy->m_HitBox.get();
            const engine::Vec2 at =
                hitBox != nullptr ? hitBox->transform().position().xy() : enemy->transform().position().xy();
            DamModel dm;
            dm.m_Dam = m_Dam;
            dm.m_DamType = DamType::Bullet;
            dm.m_InstanceID = m_DamInstanceID;
            dm.m_ImpactDirect = at - transform().position().xy();
            // A hit the enemy refuses does not use up pierce.
            if (enemy->DoHitted(dm)) ++m_PierceCount;
        }
    }
    if (tag == GameTag::HERO_HITBOX && other.isTrigger() && GameDataManager::IsPvP()) {
        auto* box = other.gameObject().getComponentInParent<HeroHitboxController>();
        auto* target = box != nullptr ? dynamic_cast<HeroController*>(box->m_Hero.get()) : nullptr;
        const HeroController* owner = m_HeroController.get();
        // In PvP the shot needs an owner who has not died and a target from the other team that
        // can be hit.
        if (target != nullptr && owner != nullptr && owner->m_CurrentState != HeroState::Die &&
            owner->m_PlayTeam != target->m_PlayTeam && target->CanHitted()) {
            DamModel dm;
            dm.m_Dam = m_Dam;
            dm.m_DamType = DamType::Bullet;
            dm.m_InstanceID = m_DamInstanceID;
            dm.m_DamBySkill = true;
            target->DoHitted(dm, nullptr);
        }
    }
    if (tag == GameTag::SHOOTABLE_OBJ)
        if (auto* shootable = other.gameObject().getComponentInParent<ShootableObjectController>())
            shootable->DoHitted(m_Dam);
}
