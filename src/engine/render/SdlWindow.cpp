// SDL2 implementation of the game window; it draws with the same painter as the headless backend.
#include <SDL.h>

#include <cstdlib>

#include "engine/input/SdlInput.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

class WindowRenderer final : public Renderer {
public:
    explicit WindowRenderer(SDL_Renderer* renderer) : painter_(renderer) {}
    ScreenInfo screen() const override { return painter_.screen(); }
    void clear(Color color) override { painter_.clear(color.withAlpha(1.0f)); }
    void draw(const DrawList& list) override { painter_.draw(list); }
    std::optional<RgbImage> readRgb(std::string& error) override { return painter_.readRgb(error); }

private:
    SdlPainter painter_;
};

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool pads)
        : window_(window),
          renderer_(renderer),
          surface_(std::make_unique<WindowRenderer>(renderer)),
          pads_(pads) {}
    ~SdlWindow() override {
        surface_.reset();  // its textures belong to the renderer
        SDL_DestroyRenderer(renderer_);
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

    void present() override { SDL_RenderPresent(renderer_); }

    std::optional<Image> readPixels(std::string& error) override {
        const ScreenInfo screen = surface_->screen();
        Image image;
        image.width = screen.width;
        image.height = screen.height;
        image.pixels.resize(static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height));
        if (image.pixels.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888,
                                                         image.pixels.data(), screen.width * 4) != 0) {
            error = std::string("cannot read the window's pixels: ") + SDL_GetError();
            return std::nullopt;
        }
        return image;
    }

private:
    SdlInputTranslator inputTranslator_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<WindowRenderer> surface_;
    bool pads_;
};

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
    // A software renderer works under Xvfb and on machines without a GPU, and draws exactly as the headless
    // backend does.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        error = std::string("cannot create the window's renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(window, renderer, pads);
}

}  // namespace engine
