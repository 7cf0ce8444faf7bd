// A pet of the fight, so far as the pet manager places it: its record, attack cooldown, master and
// activation. Its following and attacking belong to the pet behaviour.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/HeroController.h"
#include "game/loadout/PetModel.h"

class PetController : public CharacterBase {
public:
    std::shared_ptr<PetModel> m_PetModel;
    // Seconds between attacks: 1 / the record's attack speed (0 without a speed).
    float m_CoolDownATK = 0;
    engine::Handle<HeroController> m_Hero;
    bool IS_ACTIVE = false;

    PetController() { m_PlayTeam = PlayTeam::Team_A; }

    void SetModel(std::shared_ptr<PetModel> model);
    // The pet takes part in the fight again: active, alive, shown.
    void Activate();
};
