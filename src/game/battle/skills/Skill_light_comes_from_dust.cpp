// The light comes from dust.
#include "game/battle/skills/Skill_light_comes_from_dust.h"

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

namespace {

// Shows the effect and plays its "appear" once on track 0.
void playAppear(engine::GameObject& effect, const char* animation) {
    effect.setActive(true);
    if (auto* figure = effect.getComponentInChildren<engine::SkeletonAnimation>()) {
        // The figure may sit on a child with an active flag of its own, which activating the
        // effect's root does not change.
        figure->gameObject().setActive(true);
        // A pooled effect can come back with the tracks of its last showing, so they are cleared
        // before "appear" starts.
        figure->state().clearTracks();
        figure->state().setAnimation(0, animation, false);
    }
}

// Returns the effect to the pool after a fixed-step delay. The callback holds only a handle to the
// effect and nothing of the skill, so it does not depend on the skill still running.
void despawnLater(engine::GameObject* effect, float seconds) {
    const engine::Handle<engine::GameObject> held(effect);
    engine::callAfterFixedDelay(seconds, [held] {
        engine::GameObject* live = held.get();
        // The pools are looked up when the delay ends, not at the cast, because the current set
        // may be gone by then.
        engine::ObjectPools* pools = engine::ObjectPools::current();
        if (live != nullptr && pools != nullptr) pools->despawn(live);
    });
}

}  // namespace

void Skill_light_comes_from_dust::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readFloat(fields, "skillAoeRadius", skillAoeRadius);
    readFloat(fields, "attackDelay", attackDelay);
    animPref = SkillTemplates::TemplateOf(data, "animPref");
}

void Skill_light_comes_from_dust::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(animPref, kPoolSize);
}

void Skill_light_comes_from_dust::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnSkill();
}

// Null both without a hero and when the hero has no target; SetDamage treats the two alike.
EnemyController* Skill_light_comes_from_dust::GetEnemy() const {
    const HeroController* hero = m_Hero.get();
    return hero != nullptr ? hero->GetCurrentTarget() : nullptr;
}

void Skill_light_comes_from_dust::SpawnSkill() {
    const HeroController* hero = m_Hero.get();
    // The effect is placed relative to the hero, not the enemy: a hero at (2, 0) puts it at (1.6,
    // -3.9). Without a hero the offset counts from the origin.
    const engine::Vec3 at =
        (hero != nullptr ? hero->transform().position() : engine::Vec3{}) + engine::Vec3{-0.4f, -3.9f, 0.0f};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && animPref)
        if (engine::GameObject* effect = pools->spawn(*animPref, at)) {
            playAppear(*effect, APPEAR_ANIMATION);
            despawnLater(effect, kEffectLifetime);
        }
    // Started whether or not an effect was spawned, so a missing template or pool costs only the
    // picture and not the hit.
    startRoutine(IESetDamage(attackDelay));
}

// Runs as a routine of the skill, so stopping the skill's routines during the delay cancels the
// hit.
engine::Task<void> Skill_light_comes_from_dust::IESetDamage(float delay) {
    co_await InGameManager::getInstance()->GetWaitForSeconds(delay)->Wait();
    SetDamage();
}

// The sound and the shake come before the check of the main value, so a record without one still
// shows its strike but deals no damage.
void Skill_light_comes_from_dust::SetDamage() {
    SoundConfig::getInstance()->PlaySoundLightComesFromDust();
    InGameManager::ShakeCam(0.18f, 5, 3.0f, false);
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    const HeroController* hero = m_Hero.get();
    // The fallback point when there is no target: a hero at (2, 0) strikes around (8, 1).
    engine::Vec2 point =
        (hero != nullptr ? hero->transform().position().xy() : engine::Vec2{}) + engine::Vec2{6.0f, 1.0f};
    // The target is read now, after the delay, so the strike lands where the current enemy stands
    // at this moment and not where one stood at the cast.
    if (const EnemyController* enemy = GetEnemy()) point = enemy->transform().position().xy();
    SkillHit::DamageAOE(hero, point, skillAoeRadius, kAreaCapacity, m_SkillModel.list_value[0]);
}
