// Blinking images and texts.
#include "game/ui/AnimBlink.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace {
// Fades an image and a text between two opacities, using those on its own object where none are
// assigned. Each graphic found gets its own sequence, tagged with this component so that the next
// DoBlink can find and kill it.
constexpr float kHalfCycle = 1.0f;
}

void AnimBlink::DoBlink() {
    // Without this a second enable would leave two sequences fading the same graphic.
    engine::TweenManager::current().killByTarget(this);
    engine::ui::Image* image = img.get();
    if (image == nullptr) image = gameObject().getComponent<engine::ui::Image>();
    engine::ui::Text* label = text.get();
    if (label == nullptr) label = gameObject().getComponent<engine::ui::Text>();
    if (image != nullptr) blink(*image);
    if (label != nullptr) blink(*label);
}

void AnimBlink::blink(engine::ui::Graphic& graphic) {
    engine::TweenHandle cycle =
        engine::TweenManager::current()
            .sequence()
            .append(engine::ui::DOFade(graphic, min_opacity, kHalfCycle).setEase(engine::Ease::InOutCubic))
            .append(engine::ui::DOFade(graphic, max_opacity, kHalfCycle).setEase(engine::Ease::InOutCubic))
            .setTarget(this, aliveCheck());
    // -1 repeats without end; with LOOP off the single 2 s cycle ends at max_opacity.
    if (LOOP) cycle.setLoops(-1, engine::LoopType::Restart);
}
