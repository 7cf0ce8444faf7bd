// The hero of a fight, so far as the battle services, the battle controller and the companion manager use
// it: its records, control switches, the point enemies attack and its health bar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/ZombieTargetAttack.h"
#include "game/battle/skills/BloodBar.h"

class HeroModel;

class HeroController : public CharacterBase {
public:
    engine::Handle<ZombieTargetAttack> m_ZombieTargetAttack;
    // The hero's full and current records; the current one carries the fight's health.
    std::shared_ptr<HeroModel> m_HeroData;
    std::shared_ptr<HeroModel> m_HeroDataCurrent;
    std::function<void()> m_OnDie;
    bool m_CanControl = false;
    // Slot limit of held active perks and of held passive perks.
    int32_t m_SkillLimit = 6;
    engine::Handle<BloodBar> m_BloodBar;

    HeroController() { m_PlayTeam = PlayTeam::Team_A; }

    // Keeps a copy of the record as both the full and the current record.
    void SetHeroData(const HeroModel& hero);
    // Hittable, movable and controlled.
    virtual void StartControl();
    // Not controlled any more; nothing when the hero is dead.
    virtual void StopControl();
    // A fresh fight state from the current record (alive, full health, its attack and speed), then control.
    virtual void ResetHero();
};
