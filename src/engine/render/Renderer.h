// A surface that executes draw lists: the headless software renderer or a window's renderer.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenInfo.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    // The current drawable size in pixels (a window's may change between frames).
    virtual ScreenInfo screen() const = 0;
    // Fills the whole surface, ignoring clips.
    virtual void clear(Color color) = 0;
    // Executes the commands in order; clips pushed inside the list end with it.
    virtual void draw(const DrawList& list) = 0;
};

}  // namespace engine
