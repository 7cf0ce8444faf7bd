// Hint triggers of a battle level.
#include "game/battle/session/TipTrigger.h"

#include "engine/core/GameObject.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/TutTrigger.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/GuideText.h"

void TipTrigger::awake() {
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::BoxCollider2D>();
    const int32_t count = GamePlayerPrefs::GetInt(m_TipCode, 0);
    // A code that was never counted reads as 0 and leaves the hint active.
    gameObject().setActive(count < 1 || FORCE_SHOW);
}

void TipTrigger::UpdateName() {
    gameObject().setName(m_TipCode.empty() ? std::string(kNamePrefix) : kNamePrefix + ("_" + m_TipCode));
}

void TipTrigger::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != GameTag::HERO) return;
    const int32_t count = GamePlayerPrefs::GetInt(m_TipCode, 0);
    // Checked again although awake did so already, because another trigger with the same code may
    // have shown the hint in the meantime.
    if (count >= 1 && !FORCE_SHOW) return;
    // Counted before the text is looked up, so a code without a text is used up as well.
    GamePlayerPrefs::SetInt(m_TipCode, count + 1);
    const std::string text = LevelTutorialCalls::HintText.callOr(std::string(), m_TipCode);
    if (!text.empty())
        if (GuideText* guide = GuideText::getInstance()) guide->ShowGuide(text, m_TimeShow);
    gameObject().setActive(false);
}
