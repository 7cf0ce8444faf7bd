// A plain fill bar with an optional slider twin and a fixed colour, shown and hidden by scaling.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class CooldownBar : public engine::Component {
public:
    engine::Color BAR_COLOR{49.0f / 255.0f, 1.0f, 0.0f, 1.0f};
    engine::Handle<engine::ui::Image> m_ImgMainProgress;
    engine::Handle<engine::ui::Slider> m_SliderMain;  // may be absent
    float m_Value = 1.0f;
    engine::Vec3 m_FirstScale{1.0f, 1.0f, 1.0f};

    // `subFX` has no effect.
    void SetValue(float value, bool subFX);
    void Show();
    void Hide();

protected:
    void awake() override;
};
