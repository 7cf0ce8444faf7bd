// Enemy life: set-up, appearance, death and disappearance.
#include "game/battle/combatants/EnemyController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/battle/session/EnemyObserverCenter.h"

void EnemyController::InitEnemy(const std::shared_ptr<EnemyModel>& model, double hpScale, double atkScale) {
    m_EnemyData = model ? model->Clone() : std::make_shared<EnemyModel>();
    m_EnemyData->m_HP = std::max(0.1, m_EnemyData->m_HP * hpScale);
    m_EnemyData->m_ATK = std::max(0.1, m_EnemyData->m_ATK * atkScale);
    m_HP = m_EnemyData->m_HP;
    m_ATK = m_EnemyData->m_ATK;
    m_MoveSpeed = m_EnemyData->m_MoveSpeed;
    IS_ALIVE = false;
    CAN_FOCUS = false;
    gameObject().setActive(false);
}

void EnemyController::Appear() {
    gameObject().setActive(true);
    IS_ALIVE = true;
    CAN_FOCUS = true;
}

void EnemyController::DoDie() {
    if (!IS_ALIVE) return;
    IS_ALIVE = false;
    CAN_FOCUS = false;
    m_HP = 0;
    EnemyObserverCenter::DefaultCenter()->PostNotification("OnEnemyDie", this);
    engine::destroy(&gameObject());
}

void EnemyController::DoDisappear() {
    IS_ALIVE = false;
    CAN_FOCUS = false;
    engine::destroy(&gameObject());
}
