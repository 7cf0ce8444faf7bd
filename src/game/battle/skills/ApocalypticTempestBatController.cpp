// The bat's flight and its tempest.
#include "game/battle/skills/ApocalypticTempestBatController.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/core/MyUtilsMotion.h"
#include "game/sound/SoundConfig.h"

// Carries one use of the bat from its entrance to its release. Activate holds the attack back
// until the appear animation completes; that completion sets CAN_ATTACK and calls StartAttack,
// which sets the bat moving, fills the countdown and spawns the tempest. From then on fixedUpdate
// runs the countdown, and Despawn releases the tempest and the bat. m_Hero, m_DmgRatio and
// m_LifeTime must be set before the appear animation completes, since the attack reads them.
void ApocalypticTempestBatController::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readFloat(fields, "m_Speed", m_Speed);
    readFloat(fields, "m_Range", m_Range);
    m_Tempest_Pref = SkillTemplates::TemplateOf(data, "m_Tempest_Pref");
}

void ApocalypticTempestBatController::Activate() {
    // Keeps fixedUpdate from counting down a leftover lifetime while the bat is still appearing.
    CAN_ATTACK = false;
    // A body reused from the pool keeps no speed of its earlier flight.
    if (engine::Rigidbody2D* body = m_Rigidbody.get()) body->setVelocity({0.0f, 0.0f});
    engine::SkeletonAnimation* figure = m_AnimBat.get();
    if (figure == nullptr) return;
    figure->state().clearTracks();
    // The completion runs later, when the bat may be gone, so it holds a handle and checks it
    // instead of keeping this.
    const engine::Handle<ApocalypticTempestBatController> self(this);
    figure->state().setAnimation(0, APPEAR_ANIMATION, false).onComplete([self](engine::TrackEntry) {
        if (ApocalypticTempestBatController* live = self.get()) {
            live->CAN_ATTACK = true;
            live->StartAttack();
        }
    });
    figure->state().addAnimation(0, RUN_ANIMATION, true, 0.0f);
}

void ApocalypticTempestBatController::StartAttack() {
    SoundConfig::getInstance()->PlaySoundApocalypticTempest();
    m_MoveDirection = {1.0f, 0.0f};
    transform().setLocalRotationZ(
        MyUtils::LookToTarget2D(engine::Vec3{m_MoveDirection.x, m_MoveDirection.y, 0.0f}, 1.0f));
    if (engine::Rigidbody2D* body = m_Rigidbody.get()) {
        if (body->isSleeping()) body->wakeUp();
        body->setVelocity(m_MoveDirection * m_Speed);
        body->setBodyType(engine::BodyType::Kinematic);
    }
    currentLifeTime = m_LifeTime;
    SpawnTempest();
}

void ApocalypticTempestBatController::SpawnTempest() {
    const HeroController* hero = m_Hero.get();
    const float x = transform().position().x;
    const float y = hero != nullptr ? hero->transform().position().y : transform().position().y;
    HeroBulletController* tempest = SkillProjectile::Spawn(m_Tempest_Pref, {x, y}, m_Hero.get(), m_DmgRatio);
    if (tempest == nullptr) return;
    tempest->m_IsPiercing = true;
    tempest->m_Speed = m_Speed;
    // The distance the bat itself covers: at speed 4 and a lifetime of 3 s that is 12. The aim
    // point below uses the bat's own m_Range instead, so a bat at x 2 with range 10 aims at x 12.
    tempest->m_Range = m_Speed * m_LifeTime;
    tempest->StartMove({x + m_Range, y}, {10.0f, 0.0f}, BulletFlyType::Forward);
    m_CurrentTempest = tempest;
}

void ApocalypticTempestBatController::fixedUpdate() {
    if (InGameManager::IS_PAUSE || !CAN_ATTACK) return;
    currentLifeTime -= engine::Time::fixedDeltaTime();
    if (currentLifeTime <= 0) Despawn();
}

void ApocalypticTempestBatController::Despawn() {
    CAN_ATTACK = false;
    if (engine::SkeletonAnimation* figure = m_AnimBat.get()) figure->state().clearTracks();
    if (HeroBulletController* tempest = m_CurrentTempest.get())
        SkillCompanion::Release(&tempest->gameObject());
    // A pooled bat must not carry this handle into its next use, or a spawn that fails there would
    // leave Despawn releasing the old tempest again.
    m_CurrentTempest = {};
    SkillCompanion::Release(&gameObject());
}
