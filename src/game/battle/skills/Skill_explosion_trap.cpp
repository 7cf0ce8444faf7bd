// The explosion trap.
#include "game/battle/skills/Skill_explosion_trap.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/core/CallFuncDelay.h"
#include "game/sound/SoundConfig.h"

namespace {

// What a trap's explosions use: the skill's values at the cast, the hero and the fight it belongs to. The
// trap outlives its skill object, which may be back in its pool or cast again meanwhile.
struct TrapShot {
    // A handle, because the hero may be gone by the time the trap explodes; it is resolved again
    // at each explosion.
    engine::Handle<HeroController> hero;
    std::optional<engine::Template> impact;
    engine::Vec2 at{};
    float radius = 1;
    double ratio = 0;
    bool hasRatio = false;
    // The fight that was current when the shot was built. An explosion that comes due after that
    // fight has ended does nothing.
    int64_t fight = 0;
};

// Every explosion goes through here, with all its input taken from the shot and none from the
// skill object.
void explode(const TrapShot& shot) {
    if (!SkillHit::FightRuns(shot.fight)) return;
    // Without a main value only the damage is left out; the effect, sound and camera shake still
    // play.
    if (shot.hasRatio)
        SkillHit::DamageAOE(shot.hero.get(), shot.at, shot.radius, Skill_explosion_trap::kAreaCapacity,
                            shot.ratio);
    if (shot.impact) {
        engine::GameObject* effect = shot.impact->instantiate({shot.at.x, shot.at.y, 0.0f}, 0.0f);
        if (effect != nullptr) effect->setActive(true);
        // The delayed call keeps a handle, so an effect destroyed earlier by something else is
        // simply skipped.
        const engine::Handle<engine::GameObject> held(effect);
        CallFuncDelay::CallFunc(Skill_explosion_trap::kImpactLifetime, false, [held] {
            if (engine::GameObject* live = held.get()) engine::destroy(live);
        });
    }
    SoundConfig::getInstance()->PlaySoundPumpkinExplodesImpact();
    InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
}

}  // namespace

void Skill_explosion_trap::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    readFloat(section(data, "fields"), "explosion_radius", explosion_radius);
    trap_pref = SkillTemplates::TemplateOf(data, "trap_pref");
    trap_impact_pref = SkillTemplates::TemplateOf(data, "trap_impact_pref");
}

void Skill_explosion_trap::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnTrap();
}

// Takes the first list value as the damage ratio. An empty list is reported and remembered in
// hasRatio_, which keeps a missing value distinct from a real ratio of 0.
void Skill_explosion_trap::ApplyData() {
    SkillActiveController::ApplyData();
    hasRatio_ = !m_SkillModel.list_value.empty();
    if (!hasRatio_) SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
    m_DmgRatio = hasRatio_ ? m_SkillModel.list_value[0] : 0.0;
}

void Skill_explosion_trap::SpawnTrap() {
    targetPos = SkillHit::AimPoint(m_Hero.get());
    // Cleared before the early returns, so a cast that creates no trap does not leave the handle
    // on the previous one.
    trap = {};
    if (!trap_pref) return;
    // The trap is drawn 0.2 below the aim point, while the blast stays centred on the aim point:
    // for an aim y of 1.0 the trap stands at 0.8 and the damage is dealt around 1.0.
    engine::GameObject* object = trap_pref->instantiate({targetPos.x, targetPos.y - 0.2f, 0.0f}, 0.0f);
    if (object == nullptr) return;
    object->setActive(true);
    trap = engine::Handle<engine::GameObject>(object);
    // One snapshot is shared by the delay and both animation callbacks, and it lives as long as
    // any of them still holds it. A later cast makes its own, so it cannot change the values of a
    // trap already on the ground.
    auto shot = std::make_shared<TrapShot>(TrapShot{m_Hero, trap_impact_pref, targetPos, explosion_radius,
                                                    m_DmgRatio, hasRatio_, SkillHit::CurrentFightId()});
    // The growth starts from nothing; z stays 1 because the trap is flat.
    object->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    const engine::Handle<engine::GameObject> held(object);
    engine::DOScale(*object, 1.0f, kGrowSeconds).setEase(engine::Ease::OutBack);
    // The trap arms and blasts on fixed steps: the same step at any frame rate; the growth is only drawn.
    engine::callAfterFixedDelay(kGrowSeconds, [held, shot] {
        engine::GameObject* live = held.get();
        if (live == nullptr) return;
        auto* figure = live->getComponentInChildren<engine::SkeletonAnimation>();
        if (figure == nullptr) return;
        // Moves the animation to fixed steps as well, so its attack events keep the same timing as
        // the arming delay.
        figure->setAdvanceOnFixedStep(true);
        figure->state().clearTrack(0);
        engine::TrackEntry idle = figure->state().setAnimation(0, IDLE_ANIMATION, false);
        // The callbacks are attached to the entry of this one non-looping run. An "idle" with two
        // attack events gives three explosions: one for each event and a last one on completion.
        idle.onEvent([shot](engine::TrackEntry, const engine::AnimationEvent& event) {
            if (event.name == ATTACK_EVENT) explode(*shot);
        });
        idle.onComplete([held, shot](engine::TrackEntry) {
            explode(*shot);
            // The trap is destroyed through a separate zero-delay call, not inside the completion
            // callback, which is raised by a figure belonging to that same trap.
            CallFuncDelay::CallFunc(0.0f, false, [held] {
                if (engine::GameObject* gone = held.get()) engine::destroy(gone);
            });
        });
    });
}

// Uses the skill's present values and the current fight, unlike a placed trap, which keeps those
// of its cast.
void Skill_explosion_trap::SpawnTrapImpact(float x, float y) {
    explode(TrapShot{m_Hero,
                     trap_impact_pref,
                     {x, y},
                     explosion_radius,
                     m_DmgRatio,
                     hasRatio_,
                     SkillHit::CurrentFightId()});
}

// Deals the area damage alone, with no effect, sound, shake or check of the fight.
void Skill_explosion_trap::SetDamage(float x, float y) {
    if (!hasRatio_) return;
    SkillHit::DamageAOE(m_Hero.get(), {x, y}, explosion_radius, kAreaCapacity, m_DmgRatio);
}
