// The cooldown bar.
#include "game/ui/CooldownBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"

// Drives a fill image and an optional slider from one value capped at 1, and shows or hides the
// bar by its scale. awake fills the bar and records the scale that Show restores, using 1 on each
// axis when the placed x scale is 0.
void CooldownBar::awake() {
    SetValue(1.0f, false);
    const engine::Vec3 scale = gameObject().transform().localScale();
    m_FirstScale = scale.x == 0.0f ? engine::Vec3{1.0f, 1.0f, 1.0f} : scale;
    if (engine::ui::Image* fill = m_ImgMainProgress.get()) fill->setColor(BAR_COLOR);
}

void CooldownBar::SetValue(float value, bool /*subFX*/) {
    m_Value = std::min(value, 1.0f);
    if (engine::ui::Image* fill = m_ImgMainProgress.get()) fill->setFillAmount(m_Value);
    if (engine::ui::Slider* slider = m_SliderMain.get()) slider->setValue(m_Value);
}

void CooldownBar::Show() {
    // Drops a pending delayed "Hide", which would otherwise hide the bar just shown.
    cancelDelayed("Hide");
    gameObject().transform().setLocalScale(m_FirstScale);
}

void CooldownBar::Hide() {
    gameObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
}
