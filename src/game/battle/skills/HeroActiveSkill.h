// The base of a perk that acts in battle as an object of its own: it holds the perk, its level and the
// stats of that level, counts down a cooldown each frame and uses itself when the cooldown runs out. A
// concrete skill supplies UseSkill (which restarts the cooldown) and StopSkill.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroController.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/PerkModel.h"

namespace engine {
class Random;
}

class HeroActiveSkill : public engine::Component {
public:
    float currentCooldown = 0;  // seconds left until the next use
    bool m_Active = false;
    engine::Handle<HeroController> m_Hero;
    // The stats of the current level: the skill's own copy, overwritten field by field at each level.
    ActivePerkStat m_CurrentSkillStat;
    std::shared_ptr<PerkModel> m_SkillData;
    int32_t m_Level = 0;  // from 1; 0 after deactivation
    PerkType perkName = PerkType::None;

    // No effect here; a concrete skill loads its templates.
    virtual void LoadPrefabs() {}
    // Level 1 of the perk, then activated.
    virtual void SetSkill(std::shared_ptr<PerkModel> perk);
    // That level of the perk with the stats of entry min(max(level, 1), entries), then activated.
    virtual void SetSkill(std::shared_ptr<PerkModel> perk, int32_t level);
    // Active and shown.
    virtual void ActivateSkill();
    // Ended: level 0, no perk, StopSkill, hidden.
    virtual void DeactivateSkill();
    // Paused: inactive and hidden; the level and the perk stay.
    virtual void DeactiveSkill();
    // One level up with the stats of the new level; nothing at the last level.
    virtual void LevelUp();
    // The skill's action; it also restarts currentCooldown.
    virtual void UseSkill() = 0;
    // Ends what the skill started.
    virtual void StopSkill() = 0;
    // Copies every stat of `stat` into the current stats.
    virtual void SetIncreaseStat(const ActivePerkStat& stat);
    // Waits `time` seconds (real time when `isRealTime`, fixed steps of game time otherwise), then runs
    // `action` if it has one; run it as one of the skill's routines.
    virtual engine::Task<void> WaitToCallFunc(float time, bool isRealTime, std::function<void()> action);

    // A unit vector at a random angle from the gameplay stream (or `random`).
    engine::Vec2 GetRandomDirection() const;
    engine::Vec2 GetRandomDirection(engine::Random& random) const;

protected:
    // The count of level entries of the held perk; 0 without one.
    int32_t LevelCount() const;
    // The stats of level entry `number` (from 1), clamped into the entries; the perk has at least one.
    const ActivePerkStat& LevelEntry(int32_t number) const;

    // The fixed-step tick: nothing without a hero; the routines stop while the hero is dead; an active
    // skill counts the step off its cooldown and uses itself once it reaches 0. The tick never restarts
    // the cooldown.
    void fixedUpdate() override;
};

// A perk skill granted by equipment; it keeps its level.
class HeroEquipmentPerkSkill : public HeroActiveSkill {
public:
    EquipmentPerkSkill perkEquipmentName = EquipmentPerkSkill::None;

    void LevelUp() override {}
};
