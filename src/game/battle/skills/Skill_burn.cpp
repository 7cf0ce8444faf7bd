// The burn.
#include "game/battle/skills/Skill_burn.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Throws a pooled bomb from the hero to an aim point, then lights a patch there that strikes at
// even ticks. StartSkill runs ApplyData before SpawnBomb, because the bomb and the later ticks
// read the ratio and tick spacing worked out there. SpawnBomb hands over to the StartBurn routine
// through a timer of throw_time seconds, not through the bomb's own landing. StopSkill removes the
// patch and ends the ticking.
void Skill_burn::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "burn_time", burn_time);
    readFloat(fields, "throw_time", throw_time);
    bullet_burn = SkillTemplates::TemplateOf(data, "bullet_burn");
    fire_burn_ref = SkillTemplates::TemplateOf(data, "fire_burn_ref");
}

void Skill_burn::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(bullet_burn, kBombPoolSize);
}

void Skill_burn::StartSkill() {
    ApplyData();
    SpawnBomb();
}

void Skill_burn::ApplyData() {
    SkillActiveController::ApplyData();
    burn_radius = 1;
    // Kept apart from the ratio, so that a missing value skips the damage call altogether, while a
    // listed 0 still goes through it.
    hasRatio_ = !m_SkillModel.list_value.empty();
    if (!hasRatio_) SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
    m_DmgRatio = hasRatio_ ? m_SkillModel.list_value[0] : 0.0;
    // The first strike comes at once, so n strikes have n - 1 gaps: a duration of 5 with burn_time
    // 6 gives 1 second, with strikes at 0, 1, 2, 3, 4 and 5. A burn_time of 1 or less takes the
    // whole duration and avoids dividing by zero.
    deltatime_burn =
        burn_time > 1 ? m_SkillModel.m_Duration / static_cast<float>(burn_time - 1) : m_SkillModel.m_Duration;
}

void Skill_burn::SpawnBomb() {
    HeroController* hero = m_Hero.get();
    const engine::Vec2 target = SkillHit::AimPoint(hero);
    engine::Vec2 start = target;
    if (hero != nullptr) {
        const HeroHitboxController* box = hero->m_HitBox.get();
        start = box != nullptr ? box->transform().position().xy() : hero->transform().position().xy();
    }
    engine::Vec2 direction = target - start;
    const float length = std::hypot(direction.x, direction.y);
    // Aim and start coincide when there is no hero, and the fallback to the right avoids dividing
    // by zero. An offset of (3, 4) has length 5 and gives (0.6, 0.8).
    direction =
        length > 0 ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{1.0f, 0.0f};

    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && bullet_burn) {
        if (engine::GameObject* bomb = pools->spawn(*bullet_burn, {start.x, start.y, 0.0f})) {
            if (auto* bullet = bomb->getComponent<HeroBulletController>()) {
                bomb->transform().setLocalScale({1.0f, 1.0f, 1.0f});
                bullet->m_Hero = hero;
                bullet->m_DmgRatio = static_cast<float>(m_DmgRatio);
                bullet->StartMove(target, direction, BulletFlyType::Curve);
                // Matches the timer to the flight: range 8 at speed 10 lights the patch after 0.8
                // seconds. With no bomb or no speed, throw_time keeps its last value and the patch
                // is still lit.
                if (bullet->m_Speed > 0) throw_time = bullet->m_Range / bullet->m_Speed;
            }
        }
    }
    SoundConfig::getInstance()->PlaySoundBurn();
    // Nothing once this skill object has stopped (a new life) or gone.
    engine::callAfterFixedDelay(
        throw_time, [this, target] { startRoutine(StartBurn(target)); }, aliveCheck());
}

engine::Task<void> Skill_burn::StartBurn(engine::Vec2 pos) {
    SpawnFireBurn(pos.x, pos.y);
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(deltatime_burn);
    for (int32_t tick = 1; tick <= burn_time; ++tick) {
        SetDamage(pos.x, pos.y);
        co_await wait->Wait();
    }
}

void Skill_burn::SpawnFireBurn(float x, float y) {
    // There is one handle for the patch, so the old patch must go before the handle is
    // overwritten, or nothing could remove it later.
    DestroyFireBurn();
    if (fire_burn_ref) {
        engine::GameObject* patch = fire_burn_ref->instantiate({x, y, 0.0f}, 0.0f);
        if (patch != nullptr) patch->setActive(true);
        fire_burn = engine::Handle<engine::GameObject>(patch);
    }
    SoundConfig::getInstance()->PlaySoundBurnImpact();
}

void Skill_burn::SetDamage(float x, float y) {
    if (!hasRatio_) return;
    SkillHit::DamageAOE(m_Hero.get(), {x, y}, burn_radius, kAreaCapacity, m_DmgRatio);
}

void Skill_burn::DestroyFireBurn() {
    // The patch was instantiated directly, not taken from a pool, so it is destroyed and not
    // despawned.
    if (engine::GameObject* patch = fire_burn.get()) engine::destroy(patch);
    fire_burn = {};
}

void Skill_burn::StopSkill() {
    SkillActiveController::StopSkill();
    DestroyFireBurn();
    stopAllRoutines();
}
