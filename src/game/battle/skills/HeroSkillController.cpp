// The unique-skill holder.
#include "game/battle/skills/HeroSkillController.h"

#include "game/battle/combatants/HeroController.h"

HeroController* HeroSkillController::Hero() const {
    return dynamic_cast<HeroController*>(m_Hero.get());
}
