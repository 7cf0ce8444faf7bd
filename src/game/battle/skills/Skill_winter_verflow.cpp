// The winter storm.
#include "game/battle/skills/Skill_winter_verflow.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/hero/HeroModel.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"

// Keeps a storm over the hero and hits the battle's enemies at a regular interval. StartStorm arms
// it, and each fixed step goes through OnFrame, which follows the hero, counts down to the next
// tick and otherwise advances the sweep. SetDamage takes a list of enemies and rolls the hit,
// SetDamageEnemy stores that hit, and SweepOn walks the list with the cursor next_, carrying on
// over later steps. IS_ACTIVE gates the whole storm, sweeping_ the sweep alone.
void Skill_winter_verflow::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readFloat(fields, "cooldown_damage", cooldown_damage);
    readFloat(fields, "damageDeltaTime", damageDeltaTime);
}

void Skill_winter_verflow::StartSkill() {
    SkillActiveController::StartSkill();
    StartStorm();
}

void Skill_winter_verflow::StartStorm() {
    FollowHero();
    if (engine::ParticleSystem* particles = m_Particle.get()) particles->play();
    SoundConfig::getInstance()->PlaySoundWintersVerflow();
    InGameManager::ShakeCam(0.2f, 15, 1.0f, false);
    IS_ACTIVE = true;
    // The first tick comes a full cooldown after the start, 0.5 s by default, and not at once.
    current_cooldown_damage = cooldown_damage;
}

void Skill_winter_verflow::awake() {
    // The storm's particles are part of the skill object.
    if (!m_Particle) m_Particle = gameObject().getComponentInChildren<engine::ParticleSystem>();
    // Read before FollowHero first moves the particles, since setPosition changes the local
    // position this offset is taken from.
    if (const engine::ParticleSystem* particles = m_Particle.get())
        particleOffset_ = particles->transform().localPosition();
}

void Skill_winter_verflow::FollowHero() {
    engine::ParticleSystem* particles = m_Particle.get();
    const HeroController* hero = m_Hero.get();
    if (particles != nullptr && hero != nullptr)
        particles->transform().setPosition(hero->transform().position() + particleOffset_);
}

void Skill_winter_verflow::fixedUpdate() {
    OnFrame(engine::Time::fixedDeltaTime());
}

void Skill_winter_verflow::OnFrame(float deltaTime) {
    if (!IS_ACTIVE) return;
    const HeroController* hero = m_Hero.get();
    if (hero == nullptr || !hero->IS_ALIVE) {
        StopSkill();
        return;
    }
    FollowHero();
    current_cooldown_damage -= deltaTime;
    if (current_cooldown_damage <= 0) {
        SetDamage();
        current_cooldown_damage = cooldown_damage;
        return;
    }
    if (!sweeping_) return;
    pauseLeft_ -= deltaTime;
    if (pauseLeft_ <= 0) SweepOn();
}

void Skill_winter_verflow::SetDamage() {
    const BattleController* battle = SkillHit::CurrentBattle();
    if (battle == nullptr) return;
    EndSweep();
    // A copy of the list: enemies that appear during the sweep wait for the next tick, and those
    // that have gone are skipped when their handle yields null.
    m_LivingEnemies.assign(battle->listAliveEnemy.begin(), battle->listAliveEnemy.end());
    // Reset together with the list, because EnemiesLeftInSweep subtracts next_ from the size and
    // would wrap round if next_ were larger.
    next_ = 0;
    if (m_LivingEnemies.empty()) return;
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    const HeroController* hero = m_Hero.get();
    if (hero == nullptr || !hero->m_HeroDataCurrent) return;
    // A per-second ratio times the tick length; one roll, crit included, for every enemy of the tick.
    const DamModel hit =
        SkillHit::RollDamage(*hero->m_HeroDataCurrent, cooldown_damage * m_SkillModel.list_value[0]);
    SetDamageEnemy(hit);
}

void Skill_winter_verflow::SetDamageEnemy(const DamModel& damModel) {
    EndSweep();
    // Kept as a member because the sweep goes on after the hit rolled in SetDamage is out of
    // scope.
    sweepHit_ = damModel;
    sweeping_ = true;
    SweepOn();
}

void Skill_winter_verflow::SweepOn() {
    InGameManager* manager = InGameManager::getInstance();
    while (next_ < m_LivingEnemies.size()) {
        EnemyController* enemy = m_LivingEnemies[next_++].get();
        if (enemy == nullptr || !enemy->CanHitted()) continue;
        sweepHit_.m_InstanceID = manager->GenDamInstanceID();
        // Only a hit that was taken starts a pause; enemies that refuse it are passed within the
        // same step. The cursor has already moved on, so the sweep resumes with the next enemy.
        if (enemy->DoHitted(sweepHit_)) {
            pauseLeft_ = damageDeltaTime;
            return;
        }
    }
    sweeping_ = false;
}

void Skill_winter_verflow::EndSweep() {
    sweeping_ = false;
    pauseLeft_ = 0;
}

void Skill_winter_verflow::onDisable() {
    // Back in the pool: a sweep never outlives its storm.
    EndSweep();
}

void Skill_winter_verflow::StopSkill() {
    stopAllRoutines();
    EndSweep();
    if (engine::ParticleSystem* particles = m_Particle.get()) particles->stop();
    IS_ACTIVE = false;
    if (SoundConfig* sounds = SoundConfig::getInstance())
        SoundManager::getInstance()->StopSoundLoop(sounds->sfx_winters_verflow);
    SkillActiveController::StopSkill();
}
