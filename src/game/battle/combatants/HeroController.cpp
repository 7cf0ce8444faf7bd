// The hero's records and control switches.
#include "game/battle/combatants/HeroController.h"

#include "game/hero/HeroModel.h"

void HeroController::SetHeroData(const HeroModel& hero) {
    m_HeroData = std::make_shared<HeroModel>(hero);
    m_HeroDataCurrent = std::make_shared<HeroModel>(hero);
}

void HeroController::StartControl() {
    CAN_HITTED = true;
    CAN_FOCUS = true;
    m_CanControl = true;
    IS_MOVING = false;
}

void HeroController::StopControl() {
    if (!IS_ALIVE) return;
    m_CanControl = false;
    IS_MOVING = false;
}

void HeroController::ResetHero() {
    IS_ALIVE = true;
    IS_KNOCKING_BACK = false;
    IS_ATTACKING = false;
    IS_INVULNERABLE = false;
    if (m_HeroDataCurrent) {
        m_HeroDataCurrent->ResetHero();
        m_HP = m_HeroDataCurrent->m_MaxHP;
        m_ATK = m_HeroDataCurrent->m_Dmg;
        m_MoveSpeed = m_HeroDataCurrent->m_MoveSpeed;
    }
    StartControl();
}
