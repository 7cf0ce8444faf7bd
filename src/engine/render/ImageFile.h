// Decoding of image files (PNG and the other formats SDL2_image reads) into RGBA pixels, and PNG encoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA, row by row from the top

    uint32_t at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
    }
};

// The decoded image, or nullopt with `error` set (missing file, not an image).
std::optional<Image> readImage(const std::filesystem::path& path, std::string& error);
// Which decoder reads bytes held in memory: any that recognises them, or one format only.
enum class ImageFormat { Any, Png, Jpeg };
// The same for the bytes of an image file held in memory (PNG, JPEG, ... or the one format asked for).
std::optional<Image> decodeImage(std::string_view bytes, std::string& error,
                                 ImageFormat format = ImageFormat::Any);
// The PNG encoding of `image`, or nullopt with `error` set (an empty image, pixels missing).
std::optional<std::string> encodePng(const Image& image, std::string& error);

}  // namespace engine
