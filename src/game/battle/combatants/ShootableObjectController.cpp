// Breakable props and hero trigger zones.
#include "game/battle/combatants/ShootableObjectController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/session/GameTag.h"
#include "game/sound/SoundConfig.h"

bool ShootableObjectController::DoHitted(double dam) {
    // Hit points at or below 0 mean broken: later hits end here, before the callbacks run.
    if (m_HP <= 0) return false;
    m_HP -= dam;
    // Runs before the break test, so a callback that raises the hit points above 0 prevents the
    // break.
    if (OnHitted) OnHitted(dam);
    // The callback may have changed the hit points.
    if (m_HP <= 0) DoBreak();
    // The hit that breaks the object also returns true.
    return true;
}

void ShootableObjectController::DoBreak() {
    if (OnBreak) OnBreak();
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundWoodBreak();
}

void ColliderZoneController::onTriggerEnter2D(engine::Collider2D& other) {
    // Calling an empty std::function throws, so an unset callback is tested first.
    if (other.gameObject().tag() == GameTag::HERO_HITBOX && m_OnHeroJoinZone) m_OnHeroJoinZone();
}

void ColliderZoneController::onTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == GameTag::HERO_HITBOX && m_OnHeroLeftZone) m_OnHeroLeftZone();
}
