// Helpers of the rendering tests: a temporary folder and pixel inspection of the software surface.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/SoftwareRenderer.h"

namespace engine::testing {

// Gives rendering tests a folder that lives as long as its object, and measures what was drawn on
// a software surface. The inkBox functions scan pixels and grow an InkBox around those that differ
// exactly from the background colour. The shorter overload scans the whole screen.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexbolt-render-XXXXXX").string();
        // mkdtemp fills in the X's in place, so the string must be writable; on failure path_
        // stays empty.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct InkBox {
    // Starts beyond any screen coordinate so the first differing pixel sets all four sides. The
    // width is right - left + 1, valid only when the box is not empty.
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;  // inclusive
    int bottom = -1;
    int pixels = 0;
    bool empty() const { return pixels == 0; }
};

// The bounds of the pixels in the region that differ from `background`.
inline InkBox inkBox(const SoftwareRenderer& renderer, uint32_t background, int x0, int y0, int x1, int y1) {
    InkBox box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (renderer.pixelRgba8(x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.pixels;
            }
    return box;
}

inline InkBox inkBox(const SoftwareRenderer& renderer, uint32_t background) {
    const ScreenInfo screen = renderer.screen();
    return inkBox(renderer, background, 0, 0, screen.width, screen.height);
}

}  // namespace engine::testing
