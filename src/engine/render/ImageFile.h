// Decoding of image files (PNG and the other formats SDL2_image reads) into RGBA pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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

}  // namespace engine
