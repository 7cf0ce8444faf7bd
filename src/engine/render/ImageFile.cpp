// Image decoding through SDL2_image, converted to one pixel layout.
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <limits>

namespace engine {

namespace {

// Takes ownership of `loaded`.
std::optional<Image> toImage(SDL_Surface* loaded, std::string_view what, std::string& error) {
    // Callers pass the loader's result straight in, so a failed load arrives here as null and is
    // reported in one place.
    if (loaded == nullptr) {
        error = fmt::format("cannot read the image {}: {}", what, IMG_GetError());
        return std::nullopt;
    }
    // RGBA8888 is a packed 32-bit format, so each pixel read as a uint32_t is 0xRRGGBBAA whatever
    // the machine's byte order, as Image::pixels expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    // Freed before the result is checked, so both outcomes release the source surface.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = fmt::format("cannot convert the image {}: {}", what, SDL_GetError());
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the surface's pitch may exceed width * 4, while Image
        // has no padding. At width 3, row 2 lands at pixel 6 and takes 12 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        SDL_memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], row,
                   static_cast<size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return image;
}

// An SDL stream that appends everything written to a string.
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The callbacks are plain function pointers and cannot capture, so they reach the string
    // through this field. The string must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only "where am I" is answered: the PNG writer never moves back.
        if (whence != RW_SEEK_CUR) return SDL_SetError("seek on a write-only stream");
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // The return value counts objects, not bytes; returning the full count tells SDL that
    // everything was written.
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees only the stream; the string and what was written to it stay with the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<Image> readImage(const std::filesystem::path& path, std::string& error) {
    return toImage(IMG_Load(path.c_str()), path.string(), error);
}

std::optional<Image> decodeImage(std::string_view bytes, std::string& error, ImageFormat format) {
    // SDL takes the length as an int, so larger inputs are refused before the cast below could
    // change their size.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "cannot read the image: no bytes or too many";
        return std::nullopt;
    }
    // The stream borrows the bytes. Decoding finishes before this function returns, so the
    // caller's view needs to stay valid only for the call.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        error = fmt::format("cannot read the image: {}", SDL_GetError());
        return std::nullopt;
    }
    switch (format) {
        case ImageFormat::Png: {
            SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
            // The single-format loaders leave the stream open, unlike IMG_Load_RW below, whose
            // argument 1 makes it close the stream itself.
            SDL_RWclose(rw);
            return toImage(loaded, "from memory", error);
        }
        case ImageFormat::Jpeg: {
            SDL_Surface* loaded = IMG_LoadJPG_RW(rw);
            SDL_RWclose(rw);
            return toImage(loaded, "from memory", error);
        }
        case ImageFormat::Any:
            break;
    }
    return toImage(IMG_Load_RW(rw, 1), "from memory", error);
}

std::optional<std::string> encodePng(const Image& image, std::string& error) {
    // The surface below trusts width and height, so the pixel count must match them exactly or the
    // encoder would read outside the vector. A 4 by 3 image needs 12 pixels.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        error = "cannot encode an empty or incomplete image";
        return std::nullopt;
    }
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) {
        error = fmt::format("cannot encode the image: {}", SDL_GetError());
        return std::nullopt;
    }
    std::string png;
    SDL_RWops* rw = stringWriter(png);
    // A stream that could not be made becomes -1, so it shares the cleanup and error path of a
    // failed save. The final 1 closes the stream, leaving the bytes in png.
    const int result = rw == nullptr ? -1 : IMG_SavePNG_RW(surface, rw, 1);
    // Releases only the surface header; the pixels still belong to the image.
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = fmt::format("cannot encode the image: {}", IMG_GetError());
        return std::nullopt;
    }
    return png;
}

}  // namespace engine
