// The magic ball.
#include "game/battle/skills/Skill_magic_ball.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Throws balls one at a time from a routine, on a curved path towards the hero's target.
// LoadPrefab fills the pool that the throws draw on; StartSkill reaches SpawnMagicBall through
// ThrowBall, which starts it only for a living hero. StopSkill ends the routine, and with it the
// balls not yet thrown.
void Skill_magic_ball::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "ball_count", ball_count);
    readFloat(fields, "ball_delta_time", ball_delta_time);
    m_Ball_Ref = SkillTemplates::TemplateOf(data, "m_Ball_Ref");
}

void Skill_magic_ball::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    GamePrefabManager::CreateRecyleBin(m_Ball_Ref, kBallPoolSize);
}

void Skill_magic_ball::StartSkill() {
    SkillActiveController::StartSkill();
    ThrowBall();
}

void Skill_magic_ball::ThrowBall() {
    if (SkillProjectile::HeroAlive(m_Hero.get())) startRoutine(SpawnMagicBall());
}

engine::Task<void> Skill_magic_ball::SpawnMagicBall() {
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(ball_delta_time);
    for (int32_t i = 0; i < ball_count; ++i) {
        HeroController* hero = m_Hero.get();
        // Checked again before each ball, because the hero can die or vanish during the wait; the
        // rest of the burst is then dropped.
        if (hero == nullptr || !SkillProjectile::HeroAlive(hero)) co_return;
        // Each ball aims afresh, so the burst follows a moving or changed target. With no target,
        // a hero at (1, 0) throws at (5, 0).
        const engine::Vec2 target = SkillProjectile::TargetHitCentre(hero).value_or(
            hero->transform().position().xy() + engine::Vec2{4.0f, 0.0f});
        const engine::Vec2 from = SkillProjectile::HeroHitBoxPosition(hero);
        // A failed spawn loses only this ball; the throw sound and the wait go on as usual.
        if (HeroBulletController* ball = SkillProjectile::Spawn(m_Ball_Ref, from, hero, m_SkillModel)) {
            ball->StartMove(target, SkillProjectile::Direction(from, target), BulletFlyType::Curve);
            // Captures nothing, so a ball may land after the skill has stopped.
            ball->onEnd = [] { SoundConfig::getInstance()->PlaySoundMagicBallImpact(); };
        }
        SoundConfig::getInstance()->PlaySoundMagicBall();
        co_await wait->Wait();
    }
}

void Skill_magic_ball::StopSkill() {
    stopAllRoutines();
    SkillActiveController::StopSkill();
}
