// A slideshow of random sprites on an image: a new one every `m_Duration` seconds of real time, also while
// hidden, until the component is destroyed. An empty list shows nothing new and schedules nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class RandomImage : public engine::Component {
public:
    engine::Handle<engine::ui::Image> m_Img;
    std::vector<std::string> m_ListImages;  // sprite paths; an empty entry keeps the current sprite
    float m_Duration = 5.0f;

    // Shows a random entry, every entry alike, and schedules the next.
    void LoadRandomImage();

protected:
    void start() override { LoadRandomImage(); }
};
