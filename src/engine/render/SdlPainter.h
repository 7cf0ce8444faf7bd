// Executes draw lists on an SDL2 renderer: the software one of the headless backend and the window's.
// Keeps bounded caches of rendered text textures and of sprite picture textures; main thread only.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintCounters.h"
#include "engine/render/Renderer.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/render/ScreenInfo.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/TextLayout.h"

namespace engine {

class FontFace;

class SdlPainter {
public:
    static constexpr size_t kMaxCachedTexts = 1024;
    static constexpr size_t kMaxCachedTextBytes = size_t{64} << 20;
    static constexpr size_t kMaxCachedPictures = 512;
    static constexpr size_t kMaxCachedPictureBytes = size_t{128} << 20;

    static constexpr size_t kMaxScaledPictures = 512;
    static constexpr size_t kMaxScaledPictureBytes = size_t{96} << 20;

    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    ScreenInfo screen() const;
    void clear(Color color);
    void draw(const DrawList& list);
    // The renderer's target as RGB, after finishing the queued drawing.
    std::optional<RgbImage> readRgb(std::string& error);

    // Calls into the SDL renderer since the painter was made (copies written straight into a surface are
    // not draw calls).
    const PaintCounters& counters() const { return counters_; }
    size_t cachedTexts() const { return cache_.size(); }
    size_t cachedPictures() const { return pictures_.size(); }
    // For SDL's software renderer, which scales a picture afresh through temporary surfaces at every copy:
    // keeps pictures scaled to the sizes they are drawn at, made and blended exactly as that renderer
    // scales and blends them, so the pixels are the same. Off by default (a GPU scales for nothing).
    void setScaledPictureCache(bool on);
    size_t cachedScaledPictures() const { return scaled_.size(); }
    // For SDL's software renderer on `surface` (its target; null turns it off): unscaled copies of texts
    // and pictures are written straight into the surface with SDL's own arithmetic for each kind of copy
    // (softblit), skipping transparent pixels, so the pixels are the same.
    void setDirectCopies(SDL_Surface* surface);

private:
    // White glyphs on transparent, tinted at draw time, so one texture serves every colour.
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        const softblit::Picture* pixels = nullptr;  // for direct copies
    };
    struct CacheEntry {
        std::string key;
        TextTexture text;
        size_t bytes;
        softblit::Picture pixels;  // with direct copies
    };

