// A desktop window for the game (SDL2). Headless runs use no window at all.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Vexbolt Siege";
    int width = 720;
    int height = 1280;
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
    // Shows the frame drawn so far; for now an empty screen.
    virtual void present() = 0;
};

}  // namespace engine
