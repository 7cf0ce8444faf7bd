// One enemy of a fight, so far as the battle services, the enemy events and the battle controller use it:
// the point it attacks, its record and hit box, its appearance after a delay, its death and disappearance.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class EnemyController : public CharacterBase {
public:
    // The point the enemy attacks; without one it never attacks.
    engine::Handle<ZombieTargetAttack> m_TargetAttack;
    // The hit box; its centre is where coins of a kill fly from.
    engine::Handle<engine::GameObject> m_HitBox;
    // The configured record of the enemy kind, scaled for this fight.
    std::shared_ptr<EnemyModel> m_EnemyData;

    // Takes a copy of the record with health and attack scaled (never below 0.1) and waits hidden until
    // Appear.
    void InitEnemy(const std::shared_ptr<EnemyModel>& model, double hpScale, double atkScale);
    // Shows the enemy and lets it fight.
    void Appear();
    // Death: the enemy leaves and "OnEnemyDie" is posted with it on the enemy events. Once per life.
    void DoDie();
    // Leaves the fight without a death.
    void DoDisappear();
};
