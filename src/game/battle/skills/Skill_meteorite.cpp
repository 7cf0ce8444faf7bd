// The meteorite.
#include "game/battle/skills/Skill_meteorite.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Drops one pooled meteor on the hero's aim point for each cast. LoadPrefab prepares the pool from
// the template read here, and StartSkill calls SpawnMeteorite, which sets up the bullet and lets
// it fly. From then on the bullet carries the hero, ratio and range itself, and the skill keeps no
// reference to it.
void Skill_meteorite::ApplyTemplateData(const nlohmann::json& data) {
    m_Meteorite_Ref = SkillTemplates::TemplateOf(data, "m_Meteorite_Ref");
}

void Skill_meteorite::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(m_Meteorite_Ref, kMeteorPoolSize);
}

void Skill_meteorite::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnMeteorite();
}

void Skill_meteorite::SpawnMeteorite() {
    const engine::Vec2 target = SkillHit::AimPoint(m_Hero.get());
    // The meteor starts up and to the left: for a target at (5, 0) it starts at (4, 3) and flies
    // along (1, -3).
    const engine::Vec2 start = target + engine::Vec2{-1.0f, 3.0f};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::GameObject* meteor = pools != nullptr && m_Meteorite_Ref
                                     ? pools->spawn(*m_Meteorite_Ref, {start.x, start.y, 0.0f})
                                     : nullptr;
    if (auto* bullet = meteor != nullptr ? meteor->getComponent<HeroBulletController>() : nullptr) {
        if (m_SkillModel.list_value.empty()) SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        // A pooled meteor may still have the scale of its last use.
        meteor->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        bullet->m_Hero = m_Hero;
        bullet->m_IsPiercing = true;
        // Without a main value the meteor still falls, with a ratio of 0.
        bullet->m_DmgRatio =
            m_SkillModel.list_value.empty() ? 0.0f : static_cast<float>(m_SkillModel.list_value[0]);
        bullet->m_Range = range;
        bullet->StartMove(target, target - start, BulletFlyType::Forward);
        // Captures nothing, so the impact sound and shake work even if the skill has ended before
        // the meteor lands.
        bullet->onEnd = [] {
            SoundConfig::getInstance()->PlaySoundMeteoriteImpact();
            InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
        };
    }
    SoundConfig::getInstance()->PlaySoundMeteorite();
}
