// Safe-area panels.
#include "game/ui/MySafeAreaDetector.h"

#include "engine/core/GameObject.h"

// Fits the panel's vertical anchors to the safe area: awake makes the first attempt and update
// repeats it until the screen reports a positive height, after which m_AppliedSafeArea turns
// further calls into no-ops.
void MySafeAreaDetector::awake() {
    m_RectTransform = engine::ui::rectOf(gameObject());
    ApplySafeArea();
}

void MySafeAreaDetector::ApplySafeArea() {
    engine::ui::RectTransform* rect = m_RectTransform.get();
    if (m_AppliedSafeArea || rect == nullptr) return;
    const auto screenHeight = static_cast<float>(engine::Screen::height());
    if (!(screenHeight > 0.0f)) return;
    const engine::ScreenRect area = engine::Screen::safeArea();
    // Anchors are fractions of the parent: on a screen 2000 high, an area from y 100 with height
    // 1800 gives 0.05 and 0.95.
    rect->setAnchors({0.0f, area.y / screenHeight}, {1.0f, (area.y + area.height) / screenHeight});
    lastSafeArea = area;
    m_AppliedSafeArea = true;
}
