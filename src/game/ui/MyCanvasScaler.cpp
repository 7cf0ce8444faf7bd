// Canvas scaling by screen shape.
#include "game/ui/MyCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

// Sorts the screen's width-to-height ratio into long, medium or square and gives the canvas scaler
// the match value set for that shape.
void MyCanvasScaler::UpdateCanvasScaler() {
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    if (width == 0) return;
    ratio = static_cast<float>(width) / static_cast<float>(height);
    auto* scaler = gameObject().getComponent<engine::ui::CanvasScaler>();
    if (scaler == nullptr) return;
    scaler->setReferenceResolution(DESIGN_SIZE);
    // The first limit is 640 / 1280 = 0.5. A 1080 x 2400 screen (0.45) counts as long, 1080 x 1920
    // (0.5625) as medium and 1536 x 2048 (0.75) as square.
    if (ratio <= DESIGN_SIZE.x / DESIGN_SIZE.y)
        m_MatchType = m_MT_Long;
    else if (ratio < kSquareRatio)
        m_MatchType = m_MT_Medium;
    else
        m_MatchType = m_MT_Square;
    scaler->setMatchWidthOrHeight(GetMatchTypeValue(m_MatchType));
}

float MyCanvasScaler::GetMatchTypeValue(MatchType type) {
    switch (type) {
        case MatchType::Width:
            return 0.0f;
        case MatchType::Middle:
            return 0.5f;
        case MatchType::Height:
            return 1.0f;
    }
    return 0.0f;
}

MyCanvasScaler::MatchType MyCanvasScaler::GetMatchType(float value) {
    // The comparisons are exact, so 0.99 already gives Middle.
    if (value == 0.0f) return MatchType::Width;
    if (value == 1.0f) return MatchType::Height;
    return MatchType::Middle;
}
