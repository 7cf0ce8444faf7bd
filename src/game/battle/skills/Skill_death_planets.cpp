// The death planets.
#include "game/battle/skills/Skill_death_planets.h"

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

namespace {

// Drops three pooled planets in columns around the hero and deals area damage where each lands.
// SpawnDeathPlanets picks the columns, and SpawnPlanet sets up each bullet, starts it and leaves
// the landing to its onEnd callback. Both that callback and SetDamage end in this shared burst,
// which takes all it needs as arguments and so works without the skill object.
void Burst(const HeroController* hero, engine::Vec2 pos, double ratio) {
    SoundConfig::getInstance()->PlaySoundDeathPlanetsImpact();
    SkillHit::DamageAOE(hero, pos, Skill_death_planets::kBurstRadius, Skill_death_planets::kBurstCapacity,
                        ratio);
}

}  // namespace

void Skill_death_planets::ApplyTemplateData(const nlohmann::json& data) {
    blackDeathPlanetPref = SkillTemplates::TemplateOf(data, "blackDeathPlanetPref");
    greenDeathPlanetPref = SkillTemplates::TemplateOf(data, "greenDeathPlanetPref");
    yellowDeathPlanetPref = SkillTemplates::TemplateOf(data, "yellowDeathPlanetPref");
}

void Skill_death_planets::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    for (const std::optional<engine::Template>* planet :
         {&blackDeathPlanetPref, &greenDeathPlanetPref, &yellowDeathPlanetPref})
        GamePrefabManager::CreateRecyleBin(*planet, kPlanetPoolSize);
}

void Skill_death_planets::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnDeathPlanets();
}

void Skill_death_planets::SpawnDeathPlanets() {
    const HeroController* hero = m_Hero.get();
    const engine::Vec2 at = hero != nullptr ? hero->transform().position().xy() : engine::Vec2{};
    const float y = at.y + kFallHeight;
    // The columns lie 2.5 apart, less than the burst radius of 5, so the bursts overlap. With the
    // hero at x 0 the planets land at -1, 1.5 and 4, and a spot at x 3 on the ground is within
    // reach of all three.
    SpawnPlanet({at.x - 1.0f, y}, blackDeathPlanetPref);
    SpawnPlanet({at.x + 1.5f, y}, greenDeathPlanetPref);
    SpawnPlanet({at.x + 4.0f, y}, yellowDeathPlanetPref);
}

void Skill_death_planets::SpawnPlanet(engine::Vec2 startPos, const std::optional<engine::Template>& planet) {
    SoundConfig::getInstance()->PlaySoundDeathPlanets();
    // The landing is on y 0 whatever the hero's height. With the hero at y 0 the planet starts at
    // 2.5, and a range of 2.5 brings it exactly to this spot.
    const engine::Vec2 landing{startPos.x, 0.0f};
    HeroBulletController* bullet = SkillProjectile::Spawn(planet, startPos, m_Hero.get(), m_SkillModel);
    if (bullet == nullptr) return;
    bullet->m_IsPiercing = true;
    // Range and speed are set after Spawn and before StartMove, so they replace whatever the
    // bullet held from its setup. A duration of 5 gives a speed of 2 and a fall of 1.25 seconds.
    bullet->m_Range = kFallRange;
    // A longer use falls faster; a use of no length gives a planet that ends, and bursts, at once.
    bullet->m_Speed = m_SkillModel.m_Duration / kFallRange;
    bullet->StartMove(landing, {0.0f, -startPos.y}, BulletFlyType::Forward);
    // The planet outlives the skill object: its burst keeps what the skill had at its launch.
    const engine::Handle<HeroController> hero = m_Hero;
    const double ratio = m_SkillModel.list_value[0];
    // Captures a hero handle and plain copies but not the skill, so a planet in the air still
    // bursts after StopSkill. The hero may be gone by then, in which case the burst is passed a
    // null hero.
    bullet->onEnd = [hero, landing, ratio] {
        SoundConfig::getInstance()->PlaySoundMeteoriteImpact();
        InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
        Burst(hero.get(), landing, ratio);
    };
    SoundConfig::getInstance()->PlaySoundMeteorite();
}

void Skill_death_planets::SetDamage(engine::Vec2 pos) {
    // Reads the skill's present list, not a copy from a launch, so it must check for an empty list
    // before taking the first value.
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    Burst(m_Hero.get(), pos, m_SkillModel.list_value[0]);
}

void Skill_death_planets::StopSkill() {
    SkillActiveController::StopSkill();
    stopAllRoutines();
}
