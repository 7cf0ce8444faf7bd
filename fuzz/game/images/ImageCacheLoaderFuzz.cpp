// Fuzzes the decoding of downloaded pictures: bytes that are no picture, or a picture above the side
// limit, give no texture; a texture has its whole size in pixels and survives the PNG cache unchanged.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/ImageFile.h"
#include "game/images/ImageCacheLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string bytes(fuzz::text(data, size));
    const MyUtils::Texture texture = ImageCacheLoader::DecodePicture(bytes);
    if (!texture) return 0;
    FUZZ_CHECK(texture->width >= 1 && texture->width <= ImageCacheLoader::MAX_IMAGE_SIDE &&
                   texture->height >= 1 && texture->height <= ImageCacheLoader::MAX_IMAGE_SIDE,
               "a texture's sides are within the limit");
    FUZZ_CHECK(texture->pixels.size() == static_cast<size_t>(texture->width) * texture->height,
               "a texture holds every pixel");
    std::string error;
    const std::optional<std::string> png = engine::encodePng(*texture, error);
    FUZZ_CHECK(png.has_value(), "a texture encodes as PNG");
    const MyUtils::Texture cached = ImageCacheLoader::DecodePicture(*png);
    FUZZ_CHECK(cached && cached->width == texture->width && cached->height == texture->height &&
                   cached->pixels == texture->pixels,
               "a texture reads back from its PNG unchanged");
    return 0;
}
