// SDL2 software renderer on an SDL_Surface, and PNG output through SDL2_image.
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <system_error>

#include "engine/render/SdlPainter.h"

namespace engine {

// Owns a memory surface, an SDL renderer that targets it and a painter that turns draw lists into
// calls on that renderer. Drawing goes through the painter, while the pixel getters and the PNG
// writer read the surface's memory directly. SDL may hold render commands in a queue, so those
// direct readers flush first; otherwise they could see an older picture. An object comes only from
// create, so the other methods use the surface, renderer and painter without null checks.
static_assert(SoftwareRenderer::kMaxCachedTexts == SdlPainter::kMaxCachedTexts);

struct SoftwareRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;

    // Teardown runs in reverse order of creation, since the renderer draws into the surface. The
    // null checks serve a create that stopped halfway, with a surface but no renderer.
    ~Impl() {
        painter.reset();  // its textures belong to the renderer
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
};

SoftwareRenderer::SoftwareRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SoftwareRenderer::~SoftwareRenderer() = default;

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create(int width, int height, std::string& error) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = "screen size " + std::to_string(width) + "x" + std::to_string(height) +
                " is not between 1 and " + std::to_string(kMaxSide);
        return nullptr;
    }
    // From here on each early return frees what was already made, through the destructor of Impl.
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface == nullptr) {
        error = std::string("cannot create the drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (impl->renderer == nullptr) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    impl->painter = std::make_unique<SdlPainter>(impl->renderer);
    impl->painter->setScaledPictureCache(true);
    impl->painter->setDirectCopies(impl->surface);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(std::move(impl)));
}

ScreenInfo SoftwareRenderer::screen() const {
    return {impl_->surface->w, impl_->surface->h};
}

// Alpha is forced to 1, so a translucent clear colour still leaves an opaque background.
void SoftwareRenderer::clear(Color color) {
    impl_->painter->clear(color.withAlpha(1.0f));
}

void SoftwareRenderer::draw(const DrawList& list) {
    impl_->painter->draw(list);
    SDL_RenderFlush(impl_->renderer);
}

// An existing file at the path stays whole until the rename, so a failed save does not leave it
// half written.
bool SoftwareRenderer::writePng(const std::filesystem::path& path, std::string& error) const {
    SDL_RenderFlush(impl_->renderer);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (IMG_SavePNG(impl_->surface, temporary.c_str()) != 0) {
        error = "cannot write " + path.string() + ": " + IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        // Reuses ec, which is fine only because its message was copied into the error above.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<RgbImage> SoftwareRenderer::readRgb(std::string& error) {
    return impl_->painter->readRgb(error);
}

uint32_t SoftwareRenderer::pixelRgba8(int x, int y) const {
    SDL_Surface* surface = impl_->surface;
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0x000000ffu;
    SDL_RenderFlush(impl_->renderer);
    // The pitch counts bytes and may exceed width * 4, so the row is found with a byte pointer
    // before indexing by pixel.
    const auto* row =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    // Moves alpha from the top byte to the bottom: a stored 0xFF102030 returns 0x102030FF.
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

void SoftwareRenderer::setScaledPictureCache(bool on) {
    impl_->painter->setScaledPictureCache(on);
}

void SoftwareRenderer::setDirectCopies(bool on) {
    impl_->painter->setDirectCopies(on ? impl_->surface : nullptr);
}

SoftwareRenderer::Pixels SoftwareRenderer::pixels() const {
    SDL_RenderFlush(impl_->renderer);
    return {impl_->surface->pixels, impl_->surface->pitch};
}

PaintCounters SoftwareRenderer::paintCounters() const {
    return impl_->painter->counters();
}

size_t SoftwareRenderer::cachedTexts() const {
    return impl_->painter->cachedTexts();
}

Color SoftwareRenderer::pixel(int x, int y) const {
    return Color::fromHex(pixelRgba8(x, y));
}

}  // namespace engine
