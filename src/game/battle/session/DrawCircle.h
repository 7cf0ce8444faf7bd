// A circle drawn by the line renderer beside it: a closed ring of points in local space.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

class DrawCircle : public engine::Component {
public:
    static constexpr const char* kShader = "Mobile/Particles/Additive";

    engine::Color m_Color = engine::Color::white();
    float m_Width = 0.5f;
    float m_Radius = 1.0f;
    int32_t m_NumSegments = 128;

    // Sets the line's material, colours, widths and m_NumSegments + 1 points, the last on the first.
    void DoRenderer();
    // An authoring hook that draws nothing.
    void Draw(engine::Color c, float w, float r, int32_t numberSegment);
};
