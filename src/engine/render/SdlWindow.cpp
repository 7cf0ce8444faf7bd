// SDL2 implementation of the game window: an accelerated renderer where a GPU draws it, else the software
// painter of the headless backend presented as one streaming texture.
#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/input/SdlInput.h"
#include "engine/log/Log.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Window.h"
#include "engine/render/WindowRenderer.h"

namespace engine {
namespace {

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, std::unique_ptr<WindowRenderer> surface, bool pads)
        : window_(window), surface_(std::move(surface)), pads_(pads) {}
    ~SdlWindow() override {
        surface_.reset();  // before the window it draws on
        SDL_DestroyWindow(window_);
        inputTranslator_.closeGamepad();
        if (pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem gone: release SDL's own state too (its D-Bus connection among it).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool pumpEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) return false;
            if (InputQueue* queue = inputQueue()) {
                int width = 0;
                int height = 0;
                SDL_GetWindowSize(window_, &width, &height);
                inputTranslator_.translate(event, width, height, *queue);
            }
            if (event.type == SDL_WINDOWEVENT) forwardWindowEvent(event.window.event);
        }
        return true;
    }

    Renderer& renderer() override { return *surface_; }
    bool accelerated() const override { return surface_->paint() == WindowRenderer::Paint::Accelerated; }
    std::string rendererDescription() const override { return surface_->describe(); }

    void forwardWindowEvent(uint8_t windowEvent) {
        switch (windowEvent) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                notify(AppEvent::FocusLost);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                notify(AppEvent::FocusGained);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                notify(AppEvent::Paused);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                notify(AppEvent::Resumed);
                break;
            default:
                break;
        }
    }

    void present() override { surface_->present(); }
    std::optional<Image> readPixels(std::string& error) override { return surface_->readPixels(error); }

private:
    SdlInputTranslator inputTranslator_;
    SDL_Window* window_;
    std::unique_ptr<WindowRenderer> surface_;
    bool pads_;
};

// Whether the current GL context (the accelerated renderer's, just made) is a CPU rasteriser: Mesa's
// llvmpipe, softpipe or swrast, or another "software" renderer.
bool rasterisesInSoftware() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const unsigned char* name = getString(kGlRenderer);
    if (name == nullptr) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace

void Window::presentFrame(const World& world) {
    FrameRenderer::main().render(world, renderer());
    present();
}

bool Window::displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Game controllers are optional: without the subsystem only their buttons go unread.
    const bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        error = SDL_GetError();
        if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The software painter presents through SDL's software renderer, which works wherever a window opens.
    SDL_Renderer* renderer = nullptr;
    WindowRenderer::Paint paint = WindowRenderer::Paint::Software;
    if (options.renderer != RendererChoice::Software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (renderer != nullptr) {
            paint = WindowRenderer::Paint::Accelerated;
        } else if (options.renderer == RendererChoice::Gpu) {
            log::warn("No accelerated renderer ({}); drawing with the software painter", SDL_GetError());
        }
    }
    if (renderer != nullptr && options.renderer == RendererChoice::Auto && rasterisesInSoftware()) {
        // A GL driver drawing on the CPU costs more than the software painter does.
        log::info("The accelerated renderer draws on the CPU; drawing with the software painter instead");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        paint = WindowRenderer::Paint::Software;
    }
    if (renderer == nullptr) {
        // The window's surface shown by the windowing system itself: else SDL may put it on a GL texture,
        // which on a machine without a GPU draws on the CPU again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    std::unique_ptr<WindowRenderer> surface = WindowRenderer::create(renderer, paint, error);
    if (!surface) {
        error = std::string("cannot create the window's renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(window, std::move(surface), pads);
}

}  // namespace engine
