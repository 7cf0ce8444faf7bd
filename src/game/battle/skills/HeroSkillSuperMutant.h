// Super Mutant: an attack-speed bonus for the firing's duration and a bat that burns the enemies around
// it meanwhile.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/skills/HeroUniqueSkill.h"

class SuperMutantBat : public engine::Component {
public:
    // The most colliders one burn considers.
    static constexpr int32_t kBurnCapacity = 20;

    // Burning.
    bool IS_ACTIVE = false;
    engine::Handle<CharacterBase> m_Hero;
    engine::Handle<engine::ParticleSystem> m_BatParticle;
    double m_DPS = 0;
    // Seconds between two burns.
    float m_DmgDeltaTime = 0.5f;
    float m_DmgRadius = 1;

    HeroController* Hero() const;
    // Shows and plays the particle effect.
    void StartSkill();
    // Over the hero's target (4 ahead of the hero without one), half a unit up, and the burn starts.
    void SpawnBat();
    // A burn at once, then one every m_DmgDeltaTime while burning.
    engine::Task<void> StartBurn();
    // The area hit of m_DPS x m_DmgDeltaTime within m_DmgRadius, at most kBurnCapacity colliders.
    void SetDamage(engine::Vec2 pos);
    void StopSkill() { DespawnBat(); }
    // Stops the burn and the effect and returns the bat to its pool.
    void DespawnBat();
};

class HeroSkillSuperMutant : public HeroUniqueSkill {
public:
    static constexpr const char* kBatPath = "Prefabs/Gameplay/HeroUniqueSkill/SuperMutant/SuperMutantBat";
    static constexpr int32_t kAnimTrack = 10;

    std::optional<engine::Template> m_Bat_Pref;
    // The bats summoned and not yet stopped.
    std::vector<engine::Handle<SuperMutantBat>> list_BatArmy;
    engine::Handle<engine::SkeletonAnimation> skeletonGraphic_Hero;
    float m_ASPDBonus = 2;
    // The bat's damage per second as a multiple of the hero's attack.
    float m_BatDmgRatio = 7;
    // Not used: the bat's radius is its own.
    float m_BatDmgRadius = 2;

    void OnFixedStep() override;
    void ApplySkillData() override;
    void ApplyTemplateData(const nlohmann::json& templateData) override;
    // The bonus and a bat at once, without touching the cooldown; both end after m_Duration.
    void ActiveSkill();
    void ApplyAttackSpeed();
    void SummonBat();
    void StopBat(SuperMutantBat* bat);
    void StopAttackSpeed();
    // Its bats stop and the bonus goes back to 0, so nothing of a firing outlives the skill object.
    void OnRemoved() override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Sets the attack-speed node and recomputes the attack speed.
    static void SetAttackSpeedNode(double value);
    void PlayHeroTrack(const char* animation);
    bool bonusHeld_ = false;
};
