// The checkmate.
#include "game/battle/skills/Skill_checkmate.h"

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

// Drops a series of pooled chess pieces on the hero's target and gives each its own delayed
// strike. StartSkill lets ApplyData work out the ratio and spacing and register the pools, then
// starts the IEChessAttack routine, which spawns a piece, schedules its strike and waits before
// the next. Strikes already scheduled carry copies of what they need, so stopping the routine ends
// only the pieces still to come. SpawnTrapImpact is a separate path that strikes at once and shows
// a short-lived effect.
void Skill_checkmate::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "attack_count", attack_count);
    readFloat(fields, "explosion_radius", explosion_radius);
    chessHolder_Pref = SkillTemplates::TemplateOf(data, "chessHolder_Pref");
    impact_Pref = SkillTemplates::TemplateOf(data, "impact_Pref");
}

void Skill_checkmate::StartSkill() {
    ApplyData();
    SpawnChess();
}

void Skill_checkmate::ApplyData() {
    SkillActiveController::ApplyData();
    if (m_SkillModel.list_value.empty()) SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
    m_DmgRatio = m_SkillModel.list_value.empty() ? 0.0f : static_cast<float>(m_SkillModel.list_value[0]);
    GamePrefabManager::CreateRecyleBin(chessHolder_Pref, kPoolSize);
    GamePrefabManager::CreateRecyleBin(impact_Pref, kPoolSize);
    // The divisor is fixed, so the template's attack_count changes how many pieces fall but not
    // their spacing: a duration of 9 puts them 1.5 seconds apart, and 6 pieces then fill the whole
    // duration.
    attack_delta_time = m_SkillModel.m_Duration / 6.0f;
    strikeWait_ = attack_delta_time;
}

void Skill_checkmate::SpawnChess() {
    startRoutine(IEChessAttack());
}

engine::Task<void> Skill_checkmate::IEChessAttack() {
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(strikeWait_);
    for (int32_t i = 0; i < attack_count; ++i) {
        // Looked up again for each piece, since the routine sleeps between pieces and the current
        // pools may differ after a wait. Without a piece the strike below is still scheduled.
        engine::ObjectPools* pools = engine::ObjectPools::current();
        engine::GameObject* piece = pools != nullptr && chessHolder_Pref
                                        ? pools->spawn(*chessHolder_Pref, {0.0f, 0.0f, 0.0f})
                                        : nullptr;
        const HeroController* hero = m_Hero.get();
        // Read anew for each piece, so the series follows the hero and any change of target. With
        // no target the piece falls 4 to the right of the hero, or at x 4 when there is no hero
        // either.
        engine::Vec3 target = hero != nullptr ? hero->transform().position() + engine::Vec3{4.0f, 0.0f, 0.0f}
                                              : engine::Vec3{4.0f, 0.0f, 0.0f};
        if (const EnemyController* enemy = hero != nullptr ? hero->GetCurrentTarget() : nullptr)
            target = enemy->transform().position();
        if (piece != nullptr) {
            piece->transform().setPosition(target);
            piece->setActive(true);
            if (auto* figure = piece->getComponentInChildren<engine::SkeletonAnimation>()) {
                // A recycled piece may still hold the track of its last use; clearing it lets the
                // attack play from a clean state.
                figure->state().clearTrack(0);
                // The animation ends later, when the piece or the pools may be gone, so the
                // callback keeps a handle and looks both up again.
                const engine::Handle<engine::GameObject> held(piece);
                figure->state()
                    .setAnimation(0, ATTACK_ANIMATION, false)
                    .onComplete([held](engine::TrackEntry) {
                        engine::GameObject* live = held.get();
                        engine::ObjectPools* current = engine::ObjectPools::current();
                        if (live != nullptr && current != nullptr) current->despawn(live);
                    });
            }
        }
        // The strike lands after the stop too, but only while its fight runs.
        const int64_t fight = SkillHit::CurrentFightId();
        // The timer copies these values and does not capture the skill, so it needs nothing from
        // the object when it fires. The target is copied too: the strike hits where the piece
        // fell, even if the enemy has walked on. With a spacing of 0.5 seconds the second piece
        // appears before the first one strikes at 0.7.
        const engine::Handle<HeroController> owner = m_Hero;
        const float radius = explosion_radius;
        const double ratio = m_DmgRatio;
        const bool hasRatio = !m_SkillModel.list_value.empty();
        engine::callAfterFixedDelay(kStrikeDelay, [fight, owner, target, radius, ratio, hasRatio] {
            if (!SkillHit::FightRuns(fight)) return;
            // The camera shakes for a skill without a main value too; only the damage depends on
            // hasRatio.
            InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
            if (hasRatio) SkillHit::DamageAOE(owner.get(), target.xy(), radius, kAreaCapacity, ratio);
        });
        co_await wait->Wait();
    }
}

void Skill_checkmate::SetDamage(float x, float y) {
    // Returns without a report, because ApplyData has already made one for this cast.
    if (m_SkillModel.list_value.empty()) return;
    SkillHit::DamageAOE(m_Hero.get(), {x, y}, explosion_radius, kAreaCapacity, m_DmgRatio);
}

void Skill_checkmate::SpawnTrapImpact(float x, float y) {
    // The damage comes first and does not depend on the effect, so a missing template or pool
    // costs only the visual.
    SetDamage(x, y);
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && impact_Pref) {
        if (engine::GameObject* impact = pools->spawn(*impact_Pref, {x, y, 0.0f})) {
            impact->setActive(true);
            const engine::Handle<engine::GameObject> held(impact);
            engine::callAfterFixedDelay(kImpactLifetime, [held] {
                engine::GameObject* live = held.get();
                engine::ObjectPools* current = engine::ObjectPools::current();
                if (live != nullptr && current != nullptr) current->despawn(live);
            });
        }
    }
    SoundConfig::getInstance()->PlaySoundPumpkinExplodesImpact();
}

void Skill_checkmate::StopSkill() {
    SkillActiveController::StopSkill();
    stopAllRoutines();
}
