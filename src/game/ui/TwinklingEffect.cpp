// Twinkling groups.
#include "game/ui/TwinklingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"

void TwinklingEffect::start() {
    // A group assigned beforehand wins; the object's own is looked up only when none is set.
    if (!m_CanvasGroup) m_CanvasGroup = gameObject().getComponent<engine::ui::CanvasGroup>();
    engine::ui::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        if (Constants::SHOW_LOG)
            SimpleLog::LogError("TwinklingEffect on " + gameObject().name() + ": CanvasGroup is missing");
        return;
    }
    twinkle_.kill();
    // The fade starts from the current opacity, so it has to begin at 0 for the loop to cover the
    // full range. One cycle lasts 2 s, one second each way.
    group->setAlpha(0.0f);
    twinkle_ = engine::ui::DOFade(*group, 1.0f, 1.0f)
                   .setEase(engine::Ease::Linear)
                   .setLoops(-1, engine::LoopType::Yoyo)
                   .setIgnoreTimeScale();
}
