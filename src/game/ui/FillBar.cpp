// The value bar.
#include "game/ui/FillBar.h"

// The SetValue overloads reduce a current and a maximum to a fraction and pass it here with the
// label text; slider and label are each optional.
void FillBar::show(float fraction, const std::string& text) {
    if (engine::ui::Slider* bar = slider.get()) bar->setValue(fraction);
    if (engine::ui::Text* label = displayText.get()) label->setText(text);
}

void FillBar::SetValue(int32_t current, int32_t max) {
    // Testing max first avoids a division by zero, and the casts keep 3 of 4 at 0.75 instead of 0.
    show(max < 1 ? 1.0f : static_cast<float>(current) / static_cast<float>(max),
         std::to_string(current) + "/" + std::to_string(max) + suffix);
}

void FillBar::SetValue(int32_t current, int32_t max, const std::string& text) {
    show(max < 1 ? 1.0f : static_cast<float>(current) / static_cast<float>(max), text);
}

void FillBar::SetValue(float current, float max, const std::string& text) {
    show(max <= 0.0f ? 1.0f : current / max, text);
}

void FillBar::setFillColor(engine::Color color) {
    if (engine::ui::Image* image = imgBar.get()) image->setColor(color);
}
