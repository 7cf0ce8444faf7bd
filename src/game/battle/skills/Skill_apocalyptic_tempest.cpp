// The apocalyptic tempest.
#include "game/battle/skills/Skill_apocalyptic_tempest.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Keeps at most one bat out for the skill and arms it for its flight. The template data names the
// bat and the tempest, LoadPrefab readies a pool for both, and each start removes the former bat
// before it sends a new one; StopSkill removes it too. No damage is dealt here: the bat receives
// the hero, the ratio and its lifetime and acts from there.
void Skill_apocalyptic_tempest::ApplyTemplateData(const nlohmann::json& data) {
    m_TempestBatPref = SkillTemplates::TemplateOf(data, "m_TempestBatPref");
    m_Tempest_Pref = SkillTemplates::TemplateOf(data, "m_Tempest_Pref");
}

void Skill_apocalyptic_tempest::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(m_TempestBatPref, kPoolSize);
    GamePrefabManager::CreateRecyleBin(m_Tempest_Pref, kPoolSize);
}

void Skill_apocalyptic_tempest::StartSkill() {
    ApplyData();
    SpawnBat();
}

void Skill_apocalyptic_tempest::SpawnBat() {
    // The former bat goes before the main value is checked, so a start without a value leaves no
    // bat at all.
    if (ApocalypticTempestBatController* old = m_CurTempestBat.get()) old->Despawn();
    m_CurTempestBat = {};
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    const HeroController* hero = m_Hero.get();
    const engine::Vec3 at = hero != nullptr ? hero->transform().position() : engine::Vec3{};
    // Only x and y follow the hero, and z is set to 0: a hero at (3, 1) puts the bat at (3.2, 3).
    auto* bat = SkillCompanion::Spawn<ApocalypticTempestBatController>(
        m_TempestBatPref, engine::Vec3{at.x + 0.2f, at.y + 2.0f, 0.0f});
    if (bat == nullptr) return;
    m_CurTempestBat = bat;
    bat->m_Hero = m_Hero;
    bat->m_DmgRatio = static_cast<float>(m_SkillModel.list_value[0]);
    bat->m_LifeTime = m_SkillModel.m_Duration;
    // Comes last, so that the bat starts with the hero, ratio and lifetime of this use.
    bat->Activate();
}

void Skill_apocalyptic_tempest::StopSkill() {
    SkillActiveController::StopSkill();
    if (ApocalypticTempestBatController* bat = m_CurTempestBat.get()) bat->Despawn();
    m_CurTempestBat = {};
}
