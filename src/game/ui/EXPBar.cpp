// The experience bar.
#include "game/ui/EXPBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

// Drives a progress fill, a completion overlay and a blink image from one value. SetValue is the
// hub: it stores the value, updates the fill, ends the running colour cycle, then starts either
// ColorLerp when full or Blink when not. The two tweens live differently: the blink is built once
// in awake and replayed, while the colour cycle is killed and rebuilt from colorStops. Show and
// Hide work only through the object's scale.
std::array<engine::Color, 18> EXPBar::DefaultColorStops() {
    using engine::Color;
    return {Color::fromRgba8(255, 255, 0), Color::fromRgba8(255, 170, 0), Color::fromRgba8(255, 85, 0),
            Color::fromRgba8(255, 0, 0),   Color::fromRgba8(255, 0, 85),  Color::fromRgba8(255, 0, 170),
            Color::fromRgba8(255, 0, 255), Color::fromRgba8(170, 0, 255), Color::fromRgba8(85, 0, 255),
            Color::fromRgba8(0, 0, 255),   Color::fromRgba8(0, 85, 255),  Color::fromRgba8(0, 170, 255),
            Color::fromRgba8(0, 255, 255), Color::fromRgba8(0, 255, 170), Color::fromRgba8(0, 255, 85),
            Color::fromRgba8(0, 255, 0),   Color::fromRgba8(75, 255, 0),  Color::fromRgba8(170, 255, 0)};
}

void EXPBar::awake() {
    SetValue(1.0f);
    ResetBlink();
    // The blink sequence is built once and kept after it finishes, so Blink can restart it;
    // without a blink image the handle stays empty and Blink does nothing.
    if (engine::ui::Image* blink = m_ImgBlink.get()) {
        engine::Handle<EXPBar> self(this);
        tweeningBlink = engine::TweenManager::current()
                            .sequence()
                            .append(engine::ui::DOColor(*blink, engine::Color::white(), 0.1f))
                            .append(engine::ui::DOColor(*blink, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.1f))
                            .appendCallback([self] {
                                if (EXPBar* live = self.get()) live->ResetBlink();
                            })
                            .setAutoKill(false)
                            .setTarget(this, aliveCheck());
    }
    const engine::Vec3 scale = gameObject().transform().localScale();
    // A bar scaled to zero at creation would give Show nothing visible to restore, so a zero x
    // falls back to full scale.
    m_FirstScale = scale.x == 0.0f ? engine::Vec3{1.0f, 1.0f, 1.0f} : scale;
    if (engine::ui::Image* overlay = m_ImgCompletedProgress.get()) {
        overlay->setFillAmount(1.0f);
        // SetValue above has just shown the overlay; it is hidden again until a later SetValue
        // gives a full value.
        overlay->gameObject().setActive(false);
    }
}

void EXPBar::onDestroy() {
    tweeningBlink.kill();
    stopColorCycle();
}

void EXPBar::stopColorCycle() {
    tweeningColor.kill();
    tweeningColor = {};
}

void EXPBar::SetValue(float value) {
    ResetBlink();
    // Only the upper end is capped: 1.3 is stored as 1.0 and counts as full, while 0.4 stays 0.4
    // and leads to the flash.
    m_Value = std::min(value, 1.0f);
    if (engine::ui::Image* fill = m_ImgMainProgress.get()) fill->setFillAmount(m_Value);
    stopColorCycle();
    engine::ui::Image* overlay = m_ImgCompletedProgress.get();
    // Without an overlay the method ends here, so neither the cycle nor the flash starts.
    if (overlay == nullptr) return;
    overlay->gameObject().setActive(m_Value >= 1.0f);
    if (m_Value >= 1.0f)
        ColorLerp();
    else
        Blink();
}

void EXPBar::Blink() {
    if (!tweeningBlink.isActive()) return;
    tweeningBlink.complete();
    tweeningBlink.restart();
}

void EXPBar::ResetBlink() {
    if (engine::ui::Image* blink = m_ImgBlink.get()) blink->setColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
}

void EXPBar::ColorLerp() {
    engine::ui::Image* overlay = m_ImgCompletedProgress.get();
    if (overlay == nullptr) return;
    stopColorCycle();
    engine::TweenHandle sequence = engine::TweenManager::current().sequence();
    for (const engine::Color& stop : colorStops)
        sequence.append(engine::ui::DOColor(*overlay, stop, 0.1f));
    // One round lasts 1.9 seconds: 18 stops of 0.1 plus the 0.1 pause. It ignores the time scale,
    // so it keeps running while the game is paused.
    sequence.appendInterval(0.1f).setLoops(-1).setIgnoreTimeScale().setTarget(this, aliveCheck());
    tweeningColor = sequence;
}

void EXPBar::Show() {
    // A delayed Hide still pending would otherwise shrink the bar again after it was shown.
    cancelDelayed("Hide");
    engine::DOKill(gameObject());
    gameObject().transform().setLocalScale(m_FirstScale);
}

void EXPBar::Hide() {
    gameObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
    // Show does not bring the cycle back; the next full SetValue does.
    stopColorCycle();
}
