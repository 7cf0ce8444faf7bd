// A surface that executes draw lists: the headless software renderer or a window's renderer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenInfo.h"

namespace engine {

// Pixels as 24-bit RGB, three bytes a pixel, row by row from the top, rows packed.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    std::array<uint8_t, 3> at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The current drawable size in pixels (a window's may change between frames).
    virtual ScreenInfo screen() const = 0;
    // Fills the whole surface, ignoring clips.
    virtual void clear(Color color) = 0;
    // Executes the commands in order; clips pushed inside the list end with it.
    virtual void draw(const DrawList& list) = 0;
    // What was drawn since the last clear (the frame just drawn, before a window presents it) at the
    // surface's size; nullopt with `error` set when the surface cannot be read.
    virtual std::optional<RgbImage> readRgb(std::string& error) = 0;
};

}  // namespace engine
