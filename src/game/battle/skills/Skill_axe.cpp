// The axe.
#include "game/battle/skills/Skill_axe.h"

#include <nlohmann/json.hpp>

#include "engine/loop/Time.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Throws a volley of axes one by one at the hero's current target. StartSkill sets the interval
// and arms the volley, then fixedUpdate runs the timer down and calls SpawnAxe, which spends one
// axe per throw and clears IS_ACTIVE after the last. The interval is 0 until ApplyData has run, so
// that has to come before the first throw.
void Skill_axe::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    readInt(section(data, "fields"), "axe_count", axe_count);
    m_Axe_Ref = SkillTemplates::TemplateOf(data, "m_Axe_Ref");
}

void Skill_axe::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(m_Axe_Ref, kAxePoolSize);
}

void Skill_axe::ApplyData() {
    axe_delta_time = kAxeDeltaTime;
}

void Skill_axe::StartSkill() {
    ApplyData();
    ThrowAxe();
}

void Skill_axe::ThrowAxe() {
    if (!SkillProjectile::HeroAlive(m_Hero.get())) return;
    IS_ACTIVE = true;
    current_axe_count = axe_count;
}

void Skill_axe::fixedUpdate() {
    // The timer runs down between volleys too and a new use does not reset it.
    current_axe_delta_time -= engine::Time::fixedDeltaTime();
    // After a long pause the timer is already below zero, so the first axe of a new volley can
    // leave on the next fixed step. Eleven axes have ten gaps of about 0.417 s, so a full volley
    // takes some 4.2 s or more.
    if (current_axe_delta_time <= 0 && IS_ACTIVE) {
        SpawnAxe();
        // Assigned, not added, so the overshoot of a step is dropped. It is also set when SpawnAxe
        // found no target, which delays the next try by a full interval.
        current_axe_delta_time = axe_delta_time;
    }
}

void Skill_axe::SpawnAxe() {
    HeroController* hero = m_Hero.get();
    if (current_axe_delta_time > 0 || current_axe_count <= 0 || !SkillProjectile::HeroAlive(hero)) return;
    const std::optional<engine::Vec2> target = SkillProjectile::TargetHitCentre(hero);
    if (!target) return;
    const engine::Vec2 from = SkillProjectile::HeroHitBoxPosition(hero);
    if (HeroBulletController* axe = SkillProjectile::Spawn(m_Axe_Ref, from, hero, m_SkillModel))
        axe->StartMove(*target, SkillProjectile::Direction(from, *target), BulletFlyType::Curve);
    // Counted even when Spawn returned null, so a volley without a usable template or main value
    // still comes to its end.
    --current_axe_count;
    SoundConfig::getInstance()->PlaySoundAxe();
    if (current_axe_count <= 0) IS_ACTIVE = false;
}
