// The sun flower.
#include "game/battle/skills/Skill_sun_flower.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Plants one sunflower per start and takes it away again. StartSkill leads to SpawnSkill, which
// hands the flower its hero and damage ratio and remembers it in cur_sun_flower; StopSkill and a
// delayed call both remove it through DespawnFlower. The template has to be read before LoadPrefab
// builds the bin.
void Skill_sun_flower::ApplyTemplateData(const nlohmann::json& data) {
    sun_flower_Pref = SkillTemplates::TemplateOf(data, "sun_flower_Pref");
}

void Skill_sun_flower::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    GamePrefabManager::CreateRecyleBin(sun_flower_Pref, kFlowerPoolSize);
}

void Skill_sun_flower::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnSkill();
}

void Skill_sun_flower::SpawnSkill() {
    // A skill object started again within its use would otherwise leave its first sunflower for good.
    DespawnFlower();
    // Checked before spawning, because the flower's damage ratio is list_value[0] and an empty
    // list has no first entry.
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    const HeroController* hero = m_Hero.get();
    const engine::Vec3 at =
        (hero != nullptr ? hero->transform().position() : engine::Vec3{}) + engine::Vec3{1.0f, 0.0f, 0.0f};
    auto* flower = SkillCompanion::Spawn<SunFlowerController>(sun_flower_Pref, at);
    if (flower == nullptr) return;
    flower->m_Hero = m_Hero;
    flower->m_DamRatio = m_SkillModel.list_value[0];
    // Called after the hero and ratio are set, so the flower does not begin with values left from
    // an earlier use.
    flower->StartSpawn();
    cur_sun_flower = flower;
    // Bound to this use: nothing once this skill object has stopped (a new life), and never a later
    // sunflower.
    const engine::Handle<SunFlowerController> planted(flower);
    engine::callAfterFixedDelay(
        kFlowerLifetime,
        [this, planted] {
            const SunFlowerController* own = planted.get();
            if (own != nullptr && cur_sun_flower.get() == own) DespawnFlower();
        },
        aliveCheck());
}

void Skill_sun_flower::DespawnFlower() {
    if (SunFlowerController* flower = cur_sun_flower.get()) flower->Despawn();
    // Emptying the handle makes a repeated call harmless: whichever of stop, restart or timer
    // comes second finds nothing to remove.
    cur_sun_flower = {};
}

void Skill_sun_flower::StopSkill() {
    SkillActiveController::StopSkill();
    DespawnFlower();
}
