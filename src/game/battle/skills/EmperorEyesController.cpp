// The eye's shots.
#include "game/battle/skills/EmperorEyesController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/sound/SoundConfig.h"

void EmperorEyesController::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    readInt(section(data, "fields"), "bullet_count", bullet_count);
    m_Bullet_Pref = SkillTemplates::TemplateOf(data, "m_Bullet_Pref");
}

void EmperorEyesController::StartSkill() {
    waitForSeconds = InGameManager::getInstance()->GetWaitForSeconds(bullet_delta_time);
    startRoutine(IESpawnBullet());
}

engine::Task<void> EmperorEyesController::IESpawnBullet() {
    const WaitForSeconds* wait = waitForSeconds;
    for (int32_t i = 0; i < bullet_count; ++i) {
        SpawnBullet();
        // No pause at all between shots when there is no time to spread them over.
        if (bullet_delta_time > 0 && wait != nullptr) co_await wait->Wait();
    }
}

void EmperorEyesController::SpawnBullet() {
    const SkillActiveController* skill = m_SkillEmperorEyes.get();
    if (skill == nullptr) return;
    const engine::GameObject* point = fire_point.get();
    const engine::Vec2 at = (point != nullptr ? point->transform() : transform()).position().xy();
    HeroBulletController* bullet =
        SkillProjectile::Spawn(m_Bullet_Pref, at, m_Hero.get(), skill->m_SkillModel);
    if (bullet == nullptr) return;
    bullet->ResetData();
    bullet->IS_ACTIVE = true;
    if (engine::Rigidbody2D* body = bullet->m_Rigidbody.get()) body->setBodyType(engine::BodyType::Kinematic);
    bullet->m_StartTime = engine::fixedStepTime();
    bullet->m_LifeTime = kShotLifetime;
    FireBullet(bullet);
    SoundConfig::getInstance()->PlaySoundMagicCoin();
}

void EmperorEyesController::FireBullet(HeroBulletController* bullet) {
    const engine::Vec2 at = transform().position().xy();
    bullet->m_Speed = kShotSpeed;
    bullet->StartMove({at.x, at.y - 1.0f}, {0.0f, -1.0f}, BulletFlyType::Homing);
}
