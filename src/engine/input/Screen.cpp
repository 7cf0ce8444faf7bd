// Screen size, safe area and density.
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps one process-wide screen record that the static getters read and the setters change. The
// stored safe area counts only while safeAreaSet is true; otherwise it is worked out from the
// current size. Changes of size or safe area raise the version, which callers compare with the
// number they last saw.
struct ScreenState {
    int32_t width = Screen::kDefaultWidth;
    int32_t height = Screen::kDefaultHeight;
    ScreenRect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth),
                        static_cast<float>(Screen::kDefaultHeight)};
    bool safeAreaSet = false;
    float dpi = 160.0f;
    uint64_t version = 1;
};

ScreenState& state() {
    static ScreenState screen;
    return screen;
}

}  // namespace

int32_t Screen::width() {
    return state().width;
}

int32_t Screen::height() {
    return state().height;
}

ScreenRect Screen::safeArea() {
    const ScreenState& s = state();
    if (s.safeAreaSet) return s.safeArea;
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Screen::dpi() {
    return state().dpi;
}

void Screen::setSize(int32_t width, int32_t height) {
    ScreenState& s = state();
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    // A safe area given for the old size no longer applies, so call setSafeArea after setSize, not
    // before it.
    s.safeAreaSet = false;
    ++s.version;
}

void Screen::setSafeArea(ScreenRect area) {
    ScreenState& s = state();
    // One NaN or infinity rejects the whole rectangle and keeps the previous one.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
        !std::isfinite(area.height))
        return;
    s.safeArea = area;
    s.safeAreaSet = true;
    ++s.version;
}

void Screen::setDpi(float dpi) {
    if (std::isfinite(dpi) && dpi > 0.0f) state().dpi = dpi;
}

void Screen::reset() {
    // The count carries on across the reset: version 7 becomes 8, not 1, so a reader holding an
    // old number still notices.
    const uint64_t version = state().version;
    state() = ScreenState{};
    state().version = version + 1;
}

uint64_t Screen::version() {
    return state().version;
}

}  // namespace engine
