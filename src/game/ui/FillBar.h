// A slider with a label showing "current/max" (and a suffix) or a given text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class FillBar : public engine::Component {
public:
    engine::Handle<engine::ui::Slider> slider;
    engine::Handle<engine::ui::Text> displayText;
    std::string suffix;
    engine::Handle<engine::ui::Image> imgBar;

    // Full when `max` is below 1.
    void SetValue(int32_t current, int32_t max);
    void SetValue(int32_t current, int32_t max, const std::string& text);
    // Full when `max` is 0 or less.
    void SetValue(float current, float max, const std::string& text);
    void setFillColor(engine::Color color);

private:
    void show(float fraction, const std::string& text);
};
