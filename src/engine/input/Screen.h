// The screen the interface is laid out on: size in pixels, the safe area outside notches and system bars,
// and the pixel density. The window backend (or a headless run) sets it; main thread only.
#pragma once

#include <cstdint>

namespace engine {

// A rectangle in screen pixels, origin at the bottom-left corner, y up.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Screen {
public:
    static constexpr int32_t kDefaultWidth = 720;
    static constexpr int32_t kDefaultHeight = 1280;

    static int32_t width();
    static int32_t height();
    // The safe area; the whole screen unless set.
    static ScreenRect safeArea();
    static float dpi();

    // Sizes below 0 count as 0. A new size resets the safe area to the whole screen.
    static void setSize(int32_t width, int32_t height);
    static void setSafeArea(ScreenRect area);
    static void setDpi(float dpi);
    // Back to the defaults (tests).
    static void reset();

    // Bumped by every change, so layouts that follow the screen can tell it moved.
    static uint64_t version();
};

}  // namespace engine
