// The eagle hugs bomb.
#include "game/battle/skills/Skill_eagle_hugs_bomb.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Sends out one eagle companion per use and withdraws it when the skill stops or is used again.
// StartSkill makes sure the pool exists and calls SpawnEagle, which fills in the eagle's data and
// activates it. From then on the skill keeps only the m_Eagle handle, through which it calls
// OutBattle.
void Skill_eagle_hugs_bomb::ApplyTemplateData(const nlohmann::json& data) {
    m_EaglePref = SkillTemplates::TemplateOf(data, "m_EaglePref");
    m_Bomb_Ref = SkillTemplates::TemplateOf(data, "m_Bomb_Ref");
}

void Skill_eagle_hugs_bomb::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    GamePrefabManager::CreateRecyleBin(m_EaglePref, kEaglePoolSize);
    GamePrefabManager::CreateRecyleBin(m_Bomb_Ref, kBombPoolSize);
}

void Skill_eagle_hugs_bomb::StartSkill() {
    SkillActiveController::StartSkill();
    // Once the pool exists this changes nothing: the first registration keeps its size.
    GamePrefabManager::CreateRecyleBin(m_EaglePref, kEagleUsePoolSize);
    SpawnEagle();
}

void Skill_eagle_hugs_bomb::SpawnEagle() {
    // An eagle from an earlier use is withdrawn first, since the single handle is about to be
    // reused.
    if (EagleHugBomb* old = m_Eagle.get()) old->OutBattle();
    m_Eagle = {};
    // Checked before the spawn, so a skill without a main value gets no eagle, and the read of the
    // first value below stays in range.
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    const HeroController* hero = m_Hero.get();
    const engine::Vec3 at = hero != nullptr ? hero->transform().position() : engine::Vec3{};
    auto* eagle =
        SkillCompanion::Spawn<EagleHugBomb>(m_EaglePref, engine::Vec3{at.x + 1.0f, at.y + 1.5f, 0.0f});
    if (eagle == nullptr) return;
    m_Eagle = eagle;
    eagle->m_Hero = m_Hero;
    eagle->m_Duration = m_SkillModel.m_Duration;
    eagle->m_DmgRatio = static_cast<float>(m_SkillModel.list_value[0]);
    // Comes last, so the eagle starts with its hero, duration and ratio already in place.
    eagle->Activate();
}

void Skill_eagle_hugs_bomb::StopSkill() {
    SkillActiveController::StopSkill();
    // The handle gives null if the eagle has already gone, so stopping twice or after its end does
    // nothing more here.
    if (EagleHugBomb* eagle = m_Eagle.get()) eagle->OutBattle();
    m_Eagle = {};
}
