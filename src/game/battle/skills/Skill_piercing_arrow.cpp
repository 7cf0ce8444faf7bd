// The piercing arrow.
#include "game/battle/skills/Skill_piercing_arrow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Reads the arrow's template from the skill data, builds a bin of arrows from it, and on each
// start sends one pooled arrow to the right. The template must be read before LoadPrefab, which
// builds the bin from it.
void Skill_piercing_arrow::ApplyTemplateData(const nlohmann::json& data) {
    m_Arrow_Ref = SkillTemplates::TemplateOf(data, "m_Arrow_Ref");
}

void Skill_piercing_arrow::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    GamePrefabManager::CreateRecyleBin(m_Arrow_Ref, kArrowPoolSize);
}

void Skill_piercing_arrow::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnArrow();
}

void Skill_piercing_arrow::SpawnArrow() {
    HeroController* hero = m_Hero.get();
    const engine::Vec2 at = hero != nullptr ? hero->transform().position().xy() : engine::Vec2{};
    const engine::Vec2 from{at.x, at.y + 0.4f};
    HeroBulletController* arrow = SkillProjectile::Spawn(m_Arrow_Ref, from, hero, m_SkillModel);
    if (arrow == nullptr) return;
    arrow->m_IsPiercing = true;
    // For a hero at (2, 1) the arrow starts at (2, 1.4) and is sent towards (6, 1.4), so its path
    // stays level.
    arrow->StartMove(from + engine::Vec2{4.0f, 0.0f}, {4.0f, 0.0f}, BulletFlyType::Forward);
    SoundConfig::getInstance()->PlaySoundPiercingArrow();
}
