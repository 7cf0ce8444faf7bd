// The headless backend: SDL2's software renderer drawing into a memory surface. Needs no display and no
// video subsystem; writes PNG screenshots. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/PaintCounters.h"
#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer final : public Renderer {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr size_t kMaxCachedTexts = 1024;  // rendered texts kept as textures, least recent dropped

    // A surface of the given size (1 to kMaxSide pixels a side), or null with `error` set.
    static std::unique_ptr<SoftwareRenderer> create(int width, int height, std::string& error);
    ~SoftwareRenderer() override;

    ScreenInfo screen() const override;
    void clear(Color color) override;
    void draw(const DrawList& list) override;
    std::optional<RgbImage> readRgb(std::string& error) override;

    // Writes the surface as a PNG (to a temporary file beside it, then renamed). False with `error` set.
    bool writePng(const std::filesystem::path& path, std::string& error) const;
    // The colour of one pixel (opaque surface); black outside the surface.
    Color pixel(int x, int y) const;
    // The pixel as 0xRRGGBBAA, for exact comparisons.
    uint32_t pixelRgba8(int x, int y) const;
    size_t cachedTexts() const;
    // The surface's pixels, ARGB8888 with `pitch` bytes a row, after the queued drawing; valid until the
    // next clear or draw.
    struct Pixels {
        const void* data = nullptr;
        int pitch = 0;
    };
    Pixels pixels() const;
    PaintCounters paintCounters() const;
    // Pictures kept scaled to the sizes they are drawn at (on by default; the pixels are the same either
    // way, only the time differs).
    void setScaledPictureCache(bool on);
    // Unscaled copies written straight into the surface with SDL's arithmetic (on by default; the pixels
    // are the same either way, only the time differs).
    void setDirectCopies(bool on);

private:
    struct Impl;
    explicit SoftwareRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
