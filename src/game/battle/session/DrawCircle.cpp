// The circle's points on its line renderer.
#include "game/battle/session/DrawCircle.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

// Turns the radius and segment count into points on the line renderer of the same object, and
// leaves the line untouched when there is no renderer or less than one segment. The fields are
// read only while DoRenderer runs, so a later change to them shows after another call.
void DrawCircle::DoRenderer() {
    engine::LineRenderer* line = gameObject().getComponent<engine::LineRenderer>();
    if (line == nullptr) {
        engine::log::error("DrawCircle: {} has no line renderer", gameObject().name());
        return;
    }
    if (m_NumSegments < 1) {
        engine::log::error("DrawCircle: {} segments refused on {}", m_NumSegments, gameObject().name());
        return;
    }
    line->setMaterial(std::make_shared<engine::Material>(kShader));
    line->setStartColor(m_Color);
    line->setEndColor(m_Color);
    line->setStartWidth(m_Width);
    line->setEndWidth(m_Width);
    line->setUseWorldSpace(false);
    // The extra point closes the ring: with 128 segments, point 128 lies at the full turn, where
    // point 0 is.
    line->setPositionCount(m_NumSegments + 1);
    // The segment check above keeps this divisor from being zero. Four segments give a quarter
    // turn per step.
    const double step = 2.0 * std::numbers::pi / static_cast<double>(m_NumSegments);
    for (int32_t i = 0; i <= m_NumSegments; ++i) {
        const double theta = static_cast<double>(i) * step;
        line->setPosition(i, {static_cast<float>(m_Radius * std::cos(theta)),
                              static_cast<float>(m_Radius * std::sin(theta)), 0.0f});
    }
}

void DrawCircle::Draw(engine::Color, float, float, int32_t) {}