    struct PictureEntry {
        std::shared_ptr<const Image> image;  // keeps the key's address from being reused while cached
        bool grey = false;
        bool opaque = false;  // every pixel's alpha is 255
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        softblit::Picture pixels;  // with direct copies, made at the first unscaled copy
    };
    using PictureKey = std::pair<const Image*, bool>;
    struct PictureKeyHash {
        size_t operator()(const PictureKey& key) const {
            return std::hash<const Image*>()(key.first) ^ static_cast<size_t>(key.second);
        }
    };
    // A picture's source rectangle scaled to a whole-pixel size.
    struct ScaledKey {
        const Image* image;
        int x, y, w, h;  // source
        int toW, toH;    // scaled size
        int flip = 0;    // SDL_RendererFlip of a mirrored copy, with the pivot it was drawn about
        float pivotX = 0.0f, pivotY = 0.0f;
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& key) const {
            size_t hash = std::hash<const Image*>()(key.image);
            for (int part : {key.x, key.y, key.w, key.h, key.toW, key.toH, key.flip})
                hash = hash * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(part));
            return hash;
        }
    };
    struct ScaledEntry {
        std::shared_ptr<const Image> image;  // keeps the key's address from being reused while cached
        ScaledKey key;
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        softblit::Picture pixels;  // with direct copies
        int dx = 0, dy = 0;        // a mirrored copy's offset from its target's corner
    };
    // One piece of a picture: `source` in texture pixels, `target` on screen before flipping and rotating.
    struct Piece {
        SDL_Rect source;
        RectF target;
    };

    void fillRect(RectF rect, Color color);
    void roundedRect(const SDL_Rect& rect, Color color);
    void polygon(const std::vector<SDL_FPoint>& fan, Color color);
    void sprite(const DrawList& list, const DrawCommand& command);
    void radial(RectF dest, float fill, float degrees, Color color);
    void radialFan(RectF dest, float fill);
    void picture(const Sprite& picture, RectF dest, Color tint, const SpriteOptions& options);
    void picturePieces(const Sprite& picture, RectF dest, const SpriteOptions& options, float fill);
    void radialPicture(SDL_Texture* texture, const Sprite& picture, RectF dest, float fill, Color tint,
                       const SpriteOptions& options);
    // `opaque` (when given) tells whether every pixel of the picture is opaque; `entry` (when given) is
    // its cache entry.
    SDL_Texture* pictureTexture(const std::shared_ptr<const Image>& image, bool grey, bool* opaque = nullptr,
                                PictureEntry** entry = nullptr);
    // Copies `source` of `texture` to `target` as SDL_RenderCopyF would, straight into the surface when
    // direct copies are on and `pixels` can; otherwise through SDL.
    void copy(SDL_Texture* texture, const softblit::Picture* pixels, const SDL_Rect& source,
              const SDL_FRect& target);
    // Copies a piece scaled from the cache when the result is the renderer's own; false when it is not.
    bool copyScaled(const std::shared_ptr<const Image>& image, SDL_Texture* texture, const SDL_Rect& source,
                    const SDL_FRect& target);
    // A mirrored, unturned copy drawn straight into the surface from a mirrored picture kept at its drawn
    // size, once that picture was seen to give SDL_RenderCopyExF's pixels; false when it does not.
    bool copyFlipped(const std::shared_ptr<const Image>& image, SDL_Texture* texture, const SDL_Rect& source,
                     const SDL_FRect& target, SDL_FPoint pivot, int flip);
    // The mirrored picture as SDL's software renderer makes it, checked against it; empty when unlike.
    softblit::Picture mirrored(const std::shared_ptr<const Image>& image, const SDL_Rect& source,
                               const SDL_FRect& target, SDL_FPoint pivot, int flip, int& dx, int& dy);
    // A direct copy of `pixels` at (x, y) with the modulation and blend mode of `modsFrom`; false when
    // the kind of copy is left to SDL.
    bool directCopy(SDL_Texture* modsFrom, const softblit::Picture& pixels, const SDL_Rect& source, int x,
                    int y);
    void trimScaled();
    void initials(RectF dest, std::string_view path, Color base, float degrees, bool clipped, RectF visible);
    void text(const DrawList& list, const DrawCommand& command);
    // Draws at x (its left edge squashed by `scaleX` towards `left`) and gives the unsquashed advance.
    void drawSegment(const FontFace& face, std::string_view text, float x, float y, Color color, int outline,
                     Color outlineColor, float& advance, float left = 0.0f, float scaleX = 1.0f);
    void line(const DrawCommand& command);

    void pushClip(RectF clip);
    void popClip();
    void applyClip();

    const TextTexture* textTexture(std::string_view text, int pixelSize, bool bold, int outline);
    void trimCache();
    void trimPictures();

    SDL_Renderer* renderer_;
    PaintCounters counters_;
    SDL_Surface* direct_ = nullptr;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    std::list<CacheEntry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache_;
    size_t cacheBytes_ = 0;
    std::string key_;
    std::list<PictureEntry> pictureLru_;  // most recent first
    std::unordered_map<PictureKey, std::list<PictureEntry>::iterator, PictureKeyHash> pictures_;
    size_t pictureBytes_ = 0;
    bool scaleCache_ = false;
    std::list<ScaledEntry> scaledLru_;  // most recent first
    std::unordered_map<ScaledKey, std::list<ScaledEntry>::iterator, ScaledKeyHash> scaled_;
    size_t scaledBytes_ = 0;
    std::vector<Piece> pieces_;
    TextLayout layout_;
    std::vector<TextRunView> runs_;
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_FPoint> points_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
