// The bat army.
#include "game/battle/skills/Skill_bat_army.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Hangs a swarm at one spot and damages the enemies around it at intervals until the skill is
// stopped. StartSkill reads the ratio, then SpawnBat picks the spot, takes a swarm from the pool
// and starts StartBurn, which calls SetDamage with that same position each time. The spot is
// chosen once, so neither the swarm nor the damage follows a moving target. StopSkill has to run
// to end the loop and give the swarm back.
void Skill_bat_army::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readFloat(fields, "m_DamRadius", m_DamRadius);
    readFloat(fields, "m_DamDeltaTime", m_DamDeltaTime);
    bat_particle_Pref = SkillTemplates::TemplateOf(data, "bat_particle_Pref");
}

void Skill_bat_army::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(bat_particle_Pref, kSwarmPoolSize);
}

void Skill_bat_army::ApplyData() {
    // Keeps a missing main value apart from a real ratio of 0. Without one the swarm still
    // appears, but SetDamage does nothing.
    hasRatio_ = !m_SkillModel.list_value.empty();
    if (!hasRatio_) SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
    m_DamRatio = hasRatio_ ? m_SkillModel.list_value[0] : 0.0;
}

void Skill_bat_army::StartSkill() {
    ApplyData();
    SpawnBat();
}

void Skill_bat_army::SpawnBat() {
    IS_ACTIVE = true;
    const HeroController* hero = m_Hero.get();
    const engine::Vec2 at = hero != nullptr ? hero->transform().position().xy() : engine::Vec2{};
    const EnemyController* target = hero != nullptr ? hero->GetCurrentTarget() : nullptr;
    // Only the target's x: the swarm always hangs just above the hero's height.
    const float x = target != nullptr ? target->transform().position().x : at.x + 4.0f;
    // With the hero at (2, 1) and a target at x = 7 the spot is (7, 1.5); without a target it is
    // (6, 1.5).
    spot_ = {x, at.y + 0.5f};
    const engine::Vec3 spot{spot_.x, spot_.y, 0.0f};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && bat_particle_Pref)
        if (engine::GameObject* swarm = pools->spawn(*bat_particle_Pref, spot)) {
            swarm->setActive(true);
            swarm->transform().setPosition(spot);
            swarm_ = engine::Handle<engine::GameObject>(swarm);
            bat_particle = swarm->getComponentInChildren<engine::ParticleSystem>();
            if (engine::ParticleSystem* particles = bat_particle.get()) particles->play();
        }
    // Started whether or not a swarm was spawned: damage depends on the spot and the ratio, not on
    // the visible object.
    startRoutine(StartBurn(spot_));
}

engine::Task<void> Skill_bat_army::StartBurn(engine::Vec2 pos) {
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(m_DamDeltaTime);
    // Damage comes before the wait, so the first bite does not cost an interval; at 0.5 s the
    // bites fall at about 0, 0.5 and 1 s. The loop has no count or duration of its own.
    while (IS_ACTIVE) {
        SetDamage(pos);
        co_await wait->Wait();
    }
}

void Skill_bat_army::SetDamage(engine::Vec2 pos) {
    if (!hasRatio_) return;
    SkillHit::DamageAOE(m_Hero.get(), pos, m_DamRadius, kBiteCapacity, m_DamRatio);
}

void Skill_bat_army::StopSkill() {
    SkillActiveController::StopSkill();
    DespawnBat();
}

void Skill_bat_army::DespawnBat() {
    // Ends StartBurn during its wait. The flag alone would be noticed only after that wait had run
    // out.
    stopAllRoutines();
    IS_ACTIVE = false;
    if (engine::ParticleSystem* particles = bat_particle.get()) particles->stop();
    // Back to its pool, which deactivates it.
    if (engine::GameObject* swarm = swarm_.get()) {
        engine::ObjectPools* pools = engine::ObjectPools::current();
        // When no pool takes the swarm back, it is switched off by hand so that it does not stay
        // in the scene.
        if (pools == nullptr || !pools->despawn(swarm)) swarm->setActive(false);
    }
    // Cleared so that a second call cannot stop or despawn a copy that the pool has meanwhile
    // handed out again.
    bat_particle = {};
    swarm_ = {};
}
