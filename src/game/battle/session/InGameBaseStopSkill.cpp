// Stopping the hero's skills when a run is left.
#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/combatants/BulletCompanions.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/HeroSkillController.h"

// Deactivates the hero's skill first and then ends each projectile still flagged active, which
// also happens when no hero or skill controller is linked.
void InGameBase::StopHeroSkill() {
    try {
        if (HeroController* hero = m_Hero.get())
            if (HeroSkillController* skills = hero->m_SkillsController.get()) skills->DeactiveSkill();
        for (ActiveProjectile* projectile : engine::findAll<ActiveProjectile>())
            if (projectile->IS_ACTIVE) projectile->End();
    } catch (const std::exception& error) {
        // A standard exception skips the steps still left but goes no further than this log line.
        engine::log::error("StopHeroSkill: {}", error.what());
    }
}
