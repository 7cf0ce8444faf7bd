// The decoding of downloaded pictures: PNG and JPEG files within the side limit decode; a file that names a
// larger size is refused from its header before any pixel is decoded; other bytes are no picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/ImageFile.h"
#include "game/images/ImageCacheLoader.h"

namespace {

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The signature and header chunk of an RGB PNG of the given size (its checksum is not checked before the
// size is), without any pixel data.
std::string pngHeader(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) +
           bigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5) + bigEndian(0);
}

std::string jpegHeader(uint16_t width, uint16_t height) {
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x11\x08", 13);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width);
    return bytes + std::string(12, '\x01');
}

TEST(ImageCacheLoaderTest, PicturesWithinTheLimitDecode) {
    engine::Image image{3, 2, {0xFF0000FFu, 0x00FF0080u, 0x0000FF00u, 1u, 2u, 3u}};
    std::string error;
    const auto png = engine::encodePng(image, error);
    ASSERT_TRUE(png.has_value()) << error;
    const MyUtils::Texture texture = ImageCacheLoader::DecodePicture(*png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->pixels, image.pixels);
}

TEST(ImageCacheLoaderTest, OversizedOrForeignBytesAreRefusedBeforeDecoding) {
    const std::string ppm = "P6\n40000 40000\n255\n" + std::string(64, '\x7f');
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a PNG wider than the limit", pngHeader(ImageCacheLoader::MAX_IMAGE_SIDE + 1, 1)},
        {"a PNG taller than the limit", pngHeader(1, 0x7FFFFFFF)},
        {"a JPEG wider than the limit", jpegHeader(ImageCacheLoader::MAX_IMAGE_SIDE + 1, 8)},
        {"a JPEG taller than the limit", jpegHeader(8, 65535)},
        {"a PNG cut inside its header", pngHeader(8, 8).substr(0, 20)},
        {"a JPEG without a frame header", std::string("\xFF\xD8\xFF\xD9", 4)},
        // Formats a picture host does not serve; a 40000 x 40000 one would take 4.8 GB to decode.
        {"a PNM file", ppm},
        {"a BMP file", std::string("BM") + std::string(60, '\0')},
        {"text", "<html>"},
        {"nothing", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageCacheLoader::DecodePicture(c.bytes), nullptr) << c.what;
}

}  // namespace
