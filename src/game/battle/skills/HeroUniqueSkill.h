// The base of the hero's unique skills: the level gate, the cooldown counted per physics step, the
// configuration it was given; the hero-damage hit and the area hit the skills deal; and the detail widget
// of one unique skill.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamModel.h"
#include "game/core/EnumNames.h"
#include "game/database/records/HeroTables.h"

class EnemyController;
class HeroController;
class HeroModel;

enum class HeroUniqueSkillNameCode : int32_t {
    None = 0,
    Pointless = 1,
    SpiralShuriken = 2,
    BountyShip = 3,
    DestructiveMagic = 4,
    SuperMutant = 5,
    Snowball = 6,
    DemolitionGrenade = 7
};

template <>
struct EnumNames<HeroUniqueSkillNameCode> {
    static constexpr EnumName<HeroUniqueSkillNameCode> entries[] = {
        {HeroUniqueSkillNameCode::None, "None"},
        {HeroUniqueSkillNameCode::Pointless, "Pointless"},
        {HeroUniqueSkillNameCode::SpiralShuriken, "SpiralShuriken"},
        {HeroUniqueSkillNameCode::BountyShip, "BountyShip"},
        {HeroUniqueSkillNameCode::DestructiveMagic, "DestructiveMagic"},
        {HeroUniqueSkillNameCode::SuperMutant, "SuperMutant"},
        {HeroUniqueSkillNameCode::Snowball, "Snowball"},
        {HeroUniqueSkillNameCode::DemolitionGrenade, "DemolitionGrenade"},
    };
};

class HeroUniqueSkill : public engine::Component {
public:
    static constexpr const char* kFolder = "Prefabs/Gameplay/HeroUniqueSkill/";
    // Bullets, bats and effects of a skill are pooled with this many made ahead.
    static constexpr int32_t kPoolSize = 5;

    // The owning hero (a HeroController; held through its base because the hero's header includes the
    // holder's).
    engine::Handle<CharacterBase> m_Hero;
    std::optional<HeroUniqueSkillData> data;
    HeroUniqueSkillNameCode m_Namecode = HeroUniqueSkillNameCode::None;
    // The hero's current level has reached the unlock level.
    bool IS_ACTIVE = false;
    float m_Cooldown = 0;
    // Time left until the next firing; may fall below 0.
    float m_CurrentCooldown = 0;
    float m_Duration = 0;

    HeroController* Hero() const;
    // The level gate, then the cooldown runs by one physics step while active. A skill extends it, base
    // first, and fires when Ready().
    virtual void OnFixedStep();
    // Stores the configuration and applies it when there is one.
    virtual void SetSkill(const std::optional<HeroUniqueSkillData>& skillData);
    // The base takes cooldown and duration; a skill then reads its list_value entries.
    virtual void ApplySkillData();
    virtual void StopSkill() {}
    // Called by the holder just before it destroys the skill object.
    virtual void OnRemoved() {}
    // The template's data: "fields" sets public fields by name, "templates" names the bullet and companion
    // templates; what is absent keeps its construction default.
    virtual void ApplyTemplateData(const nlohmann::json& templateData) { (void)templateData; }

    // Cooldown run out, active and the hero alive.
    bool Ready() const;
    // The cooldown restarts at its full value; what it overshot is dropped.
    void RestartCooldown() { m_CurrentCooldown = m_Cooldown; }

protected:
    void fixedUpdate() override { OnFixedStep(); }
    // list_value[index] into `field`; a shorter list keeps the field and is logged once per application.
    void ReadListValue(size_t index, float& field);
    void ReadListValue(size_t index, double& field);

private:
    bool reportedShortList_ = false;
};

// What the unique skills deal: the hero-side damage rule on the hero's current record.
namespace UniqueSkillHit {

// base x (1 + max(0, bonus)); critical when crit chance x 100 is above a roll of 0..99 from the gameplay
// stream, then x (crit damage + 1). A Bullet record with a new instance id and nothing else set.
DamModel RollHeroDamage(const HeroModel& hero, double baseDamage);
// The roll on attack x ratio delivered to the enemy when it can be hit; true when taken.
bool HeroDamageHit(const HeroController* hero, EnemyController* enemy, double ratio);
// The enemies whose "Enemy"-tagged colliders of the layer "Enemy" overlap the circle, each struck once with
// its own roll of `baseDamage`; `capacity` above 0 considers at most that many colliders (the shared buffer
// of that size), 0 every one. Returns the hits taken.
int32_t AreaHitBase(const HeroController* hero, engine::Vec2 point, float radius, int32_t capacity,
                    double baseDamage);
// The same with base = attack x ratio.
int32_t AreaHit(const HeroController* hero, engine::Vec2 point, float radius, int32_t capacity, double ratio);

}  // namespace UniqueSkillHit

// The detail widget of one unique skill; the screen that shows it fills the fields.
class HeroUniqueSkillDetail : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgSkill;
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<engine::ui::Text> txtSkillName;
    engine::Handle<engine::ui::Text> txtSkillDesc;
    engine::Handle<engine::GameObject> panelLock;
};
