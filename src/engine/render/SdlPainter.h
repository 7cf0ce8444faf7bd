// Executes draw lists on an SDL2 renderer: the software one of the headless backend and the window's.
// Keeps a bounded cache of rendered text textures; main thread only.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenInfo.h"
#include "engine/render/TextLayout.h"

namespace engine {

class FontFace;

class SdlPainter {
public:
    static constexpr size_t kMaxCachedTexts = 1024;
    static constexpr size_t kMaxCachedTextBytes = size_t{64} << 20;

    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    ScreenInfo screen() const;
    void clear(Color color);
    void draw(const DrawList& list);

    size_t cachedTexts() const { return cache_.size(); }

private:
    // White glyphs on transparent, tinted at draw time, so one texture serves every colour.
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };
    struct CacheEntry {
        std::string key;
        TextTexture text;
        size_t bytes;
    };

    void fillRect(RectF rect, Color color);
    void roundedRect(const SDL_Rect& rect, Color color);
    void polygon(const std::vector<SDL_FPoint>& fan, Color color);
    void sprite(const DrawList& list, const DrawCommand& command);
    void radial(RectF dest, float fill, float degrees, Color color);
    void initials(RectF dest, std::string_view path, Color base, float degrees, bool clipped, RectF visible);
    void text(const DrawList& list, const DrawCommand& command);
    void drawSegment(const FontFace& face, std::string_view text, float x, float y, Color color, int outline,
                     Color outlineColor, float& advance);
    void line(const DrawCommand& command);

    void pushClip(RectF clip);
    void popClip();
    void applyClip();

    const TextTexture* textTexture(std::string_view text, int pixelSize, bool bold, int outline);
    void trimCache();

    SDL_Renderer* renderer_;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    std::list<CacheEntry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache_;
    size_t cacheBytes_ = 0;
    std::string key_;
    TextLayout layout_;
    std::vector<TextRunView> runs_;
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_FPoint> points_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
