// Picks how a canvas scales with the screen: the interface is designed for a 640 x 1280 portrait screen,
// and the screen's width-to-height ratio chooses whether the canvas follows the width, the height or a
// blend. Sits on the object of the canvas scaler; the rule is chosen once, when it is created.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class MyCanvasScaler : public engine::Component {
public:
    enum class MatchType : int32_t {
        Width = 0,
        Middle = 1,
        Height = 2,
    };

    static constexpr engine::Vec2 DESIGN_SIZE{640.0f, 1280.0f};
    static constexpr float kSquareRatio = 0.65f;  // ratios at least this are square screens

    MatchType m_MatchType = MatchType::Width;  // chosen at the last update
    MatchType m_MT_Square = MatchType::Height;
    MatchType m_MT_Medium = MatchType::Height;
    MatchType m_MT_Long = MatchType::Width;
    float ratio = 0.0f;

    void UpdateCanvasScaler();
    // 0, 0.5 or 1: the scaler's match value (0 follows the width, 1 the height).
    static float GetMatchTypeValue(MatchType type);
    // Width for exactly 0, Height for exactly 1, Middle otherwise.
    static MatchType GetMatchType(float value);

protected:
    void awake() override { UpdateCanvasScaler(); }
};
