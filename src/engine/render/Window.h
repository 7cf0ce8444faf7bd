// A desktop window for the game (SDL2). Headless runs use no window at all (see SoftwareRenderer).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputQueue.h"
#include "engine/loop/AppEvent.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererChoice.h"

namespace engine {

class World;

struct WindowOptions {
    std::string title = "Vexbolt Siege";
    int width = 720;
    int height = 1280;
    // Auto: accelerated where one can be made on a GPU, else the software painter (a GL driver that
    // rasterises on the CPU counts as none). Gpu takes any accelerated renderer, and falls back to the
    // software painter (with a warning in the log) rather than leave the game without a window.
    RendererChoice renderer = RendererChoice::Auto;
    // An accelerated renderer waits for the display's refresh at each present.
    bool vsync = true;
};

class Window {
public:
    virtual ~Window() = default;

    // True when a display can be reached (an X11 or Wayland session).
    static bool displayAvailable();
    // Opens a window, or returns null with `error` set.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

    // Handles pending window events; false once the user asked to close (window close or Escape).
    virtual bool pumpEvents() = 0;
    // The window's drawing surface, at its current size.
    virtual Renderer& renderer() = 0;
    // Shows what was drawn on the renderer since the last present.
    virtual void present() = 0;
    // What was drawn on the renderer since the last present, read before presenting it (tests compare it
    // with the headless backend); nullopt with `error` set when the renderer cannot read it back.
    virtual std::optional<Image> readPixels(std::string& error) = 0;
    // True when the window draws with an accelerated renderer; false for the software painter.
    virtual bool accelerated() const = 0;
    // The renderer in use, for the log.
    virtual std::string rendererDescription() const = 0;
    // Draws the world's frame (FrameRenderer::main(): world, then canvases) and shows it.
    void presentFrame(const World& world);

    // Receives focus and minimise/restore changes while pumpEvents runs (the engine's life-cycle events).
    void setAppEventHandler(std::function<void(AppEvent)> handler) { appEventHandler_ = std::move(handler); }

    // Receives the pointer, key and text events of the window while pumpEvents runs; null stops them.
    void setInputQueue(InputQueue* queue) { inputQueue_ = queue; }

protected:
    InputQueue* inputQueue() const { return inputQueue_; }
    void notify(AppEvent event) {
        if (appEventHandler_) appEventHandler_(event);
    }

private:
    std::function<void(AppEvent)> appEventHandler_;
    InputQueue* inputQueue_ = nullptr;
};

}  // namespace engine
