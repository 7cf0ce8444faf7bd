// The unique skills that fire hero bullets: a ship and a snowball that sweep the hero's row, a shuriken
// and a grenade thrown at the target that explode where they end, and falling comets.
#pragma once

#include <optional>

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/HeroUniqueSkill.h"

class HeroBulletController;

// A skill that fires each time it is Ready() and CanFire(), then restarts its cooldown; its damage ratio is
// the level's first list value.
class HeroSkillFiring : public HeroUniqueSkill {
public:
    float m_DmgRatio;

    void OnFixedStep() override;
    void ApplySkillData() override;
    // "fields" sets m_DmgRatio; a skill then reads its own fields and templates.
    void ApplyTemplateData(const nlohmann::json& templateData) override;
    // Fires at once, whatever the cooldown, level or hero state; the cooldown is left as it is.
    virtual void ActiveSkill() = 0;

protected:
    explicit HeroSkillFiring(float dmgRatio = 0.5f) : m_DmgRatio(dmgRatio) {}
    virtual bool CanFire() const { return true; }
};

// A throw whose end explodes: the area hit at the bullet, every collider within m_DmgRadius.
class HeroSkillExplodingThrow : public HeroSkillFiring {
public:
    float m_DmgRadius = 1;

    void ApplyTemplateData(const nlohmann::json& templateData) override;
    void DoExplode(HeroBulletController* bullet);
};

class HeroSkillBountyShip : public HeroSkillFiring {
public:
    static constexpr const char* kFallbackBullet =
        "Prefabs/Gameplay/HeroUniqueSkill/SpiralShuriken/bullet_SprialShuriken";

    std::optional<engine::Template> m_Ship_Pref;
    float m_Ship_Speed = 5;

    void ApplyTemplateData(const nlohmann::json& templateData) override;
    void ActiveSkill() override { SpawnShip(); }
    // From 3 behind the hero along its row to the right, piercing.
    void SpawnShip();

protected:
    void awake() override;
};

class HeroSkillSnowball : public HeroSkillFiring {
public:
    static constexpr const char* kFallbackBullet =
        "Prefabs/Gameplay/HeroUniqueSkill/Snowball/bullet_Snowball";

    std::optional<engine::Template> m_Snowball_Pref;
    float m_Snowball_Speed = 8;

    HeroSkillSnowball() : HeroSkillFiring(5) {}
    void ApplyTemplateData(const nlohmann::json& templateData) override;
    void ActiveSkill() override { SpawnSnowball(); }
    void SpawnSnowball();

protected:
    void awake() override;
};

class HeroSkillSpiralShuriken : public HeroSkillExplodingThrow {
public:
    static constexpr const char* kFallbackBullet =
        "Prefabs/Gameplay/HeroUniqueSkill/SpiralShuriken/bullet_SprialShuriken";

    std::optional<engine::Template> m_Bullet_Pref;

    void ApplyTemplateData(const nlohmann::json& templateData) override;
    void ActiveSkill() override { ThrowShuriken(); }
    // Straight at the target's hit box, or at (hero x + 4, hero y) without a target; the touch deals
    // nothing, the end explodes.
    void ThrowShuriken();

protected:
    void awake() override;
};

class HeroSkillDemolitionGrenade : public HeroSkillExplodingThrow {
public:
    static constexpr const char* kFallbackBullet =
        "Prefabs/Gameplay/HeroUniqueSkill/HeroSkillDemolitionGrenade/bullet_HeroSkillDemolitionGrenade";

    std::optional<engine::Template> m_Grenade_Pref;

    void ApplySkillData() override;
    void ApplyTemplateData(const nlohmann::json& templateData) override;
    void ActiveSkill() override { ThrowGrenade(); }
    // Lobbed at the target's hit box; the touch deals nothing, the end explodes.
    void ThrowGrenade();

protected:
    void awake() override;
    // Only while the hero has a target.
    bool CanFire() const override;
};

class HeroSkillDestructiveMagic : public HeroSkillFiring {
public:
    static constexpr const char* kFallbackBullet =
        "Prefabs/Gameplay/HeroUniqueSkill/DestructiveMagic/bullet_DestructiveMagic";
    // The most colliders one comet's explosion considers.
    static constexpr int32_t kExplosionCapacity = 30;

    std::optional<engine::Template> m_Bullet_Pref;
    // Not used.
    float m_DmgRadius = 1;
    int32_t comet_count = 3;
    float explosion_radius = 1;
    // Game seconds between two comets.
    float waitForSecondsComet = 0.3f;

    void ApplyTemplateData(const nlohmann::json& templateData) override;
    void ActiveSkill() override;
    // comet_count comets in front of the hero, waitForSecondsComet apart.
    engine::Task<void> IESpawnCometGroup();
    void SpawnComet(engine::Vec2 targetPos, engine::Vec2 start_pos);
    // The area hit at the comet's target, at most kExplosionCapacity colliders.
    void SetDamage(engine::Vec2 pos);

protected:
    void awake() override;
};
