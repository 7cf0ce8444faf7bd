// Pointless: when an enemy's hit reaches the hero and the skill is ready, the hit is dropped, the hero steps
// back and an avatar stays where it stood, which explodes after its life.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/HeroIllusionHitboxController.h"
#include "game/battle/skills/HeroUniqueSkill.h"

class PointlessAvatar : public engine::Component {
public:
    static constexpr float kExplosionSeconds = 1;

    engine::Handle<CharacterBase> m_Hero;
    engine::Handle<HeroIllusionHitboxController> m_Illusion;
    std::optional<engine::Template> explode_pref;
    double m_DmgRatio = 0;
    double m_CurrentHP = 0, m_HP = 0;
    float m_ExplodeRadius = 1;
    // Its life in seconds, and the time left of it.
    float m_Duration = 0;
    float m_Cooldown = 0;

    HeroController* Hero() const;
    // Shown, with its whole life ahead.
    void ResetAvatar();
    // While shown: the life runs by one physics step; at 0 or below it explodes.
    void OnFixedStep();
    // The explosion's hit and effect, then hidden.
    void StartExplode();
    // The area hit at the avatar, every collider within m_ExplodeRadius.
    void Explode();

protected:
    void awake() override;
    void fixedUpdate() override { OnFixedStep(); }
};

class HeroSkillPointless : public HeroUniqueSkill {
public:
    static constexpr const char* kAvatarPath = "Prefabs/Gameplay/HeroUniqueSkill/Pointless/PointlessAvatar";
    // Its cooldown, whatever the configuration says.
    static constexpr float kCooldown = 10;

    engine::Handle<PointlessAvatar> avatar;
    std::optional<engine::Template> avatar_Pref;
    float m_HeroBackoutDistance = 2;
    float m_DmgRatio = 0.5f;
    float m_DmgRange = 1;

    void ApplySkillData() override;
    void ApplyTemplateData(const nlohmann::json& templateData) override;
    // The hero's base level has reached the unlock level.
    bool CanActive() const;
    // Active and off cooldown: the avatar, the cooldown restarted, true; otherwise false.
    bool ActiveSkill();
    // The avatar where the hero stands, the hero m_HeroBackoutDistance to the left.
    void SpawnAvatar();

protected:
    void awake() override;
    // The avatar is an object of its own: it goes with the skill.
    void onDestroy() override;
};
