#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// A bar that shows a fraction: a back picture with a fill stretched inside its "Fill Area", moved by a slider
// the player cannot drag. The back picture's object holds the slider.
struct ProgressSlider {
    engine::ui::Image* back = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::Slider* slider = nullptr;

    // Centred on its parent at `position`.
    static ProgressSlider Build(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                engine::Vec2 size, engine::Color backColor, engine::Color fillColor);
};
