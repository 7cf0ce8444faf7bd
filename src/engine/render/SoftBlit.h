// Unscaled copies of 32-bit pictures onto an ARGB8888 surface for the software backend. Each kind of copy
// (source format, blending, colour and alpha modulation) computes what SDL's own blitter for that kind
// computes, pixel for pixel, without its per-pixel work on transparent pixels; the formula is picked by
// comparing candidates with SDL_BlitSurface once per kind and process, and a kind no candidate matches is
// left to SDL. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::softblit {

enum class Format : uint8_t { Argb8888, Rgba8888 };

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// ARGB8888 pixels to copy onto.
struct Target {
    uint32_t* pixels = nullptr;
    int pitchPixels = 0;
    int width = 0;
    int height = 0;
};

struct Modulation {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Modulation&, const Modulation&) = default;
};

// A picture kept beside its texture for direct copies.
class Picture {
public:
    Picture() = default;
    // `pixels` rows of `width` pixels in `format`, tightly packed.
    Picture(Format format, int width, int height, const uint32_t* pixels, int pitchPixels);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    size_t bytes() const;

private:
    friend bool copy(const Picture&, Rect, Target, int, int, Rect, Modulation, bool);
    struct Span {
        uint16_t first = 0;  // first and past-last pixel whose alpha is not 0
        uint16_t end = 0;
    };
    Format format_ = Format::Argb8888;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    std::vector<Span> rows_;
    // The pixels as the generated blitters take them (modulated, and premultiplied when blending) for a
    // modulation used twice in a row: a picture or text drawn again in one colour reuses them, a fading
    // one (another alpha each frame) prepares each pixel as it goes.
    mutable std::vector<uint32_t> ready_;
    mutable Modulation readyFor_;
    mutable bool readyBlend_ = false;
    mutable Modulation last_;
    mutable bool lastBlend_ = false;
    mutable bool lastSet_ = false;
};

// Copies `source` of `from` to (x, y) of `target`, inside `clip` (in the target), with the modulation and
// blending (true: SDL_BLENDMODE_BLEND, false: SDL_BLENDMODE_NONE) as SDL_BlitSurface would. False, with
// nothing drawn, when this kind of copy is left to SDL.
bool copy(const Picture& from, Rect source, Target target, int x, int y, Rect clip, Modulation modulation,
          bool blend);

// The same copy done by SDL_BlitSurface: what the copies above are checked against. False when SDL fails.
bool sdlCopy(Format format, const uint32_t* pixels, int width, int height, Rect source, Target target, int x,
             int y, Rect clip, Modulation modulation, bool blend);

// Whether copies of this kind are drawn here (checks the kind against SDL on its first use).
bool handles(Format format, Modulation modulation, bool blend);

// Fills `rect` of `target`, inside `clip`, as SDL's software renderer fills a rectangle: a translucent
// colour (alpha 1 to 254) blended as in SDL_BLENDMODE_BLEND, an opaque one stored as in SDL_BLENDMODE_NONE.
// False, with nothing drawn, when that renderer's pixels are not these (checked once per process) or the
// alpha is 0.
bool fill(Target target, Rect rect, Rect clip, Modulation colour);

}  // namespace engine::softblit
