// Size in pixels of the surface a frame is drawn on.
#pragma once

namespace engine {

struct ScreenInfo {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(ScreenInfo a, ScreenInfo b) = default;
};

}  // namespace engine
