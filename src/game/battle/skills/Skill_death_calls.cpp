// The death calls.
#include "game/battle/skills/Skill_death_calls.h"

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Shows a reaper near the hero's target and strikes once after a fixed delay. StartSkill leads to
// SpawnSkill, which places the effect and starts the IESetDamage routine. The effect and the
// strike run independently: the effect has its own timer to return it to the pool, and the strike
// looks up its target only when its wait is over.
void Skill_death_calls::ApplyTemplateData(const nlohmann::json& data) {
    anim_pref = SkillTemplates::TemplateOf(data, "anim_pref");
}

void Skill_death_calls::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(anim_pref, kPoolSize);
}

void Skill_death_calls::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnSkill();
}

EnemyController* Skill_death_calls::GetEnemy() const {
    const HeroController* hero = m_Hero.get();
    return hero != nullptr ? hero->GetCurrentTarget() : nullptr;
}

void Skill_death_calls::SpawnSkill() {
    const HeroController* hero = m_Hero.get();
    const engine::Vec3 heroAt = hero != nullptr ? hero->transform().position() : engine::Vec3{};
    engine::Vec3 at = heroAt + engine::Vec3{4.0f, 1.0f, 0.0f};
    // The effect stands 2 to the left of the enemy but takes its height from the hero: with the
    // hero at (0, 0) and the enemy at x 7 it appears at (5, 1). With no target it appears at (4,
    // 1).
    if (const EnemyController* enemy = GetEnemy())
        at = {enemy->transform().position().x - 2.0f, heroAt.y + 1.0f, 0.0f};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && anim_pref)
        if (engine::GameObject* effect = pools->spawn(*anim_pref, at)) {
            effect->setActive(true);
            if (auto* figure = effect->getComponentInChildren<engine::SkeletonAnimation>()) {
                // A recycled effect may still hold tracks from its last use, so they are cleared
                // before the appearance plays.
                figure->state().clearTracks();
                figure->state().setAnimation(0, APPEAR_ANIMATION, false);
            }
            const engine::Handle<engine::GameObject> held(effect);
            // Twice the strike delay, so the reaper is still there when the blow lands at 3
            // seconds. The timer holds only a handle to the effect and does not need the skill.
            engine::callAfterFixedDelay(kEffectLifetime, [held] {
                engine::GameObject* live = held.get();
                engine::ObjectPools* current = engine::ObjectPools::current();
                if (live != nullptr && current != nullptr) current->despawn(live);
            });
        }
    // Started outside the checks above, so the blow is dealt even when no effect could be spawned.
    startRoutine(IESetDamage(kStrikeDelay));
}

engine::Task<void> Skill_death_calls::IESetDamage(float delay) {
    co_await InGameManager::getInstance()->GetWaitForSeconds(delay)->Wait();
    SetDamage();
}

void Skill_death_calls::SetDamage() {
    EnemyController* enemy = GetEnemy();
    // With no target now, or one that cannot be hit, the blow is lost; there is no retry and no
    // fallback to the enemy seen at the cast. A missing value is reported only past this point.
    if (enemy == nullptr || !enemy->CanHitted()) return;
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    SkillHit::DamageEnemy(m_Hero.get(), enemy, m_SkillModel.list_value[0]);
}
