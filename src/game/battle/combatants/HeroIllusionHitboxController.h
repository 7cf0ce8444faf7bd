// An illusion's hit box: its object is tagged "HeroIllusion"; hits go to an installed listener while the
// illusion can be hit.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/battle/combatants/DamModel.h"

class EnemyController;

class HeroIllusionHitboxController : public engine::Component {
public:
    // Its answer is not used.
    std::function<bool(const DamModel&, EnemyController*)> m_OnHitByEnemies;
    bool m_CanBeHit = true;

    // Passes the hit to the listener while the illusion can be hit; true when it was passed on.
    bool DoHittedByEnemies(const DamModel& dm, EnemyController* enemy);

protected:
    void awake() override;
};
