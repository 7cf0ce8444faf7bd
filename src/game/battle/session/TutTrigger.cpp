// Lesson triggers of a battle level.
#include "game/battle/session/TutTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameTag.h"
#include "game/services/GamePlayerPrefs.h"

// The key depends on the code alone, so all triggers of one lesson share a single seen mark
// whatever their phase.
std::string TutTrigger::SeenKey(TutCode code) {
    return kSeenPrefix + EnumToString(code);
}

void TutTrigger::awake() {
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::BoxCollider2D>();
    SetArmed(GamePlayerPrefs::GetInt(SeenKey(m_TutCode), 0) < 1 || CAN_LOOP);
}

void TutTrigger::UpdateName() {
    gameObject().setName("Tut_" + EnumToString(m_TutCode) + "_" + EnumToString(m_TriggerPhase));
}

// Disarming shrinks the object to scale zero instead of deactivating it, which leaves its box
// without any area to walk into.
void TutTrigger::SetArmed(bool armed) {
    const float scale = armed ? 1.0f : 0.0f;
    transform().setLocalScale({scale, scale, scale});
}

void TutTrigger::onTriggerEnter2D(engine::Collider2D& other) {
    if (m_Triggered || other.gameObject().tag() != GameTag::HERO) return;
    HeroController* hero = other.gameObject().getComponent<HeroController>();
    if (hero == nullptr || !hero->IS_ALIVE) return;
    m_Hero = hero;
    const int32_t seen = GamePlayerPrefs::GetInt(SeenKey(m_TutCode), 0);
    // The StartTut trigger sets the seen mark, so the lesson's later phases already find it set
    // and must still pass. Only another StartTut is turned away by it, unless CAN_LOOP is on.
    if (seen == 0 || CAN_LOOP) {
        if (m_TriggerPhase == TriggerPhase::StartTut) GamePlayerPrefs::SetInt(SeenKey(m_TutCode), 1);
    } else if (m_TriggerPhase == TriggerPhase::StartTut) {
        return;
    }
    // Set before the call, so a contact arriving while the lesson is being started does not report
    // the trigger twice.
    m_Triggered = true;
    LevelTutorialCalls::TriggerReached.callIfAny(hero, m_TutCode, m_TriggerPhase, m_DelayTime,
                                                 m_IsLockControl);
    SetArmed(false);
}
