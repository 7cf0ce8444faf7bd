// The lightning strike.
#include "game/battle/skills/Skill_lightning_strike.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/core/CallFuncDelay.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"

// Picks the targets for a whole cast at once, then strikes them one by one from a routine.
// ApplyData prepares the damage ratio, the battle handle and the interval, and has to run before
// StartSkill, whose StartSpawnLightning reads the battle's living enemies into list_atk_enemy.
// SpawnLightningOnEnemy walks that list and DoSpawnLightning makes each strike, damage first and
// then the show. StopSkill cuts off the strikes still to come.
void Skill_lightning_strike::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "lightning_count", lightning_count);
    readFloat(fields, "cooldown_lightning", cooldown_lightning);
    readFloat(fields, "current_cooldown_lightning", current_cooldown_lightning);
    readFloat(fields, "damage_radius", damage_radius);
    std::string effect;
    readText(section(data, "templates"), "lightning_Pref", effect);
    if (!effect.empty()) lightning_Pref = ResourceStore::LoadTemplate(effect);
}

void Skill_lightning_strike::StartSkill() {
    SkillActiveController::StartSkill();
    StartSpawnLightning();
}

void Skill_lightning_strike::ApplyData() {
    SkillActiveController::ApplyData();
    // Keeps a missing value apart from a ratio of 0; the damage methods test this flag and return
    // early.
    hasRatio_ = !m_SkillModel.list_value.empty();
    if (!hasRatio_) SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
    m_DmgRatio = hasRatio_ ? m_SkillModel.list_value[0] : 0.0;
    battleController = SkillHit::CurrentBattle();
    // Replaces the interval read from the template. Four bolts at 0.25 strike at 0, 0.25, 0.5 and
    // 0.75 seconds; a single bolt is followed by a wait of the full duration.
    cooldown_lightning = lightning_count >= 2 ? 0.25f : m_SkillModel.m_Duration;
}

void Skill_lightning_strike::StartSpawnLightning() {
    list_atk_enemy.clear();
    const BattleController* battle = battleController.get();
    if (battle == nullptr) return;
    const std::vector<engine::Handle<EnemyController>>& alive = battle->listAliveEnemy;
    // The loop below takes a remainder by the list's size, so the list must not be empty there.
    if (alive.empty()) return;
    // Wraps around when there are fewer enemies than bolts: three enemies and four bolts give the
    // order 0, 1, 2, 0.
    for (int32_t i = 0; i < lightning_count; ++i)
        list_atk_enemy.push_back(alive[static_cast<size_t>(i) % alive.size()]);
    startRoutine(SpawnLightningOnEnemy());
}

engine::Task<void> Skill_lightning_strike::SpawnLightningOnEnemy() {
    // A copy, because the routine is suspended between bolts and a new StartSpawnLightning would
    // clear and refill the member in the middle of the loop.
    const std::vector<engine::Handle<EnemyController>> targets = list_atk_enemy;
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(cooldown_lightning);
    for (const engine::Handle<EnemyController>& target : targets) {
        // An enemy that is gone by its turn gets no bolt, but its wait still passes, so the later
        // bolts keep their times.
        if (const EnemyController* enemy = target.get()) {
            const engine::Vec3 at = enemy->transform().position();
            // The scatter leans to the right, from -0.2 to 0.5. It moves the damage centre as well
            // as the picture, since both use the same point, and so it draws from the gameplay
            // random stream.
            const float dx = engine::random().gameplay().Range(-0.2f, 0.5f);
            const float dy = engine::random().gameplay().Range(-0.1f, 0.1f);
            DoSpawnLightning(at.x + dx, at.y + dy);
        }
        co_await wait->Wait();
    }
}

void Skill_lightning_strike::DoSpawnLightning(float x, float y) {
    DoDamageAOE(x, y);
    if (lightning_Pref) {
        engine::GameObject* effect = lightning_Pref->instantiate({x, y, 0.0f}, 0.0f);
        const engine::Handle<engine::GameObject> bolt(effect);
        // The removal captures only the bolt's handle, so it does not need the skill and does
        // nothing if the bolt is already gone.
        CallFuncDelay::CallFunc(kEffectLifetime, false, [bolt] {
            if (engine::GameObject* live = bolt.get()) engine::destroy(live);
        });
    }
    SoundConfig::getInstance()->PlaySoundLightningStrike();
    InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
    if (auto* figure = gameObject().getComponentInChildren<engine::SkeletonAnimation>()) {
        // Clearing the track makes the figure start over for each bolt, even if its last swing has
        // not finished.
        figure->state().clearTrack(0);
        figure->state().setAnimation(0, MJOLNIR_ANIMATION, false);
    }
}

void Skill_lightning_strike::DoDamageAOE(float x, float y) {
    if (!hasRatio_) return;
    SkillHit::DamageAOE(m_Hero.get(), {x, y}, damage_radius, kAreaCapacity, m_DmgRatio);
}

// Hits one given enemy with the same ratio, without the radius and the capacity limit of
// DoDamageAOE.
void Skill_lightning_strike::DoDamgeEnemy(EnemyController* enemy) {
    if (!hasRatio_) return;
    SkillHit::DamageEnemy(m_Hero.get(), enemy, m_DmgRatio);
}

// Stops the routine before the base class ends the skill, so no further bolt falls; effects
// already placed are removed by their own delayed calls.
void Skill_lightning_strike::StopSkill() {
    stopAllRoutines();
    SkillActiveController::StopSkill();
}
