// Pet record and activation.
#include "game/battle/combatants/PetController.h"

#include "engine/core/GameObject.h"

void PetController::SetModel(std::shared_ptr<PetModel> model) {
    m_PetModel = std::move(model);
    m_CoolDownATK = m_PetModel && m_PetModel->m_ASPD > 0 ? 1.0f / m_PetModel->m_ASPD : 0.0f;
}

void PetController::Activate() {
    IS_ACTIVE = true;
    IS_ALIVE = true;
    gameObject().setActive(true);
}
