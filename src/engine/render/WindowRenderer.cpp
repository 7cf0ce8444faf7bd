// The two ways a window paints: SdlPainter on an accelerated renderer, or SoftwareRenderer's surface
// streamed into one texture.
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include "engine/render/SdlPainter.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// Presents a window's frames in one of two ways behind a common interface, both drawing through an
// SDL renderer that the object owns and destroys last. The accelerated path hands draw lists
// straight to an SdlPainter, so the frame exists in the renderer itself. The software path paints
// into memory, and only at present does the finished frame become a texture copied over the
// window. There, clear must come first in a frame, because it alone creates or resizes the painter
// that draw, reading and present use.
std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

ScreenInfo outputSize(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return {};
    return {w, h};
}

// Packs three bytes per pixel into one 32-bit value with red on top and alpha forced to 255: bytes
// 0x12, 0x34, 0x56 become 0x123456FF. The source must hold width * height * 3 bytes, as the loop
// indexes it by the pixel count alone.
Image toWindowImage(const RgbImage& rgb) {
    Image image;
    image.width = rgb.width;
    image.height = rgb.height;
    image.pixels.resize(static_cast<size_t>(rgb.width) * static_cast<size_t>(rgb.height));
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = (uint32_t{rgb.pixels[i * 3]} << 24) | (uint32_t{rgb.pixels[i * 3 + 1]} << 16) |
                          (uint32_t{rgb.pixels[i * 3 + 2]} << 8) | 0xffu;
    return image;
}

class AcceleratedWindowRenderer final : public WindowRenderer {
public:
    explicit AcceleratedWindowRenderer(SDL_Renderer* renderer)
        : renderer_(renderer), painter_(std::make_unique<SdlPainter>(renderer)) {}
    // The order matters: SDL_DestroyRenderer also frees the renderer's textures, so a painter
    // released afterwards would be left with dangling handles. The member order alone would not do
    // it, as members are destroyed only after this body has run.
    ~AcceleratedWindowRenderer() override {
        painter_.reset();  // its textures belong to the renderer
        SDL_DestroyRenderer(renderer_);
    }
    AcceleratedWindowRenderer(const AcceleratedWindowRenderer&) = delete;
    AcceleratedWindowRenderer& operator=(const AcceleratedWindowRenderer&) = delete;

    ScreenInfo screen() const override { return painter_->screen(); }
    // Alpha is forced to 1 because the cleared frame is the window's background, with nothing
    // behind it to show through.
    void clear(Color color) override { painter_->clear(color.withAlpha(1.0f)); }
    void draw(const DrawList& list) override { painter_->draw(list); }
    std::optional<RgbImage> readRgb(std::string& error) override { return painter_->readRgb(error); }
    Paint paint() const override { return Paint::Accelerated; }
    void present() override { SDL_RenderPresent(renderer_); }

