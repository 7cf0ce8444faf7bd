// Image decoding through SDL2_image, converted to one pixel layout.
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::optional<Image> readImage(const std::filesystem::path& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        error = "cannot read the image " + path.string() + ": " + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert the image " + path.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        SDL_memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], row,
                   static_cast<size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
