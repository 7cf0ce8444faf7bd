// The devil diablo.
#include "game/battle/skills/Skill_devil_diablo.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Places a pooled devil at the hero's target, hands it the hero and the skill model, and takes it
// back when the skill stops. The charge and the strike are left to the devil's own controller.
// SpawnDiablo and StopSkill share currentDiablo, a handle that is empty whenever the last spawn
// gave no devil.
void Skill_devil_diablo::ApplyTemplateData(const nlohmann::json& data) {
    devilDiablo = SkillTemplates::TemplateOf(data, "devilDiablo");
}

void Skill_devil_diablo::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(devilDiablo, kPoolSize);
}

void Skill_devil_diablo::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnDiablo();
}

EnemyController* Skill_devil_diablo::GetEnemy() const {
    const HeroController* hero = m_Hero.get();
    return hero != nullptr ? hero->GetCurrentTarget() : nullptr;
}

void Skill_devil_diablo::SpawnDiablo() {
    // Cleared before the early returns, so after a failed spawn StopSkill finds nothing to reset.
    currentDiablo = {};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !devilDiablo) return;
    const HeroController* hero = m_Hero.get();
    engine::Vec3 at =
        (hero != nullptr ? hero->transform().position() : engine::Vec3{}) + engine::Vec3{4.0f, 1.0f, 0.0f};
    // The enemy's position replaces the fallback whole, without its offset of 4 to the right and 1
    // up.
    if (const EnemyController* enemy = GetEnemy()) at = enemy->transform().position();
    engine::GameObject* object = pools->spawn(*devilDiablo, at);
    auto* devil = object != nullptr ? object->getComponent<DevilDiabloController>() : nullptr;
    if (devil == nullptr) return;
    // Set on each use, because a recycled devil may still carry the hero and model of an earlier
    // one.
    devil->m_Hero = m_Hero;
    devil->m_SkillModel = m_SkillModel;
    currentDiablo = devil;
}

void Skill_devil_diablo::StopSkill() {
    SkillActiveController::StopSkill();
    if (DevilDiabloController* devil = currentDiablo.get()) {
        // The reset must come before the despawn, so that the pool receives the devil already
        // restored for its next use.
        devil->ResetDiablo();
        if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&devil->gameObject());
    }
    currentDiablo = {};
}