    // Must run before present: SDL leaves the back buffer's contents undefined once it has been
    // presented.
    std::optional<Image> readPixels(std::string& error) override {
        const ScreenInfo size = screen();
        Image image;
        image.width = size.width;
        image.height = size.height;
        // The sides are widened to size_t before multiplying, so a large area cannot overflow int.
        image.pixels.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
        // RGBA8888 is a packed SDL format, red in the highest byte of each uint32_t, so the values
        // match Image on either byte order. The pitch is in bytes, four per pixel: a window 800
        // wide has rows of 3200. An empty size is turned into an error before SDL is asked.
        if (image.pixels.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888,
                                                         image.pixels.data(), size.width * 4) != 0) {
            error = std::string("cannot read the window's pixels: ") + SDL_GetError();
            return std::nullopt;
        }
        for (uint32_t& pixel : image.pixels)
            pixel |= 0xffu;  // a screen shows no alpha
        return image;
    }

    PaintCounters counters() const override { return painter_->counters(); }
    std::string describe() const override { return rendererName(renderer_) + ", accelerated"; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

class SoftwareWindowRenderer final : public WindowRenderer {
public:
    // No painter or texture exists yet; the first clear makes them through fit().
    explicit SoftwareWindowRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SoftwareWindowRenderer() override {
        // The texture goes before its renderer, since destroying the renderer would free it and
        // make this call act on a dead handle.
        if (frame_ != nullptr) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(renderer_);
    }
    SoftwareWindowRenderer(const SoftwareWindowRenderer&) = delete;
    SoftwareWindowRenderer& operator=(const SoftwareWindowRenderer&) = delete;

    ScreenInfo screen() const override { return outputSize(renderer_); }

    void clear(Color color) override {
        // fit() runs here and not in draw, so the size is settled once at the start of a frame and
        // a resize halfway cannot discard what is already painted. When no painter can be made,
        // the clear is skipped and the next one tries again.
        if (fit()) painter_->clear(color);
    }
    void draw(const DrawList& list) override {
        // Without a painter the list is dropped, which happens before the first clear or after a
        // failed fit().
        if (painter_) painter_->draw(list);
    }
    std::optional<RgbImage> readRgb(std::string& error) override {
        if (!painter_) {
            error = "the window has nothing drawn to read";
            return std::nullopt;
        }
        return painter_->readRgb(error);
    }
    Paint paint() const override { return Paint::Software; }

    void present() override {
        // With no painter or no texture the window is still presented, just without a new frame
        // copied in.
        if (painter_ && frame_ != nullptr) {
            const SoftwareRenderer::Pixels pixels = painter_->pixels();
            // The upload and the copy are counted in own_ only when the upload succeeds, apart
            // from the painter's own counts. Null rectangles in the copy stretch the frame over
            // the whole target, so a frame begun before a resize still fills the window.
            if (SDL_UpdateTexture(frame_, nullptr, pixels.data, pixels.pitch) == 0) {
                ++own_.textureUploads;
                ++own_.drawCalls;
                SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
            }
        }
        SDL_RenderPresent(renderer_);
    }

    std::optional<Image> readPixels(std::string& error) override {
        std::optional<RgbImage> rgb = readRgb(error);
        if (!rgb) return std::nullopt;
        return toWindowImage(*rgb);
    }

    PaintCounters counters() const override {
        // Sums three sources so the totals never drop at a resize: with 5 presentation copies, 40
        // draw calls from dropped painters and 10 from the current one, drawCalls is 55.
        PaintCounters all = own_;
        const PaintCounters painted = painter_ ? painter_->paintCounters() : PaintCounters{};
        all.drawCalls += earlier_.drawCalls + painted.drawCalls;
        all.textureUploads += earlier_.textureUploads + painted.textureUploads;
        return all;
    }
    std::string describe() const override { return rendererName(renderer_) + ", software painter"; }

private:
    // A painter and a streaming texture at the renderer's output size (remade when the window is resized).
    bool fit() {
        const ScreenInfo size = screen();
        if (painter_ && size.width == width_ && size.height == height_) return true;
        // The old painter's counts are saved before reset() destroys them; counters() adds them
        // back in.
        if (painter_) {
            const PaintCounters painted = painter_->paintCounters();
            earlier_.drawCalls += painted.drawCalls;
            earlier_.textureUploads += painted.textureUploads;
        }
        painter_.reset();
        if (frame_ != nullptr) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        // The size is recorded even if creation then fails; the null painter_ still makes the next
        // call try again.
        width_ = size.width;
        height_ = size.height;
        std::string error;
        painter_ = SoftwareRenderer::create(size.width, size.height, error);
        if (!painter_) return false;
        // A null texture does not fail fit(): painting and reading back go on in memory, and only
        // present() skips the copy.
        frame_ =
            SDL_CreateTexture(renderer_, frameFormat(), SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
        // Copied over the whole target: no blending to do.
        if (frame_ != nullptr) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        return true;
    }

    // The painter's ARGB8888 pixels go into a texture of the window's own 32-bit format (its alpha byte
    // unused: a frame is opaque), so the upload and the copy to the window are plain copies.
    Uint32 frameFormat() const {
        // SDL's RGB888 is a 32-bit format with red, green and blue in the same bits as ARGB8888
        // and the top byte ignored, so the painter's pixels suit either choice without conversion.
        const Uint32 xrgb = SDL_PIXELFORMAT_RGB888;
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        if (window == nullptr || SDL_GetWindowPixelFormat(window) == xrgb) return xrgb;
        return SDL_PIXELFORMAT_ARGB8888;
    }

    SDL_Renderer* renderer_;
    std::unique_ptr<SoftwareRenderer> painter_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    PaintCounters own_;
    PaintCounters earlier_;  // of painters dropped at a resize
};

}  // namespace

// On success the result owns the renderer and the caller must not destroy it. A null renderer is
// refused here, so both classes can rely on a non-null one.
std::unique_ptr<WindowRenderer> WindowRenderer::create(SDL_Renderer* renderer, Paint paint,
                                                       std::string& error) {
    if (renderer == nullptr) {
        error = "no renderer to draw with";
        return nullptr;
    }
    if (paint == Paint::Accelerated) return std::make_unique<AcceleratedWindowRenderer>(renderer);
    return std::make_unique<SoftwareWindowRenderer>(renderer);
}

}  // namespace engine
