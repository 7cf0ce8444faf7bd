// A fill bar that flashes when given a value below full and, once full, shows a completion overlay that
// cycles through a rainbow of colours.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

class EXPBar : public engine::Component {
public:
    engine::Handle<engine::ui::Image> m_ImgMainProgress;
    engine::Handle<engine::ui::Image> m_ImgCompletedProgress;  // may be absent
    engine::Handle<engine::ui::Image> m_ImgBlink;              // may be absent
    float m_Value = 1.0f;
    engine::Vec3 m_FirstScale{1.0f, 1.0f, 1.0f};
    // The completion colour cycle, in order.
    std::array<engine::Color, 18> colorStops = DefaultColorStops();

    static std::array<engine::Color, 18> DefaultColorStops();

    void SetValue(float value);
    void Show();
    void Hide();
    void Blink();
    void ResetBlink();
    void ColorLerp();

    bool IsColorCycling() const { return tweeningColor.isActive(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void stopColorCycle();
    engine::TweenHandle tweeningColor;
    engine::TweenHandle tweeningBlink;
};
