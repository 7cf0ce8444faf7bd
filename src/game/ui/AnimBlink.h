// Blinks the opacity of an image and a text: down to `min_opacity` in 1 s and back up in 1 s (game time),
// each on its own cycle, forever unless LOOP is off. Every enable starts the cycles anew.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AnimBlink : public engine::Component {
public:
    bool LOOP = true;
    float max_opacity = 1.0f;
    float min_opacity = 0.5f;
    engine::Handle<engine::ui::Image> img;  // its own image when not set
    engine::Handle<engine::ui::Text> text;  // its own text when not set

    // Replaces the cycles of this component still running.
    void DoBlink();

protected:
    void onEnable() override { DoBlink(); }

private:
    void blink(engine::ui::Graphic& graphic);
};
