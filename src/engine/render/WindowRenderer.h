// What a window draws with: the draw lists executed by an accelerated SDL renderer, or the frame painted by
// the software painter (the headless backend's) into memory and shown as one streaming texture, copied once
// a frame. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/PaintCounters.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace engine {

class WindowRenderer : public Renderer {
public:
    enum class Paint { Accelerated, Software };

    // Takes `renderer` (it is destroyed with the result, or at once on failure). Software paint presents
    // through any renderer; accelerated paint draws on it. Null with `error` set when it cannot be used.
    static std::unique_ptr<WindowRenderer> create(SDL_Renderer* renderer, Paint paint, std::string& error);

    virtual Paint paint() const = 0;
    // Shows the frame drawn since the last clear.
    virtual void present() = 0;
    // The frame drawn since the last clear, before it is presented, as 0xRRGGBBAA.
    virtual std::optional<Image> readPixels(std::string& error) = 0;
    // The painter's and the presentation's calls, since this renderer was made.
    virtual PaintCounters counters() const = 0;
    // The SDL renderer's name with the way the frame is painted, for the log.
    virtual std::string describe() const = 0;
};

}  // namespace engine
