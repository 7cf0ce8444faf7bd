// The hero controls' reset.
#include "game/battle/combatants/HeroControlEventHandler.h"

#include "engine/ui/Joystick.h"

void HeroControlEventHandler::ResetControl() {
    if (engine::ui::Joystick* stick = m_MoveJoystick.get()) stick->reset();
    if (engine::ui::Joystick* stick = m_FireJoystick.get()) stick->reset();
    for (const auto& button : m_SkillButtons)
        if (engine::ui::Joystick* stick = button.get()) stick->reset();
    m_CurrentAttackJoystick = m_FireJoystick;
}
