// The hero's on-screen controls: the move joystick, the fire joystick and the aimed skill buttons, and
// which stick currently aims the attack.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Joystick.h"

class HeroControlEventHandler : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> m_MoveJoystick;
    engine::Handle<engine::ui::Joystick> m_FireJoystick;
    std::vector<engine::Handle<engine::ui::Joystick>> m_SkillButtons;
    engine::Handle<engine::ui::Joystick> m_CurrentAttackJoystick;

    // Both joysticks and every skill button back to rest; the fire joystick aims the attack again.
    void ResetControl();
};
