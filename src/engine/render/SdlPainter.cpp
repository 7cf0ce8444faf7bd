// Draw list execution on SDL2: snapped rectangles, sprite pictures, rounded placeholder sprites, fills,
// clips, lines and SDL2_ttf texts.
#include "engine/render/SdlPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/FontLibrary.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpritePictures.h"

namespace engine {
namespace {

// Radians in one degree, so 90 * kDegrees is about 1.5708.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

SDL_Color toSdl(Color color) {
    return {toChannel8(color.r), toChannel8(color.g), toChannel8(color.b), toChannel8(color.a)};
}

// Rounds the edges, so neighbouring rectangles share edges without gaps or double blending.
SDL_Rect snap(RectF rect) {
    // Both edges are rounded, not the width: x 10.4 with w 5.3 spans 10 to 16, and a neighbour
    // starting at 15.7 also starts at 16. Rounding the width to 5 would leave column 15 empty.
    const auto x0 = static_cast<int>(std::lround(rect.x));
    const auto y0 = static_cast<int>(std::lround(rect.y));
    const auto x1 = static_cast<int>(std::lround(rect.x + rect.w));
    const auto y1 = static_cast<int>(std::lround(rect.y + rect.h));
    // A negative width or height becomes 0, which callers treat as nothing to draw.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Checked before snap(), since rounding a NaN or an infinity to an integer has no defined result.
bool finite(RectF rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) && std::isfinite(rect.h);
}

// Counter-clockwise on screen (y down) about `centre`.
SDL_FPoint rotate(SDL_FPoint p, SDL_FPoint centre, float cs, float sn) {
    // With cs 0 and sn 1 (90 degrees), a point 1 to the right of the centre ends up 1 above it,
    // because y grows downwards.
    const float dx = p.x - centre.x;
    const float dy = p.y - centre.y;
    return {centre.x + dx * cs + dy * sn, centre.y - dx * sn + dy * cs};
}

// fmod keeps the sign and leaves less than a full turn, so the second test catches angles just
// short of one: 359.995 counts as upright. A NaN or infinite angle also counts as upright, which
// keeps it on the plain copy paths.
bool isRotated(float degrees) {
    const float turn = std::fmod(degrees, 360.0f);
    return std::isfinite(turn) && std::abs(turn) > 0.01f && std::abs(std::abs(turn) - 360.0f) > 0.01f;
}

// Relies on the alignment values running row by row, three to a row: value 5 is row 1, column 2,
// so the block is centred vertically and set to the right. Only y is settled here; text() works
// out x for each line from the column, as lines differ in width. A block taller than its box
// starts above it when centred or bottom-aligned.
void alignedOrigin(TextAlign align, RectF box, float blockHeight, float& y, int& column) {
    const int row = static_cast<int>(align) / 3;
    column = static_cast<int>(align) % 3;
    y = row == 0 ? box.y : row == 1 ? box.y + (box.h - blockHeight) * 0.5f : box.bottom() - blockHeight;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer is not destroyed here. SDL frees a renderer's textures together with it, so the
// painter has to be destroyed while its renderer still exists.
SdlPainter::~SdlPainter() {
    for (CacheEntry& entry : lru_)
        SDL_DestroyTexture(entry.text.texture);
    for (PictureEntry& entry : pictureLru_)
        SDL_DestroyTexture(entry.texture);
    // Entries made by copyFlipped() hold pixels only and have no texture.
    for (ScaledEntry& entry : scaledLru_)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
}

// Direct copies write straight into the surface's memory, so it must be the one the renderer draws
// on. It has to be ARGB8888, need no locking, and have a pitch that is a multiple of 4, because
// rows are stepped in 32-bit pixels (pitch / 4). Anything else, null included, turns direct copies
// off and leaves the drawing to SDL.
void SdlPainter::setDirectCopies(SDL_Surface* surface) {
    const bool fits = surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                      surface->pitch % 4 == 0 && SDL_MUSTLOCK(surface) == 0;
    direct_ = fits ? surface : nullptr;
}

// Draws one unrotated piece, directly when its pixels are at hand and no scaling is involved,
// otherwise through SDL. Sizes are compared after truncation, so a target 20.9 wide still matches
// a 20 pixel source. The 1e8 bounds keep the position within the range of int before it is cast.
// Only the SDL route counts as a draw call.
void SdlPainter::copy(SDL_Texture* texture, const softblit::Picture* pixels, const SDL_Rect& source,
                      const SDL_FRect& target) {
    if (direct_ != nullptr && pixels != nullptr && !pixels->empty() && source.x >= 0 && source.y >= 0 &&
        source.x + source.w <= pixels->width() && source.y + source.h <= pixels->height() &&
        std::isfinite(target.x) && std::isfinite(target.y) && std::abs(target.x) < 1e8f &&
        std::abs(target.y) < 1e8f && static_cast<int>(target.w) == source.w &&
        static_cast<int>(target.h) == source.h) {
        // SDL's software renderer truncates the target to whole pixels and, at the source's size, blits it
        // unscaled inside the clip rectangle.
        if (directCopy(texture, *pixels, source, static_cast<int>(target.x), static_cast<int>(target.y)))
            return;
    }
    ++counters_.drawCalls;
    SDL_RenderCopyF(renderer_, texture, &source, &target);
}

// Takes the colour, alpha and blend mode from `modsFrom`, so callers must set these on the texture
// before the call even though its own pixels are not read. False means nothing was drawn and the
// caller has to draw by another route.
bool SdlPainter::directCopy(SDL_Texture* modsFrom, const softblit::Picture& pixels, const SDL_Rect& source,
                            int x, int y) {
    softblit::Modulation m;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(modsFrom, &m.r, &m.g, &m.b);
    SDL_GetTextureAlphaMod(modsFrom, &m.a);
    SDL_GetTextureBlendMode(modsFrom, &mode);
    const bool blend = mode == SDL_BLENDMODE_BLEND;
    if ((!blend && mode != SDL_BLENDMODE_NONE) || !softblit::handles(pixels.format(), m, blend)) return false;
    SDL_RenderFlush(renderer_);  // what SDL has queued lands first
    // Direct writes bypass SDL's clipping, so the top of the clip stack is handed over explicitly,
    // or the whole surface when the stack is empty.
    const SDL_Rect clip = clips_.empty() ? SDL_Rect{0, 0, direct_->w, direct_->h} : clips_.back();
    const softblit::Target into{static_cast<uint32_t*>(direct_->pixels), direct_->pitch / 4, direct_->w,
                                direct_->h};
    return softblit::copy(pixels, {source.x, source.y, source.w, source.h}, into, x, y,
                          {clip.x, clip.y, clip.w, clip.h}, m, blend);
}

// SDL's software renderer draws an unturned mirrored copy by scaling the piece into a surface (converted to
// ARGB8888 unless it is the whole picture at its own size), mirroring that and blitting it with the
// texture's modulation. The picture made here the same way is kept only once SDL's own copy of it, drawn on
// a scratch surface, is seen to be the same (at the offset found there).
softblit::Picture SdlPainter::mirrored(const std::shared_ptr<const Image>& image, const SDL_Rect& source,
                                       const SDL_FRect& target, SDL_FPoint pivot, int flip, int& dx,
                                       int& dy) {
    const int w = static_cast<int>(target.w);
    const int h = static_cast<int>(target.h);
    const bool whole =
        source.x == 0 && source.y == 0 && source.w == image->width && source.h == image->height;
    // False only for the whole picture at its own size, where w equals image->width. That is what
    // lets the other branch take the image's pixels as they are and still step through them in
    // rows of w.
    const bool convert = !(whole && w == source.w && h == source.h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (convert) {
        SDL_Surface* from =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image->pixels.data()), image->width,
                                               image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA8888);
        SDL_Surface* into =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA8888);
        const bool made =
            from != nullptr && into != nullptr && SDL_SoftStretchLinear(from, &source, into, nullptr) == 0;
        if (into != nullptr) SDL_FreeSurface(into);
        if (from != nullptr) SDL_FreeSurface(from);
        if (!made) return {};
        // Moves alpha from the low byte to the high one, RGBA to ARGB: 0x11223344 becomes
        // 0x44112233.
        for (uint32_t& p : pixels)
            p = (p >> 8) | (p << 24);
    } else {
        pixels = image->pixels;
    }
    const auto rowAt = [&](int row) { return pixels.begin() + static_cast<ptrdiff_t>(row) * w; };
    if ((flip & SDL_FLIP_HORIZONTAL) != 0)
        for (int row = 0; row < h; ++row)
            std::reverse(rowAt(row), rowAt(row + 1));
    // Half the rows are enough, as each swap settles two: with h 5, rows 0 and 4 change places,
    // then 1 and 3, and row 2 stays.
    if ((flip & SDL_FLIP_VERTICAL) != 0)
        for (int row = 0; row < h / 2; ++row)
            std::swap_ranges(rowAt(row), rowAt(row + 1), rowAt(h - 1 - row));
    softblit::Picture made(convert ? softblit::Format::Argb8888 : softblit::Format::Rgba8888, w, h,
                           pixels.data(), w);
    // An empty result means "leave this one to SDL"; copyFlipped() remembers it just like a usable
    // picture.
    if (made.empty() || !softblit::handles(made.format(), {}, true)) return {};

    // The margin leaves room for the offsets of one pixel tried below, and brings any pixel SDL
    // draws just outside the target into the comparison.
    constexpr int kMargin = 2;
    const int sw = w + 2 * kMargin;
    const int sh = h + 2 * kMargin;
    std::vector<uint32_t> under(static_cast<size_t>(sw) * static_cast<size_t>(sh));
    // Fills the backdrop with varied pixels, so that differences in blending or position show up
    // where a flat colour could hide them. The fixed seed gives the same backdrop for a given size
    // every time, and it must not be zero, since these shifts would then produce nothing but
    // zeros.
    uint32_t seed = 0x2545f491u;
    for (uint32_t& p : under) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        p = seed;
    }
    // Both attempts start from the same backdrop; SDL draws on this copy, and each trial below
    // gets a fresh one.
    std::vector<uint32_t> bySdl = under;
    SDL_Surface* scratch =
        SDL_CreateRGBSurfaceWithFormatFrom(bySdl.data(), sw, sh, 32, sw * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = scratch != nullptr ? SDL_CreateSoftwareRenderer(scratch) : nullptr;
    SDL_Texture* texture = renderer != nullptr
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                                   SDL_TEXTUREACCESS_STATIC, image->width, image->height)
                               : nullptr;
    bool drawn = false;
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * 4) == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const SDL_FRect at{static_cast<float>(kMargin), static_cast<float>(kMargin), target.w, target.h};
        drawn = SDL_RenderCopyExF(renderer, texture, &source, &at, 0.0, &pivot,
                                  static_cast<SDL_RendererFlip>(flip)) == 0 &&
                SDL_RenderFlush(renderer) == 0;
    }
    // Released in the reverse order of creation: the texture belongs to the renderer, and the
    // renderer draws on the scratch surface, whose memory is the bySdl vector.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (scratch != nullptr) SDL_FreeSurface(scratch);
    if (!drawn) return {};
    // Tries the nine placements within one pixel of the target. The whole surface has to match,
    // margin included, and dx and dy are written only on a match, so they mean something only when
    // the returned picture is not empty.
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) {
            std::vector<uint32_t> ours = under;
            softblit::copy(made, {0, 0, w, h}, {ours.data(), sw, sw, sh}, kMargin + ox, kMargin + oy,
                           {0, 0, sw, sh}, {}, true);
            if (ours == bySdl) {
                dx = ox;
                dy = oy;
                return made;
            }
        }
    return {};
}

// The direct route for upright mirrored pieces. The mirrored picture is made on first use and then
// found by image, source, size, flip and pivot, so the costly comparison with SDL runs once per
// combination while the entry is cached. On false, picture() draws the piece with
// SDL_RenderCopyExF.
bool SdlPainter::copyFlipped(const std::shared_ptr<const Image>& image, SDL_Texture* texture,
                             const SDL_Rect& source, const SDL_FRect& target, SDL_FPoint pivot, int flip) {
    if (direct_ == nullptr || !scaleCache_ || image == nullptr) return false;
    if (!(std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.w) &&
          std::isfinite(target.h) && std::isfinite(pivot.x) && std::isfinite(pivot.y)))
        return false;
    // Limiting each side to 4096 keeps a single pixel buffer to about 64 MiB (4096 * 4096 * 4
    // bytes).
    if (std::abs(target.x) > 1e8f || std::abs(target.y) > 1e8f || target.w > 4096.0f || target.h > 4096.0f)
        return false;
    const int w = static_cast<int>(target.w);
    const int h = static_cast<int>(target.h);
    if (w <= 0 || h <= 0) return false;
    if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > image->width || source.y + source.h > image->height)
        return false;
    const ScaledKey key{image.get(), source.x, source.y, source.w, source.h, w, h, flip, pivot.x, pivot.y};
    ScaledEntry* entry = nullptr;
    if (auto found = scaled_.find(key); found != scaled_.end()) {
        // splice moves the node to the front without invalidating iterators, so the one stored in
        // scaled_ stays good. The front is the most recently used end, and trimScaled() removes
        // from the back.
        scaledLru_.splice(scaledLru_.begin(), scaledLru_, found->second);
        entry = &*found->second;
    } else {
        int dx = 0;
        int dy = 0;
        softblit::Picture made = mirrored(image, source, target, pivot, flip, dx, dy);
        // The entry's own size is counted too, so failed attempts, which hold no pixels, still add
        // to the budget.
        const size_t bytes = made.bytes() + sizeof(ScaledEntry);
        scaledLru_.push_front({image, key, nullptr, bytes, std::move(made), dx, dy});
        scaled_.emplace(key, scaledLru_.begin());
        scaledBytes_ += bytes;
        entry = &scaledLru_.front();
    }
    // A remembered failure: SDL draws this combination without the trial being repeated.
    if (entry->pixels.empty()) return false;
    return directCopy(texture, entry->pixels, {0, 0, w, h}, static_cast<int>(target.x) + entry->dx,
                      static_cast<int>(target.y) + entry->dy);
}

// Switching the cache off frees its entries at once, after which copyScaled() and copyFlipped()
// decline each piece and SDL does the scaling and mirroring. Switching it on only allows new
// entries.
void SdlPainter::setScaledPictureCache(bool on) {
    scaleCache_ = on;
    if (on) return;
    for (ScaledEntry& entry : scaledLru_)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    scaledLru_.clear();
    scaled_.clear();
    scaledBytes_ = 0;
}

// 0x0 when SDL cannot tell the size, which readRgb() reports as an error.
ScreenInfo SdlPainter::screen() const {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return {w, h};
}

// Leaves SDL with no clip rectangle and does not touch clips_; draw() sets both up afresh.
void SdlPainter::clear(Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Reads back what has been drawn so far as tightly packed rows of three bytes per pixel, so a
// surface 640 wide has rows of 1920 bytes. On failure it returns nullopt with the reason in
// `error`.
std::optional<RgbImage> SdlPainter::readRgb(std::string& error) {
    const ScreenInfo size = screen();
    if (size.width <= 0 || size.height <= 0) {
        error = "the surface has no pixels to read";
        return std::nullopt;
    }
    RgbImage image;
    image.width = size.width;
    image.height = size.height;
    image.pixels.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 3);
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.pixels.data(),
                             size.width * 3) != 0) {
        error = std::string("cannot read the drawn pixels: ") + SDL_GetError();
        return std::nullopt;
    }
    return image;
}

// Runs the commands in list order, later ones over earlier ones. Clip commands change the stack
// and the rest go to the method for their kind. The blend mode set at the start is expected by the
// shape drawing methods, so one that changes it must put it back.
void SdlPainter::draw(const DrawList& list) {
    clips_.clear();
    clippedOut_ = false;
    applyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.commands()) {
        // Clip commands are handled before the clippedOut_ test. If they were skipped while
        // nothing is visible, the pop that ends an empty clip would be lost and the rest of the
        // list would stay hidden.
        if (command.op == DrawOp::PushClip) {
            pushClip(command.rect);
            continue;
        }
        if (command.op == DrawOp::PopClip) {
            popClip();
            continue;
        }
        if (clippedOut_) continue;
        switch (command.op) {
            case DrawOp::FillRect:
                fillRect(command.rect, command.color);
                break;
            case DrawOp::Sprite:
                sprite(list, command);
                break;
            case DrawOp::Text:
                text(list, command);
                break;
            case DrawOp::Line:
                line(command);
                break;
            default:
                break;
        }
    }
    // Pushes left without a pop end here and do not reach the next list.
    clips_.clear();
    clippedOut_ = false;
    applyClip();
    // The caches may pass their limits while a list is drawn and are cut back only now, because
    // the drawing methods hold pointers into their entries.
    trimCache();
    trimPictures();
    trimScaled();
}

// Each level is stored already intersected with the one below, so the top alone is the effective
// clip: 0..100 followed by 80..130 leaves 80..100. A rectangle that is not finite becomes empty
// and hides everything up to its pop.
void SdlPainter::pushClip(RectF clip) {
    SDL_Rect rect = finite(clip) ? snap(clip) : SDL_Rect{0, 0, 0, 0};
    if (!clips_.empty()) {
        SDL_Rect both;
        if (SDL_IntersectRect(&clips_.back(), &rect, &both) == SDL_FALSE) both = {rect.x, rect.y, 0, 0};
        rect = both;
    }
    clips_.push_back(rect);
    applyClip();
}

void SdlPainter::popClip() {
    // A pop without a push is ignored.
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

// Brings SDL and clippedOut_ in line with the top of the stack. An empty clip is not passed on, so
// SDL keeps its previous rectangle; code that draws after a push must therefore check clippedOut_
// first.
void SdlPainter::applyClip() {
    if (clips_.empty()) {
        clippedOut_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& top = clips_.back();
    clippedOut_ = top.w <= 0 || top.h <= 0;
    if (!clippedOut_) SDL_RenderSetClipRect(renderer_, &top);
}

void SdlPainter::fillRect(RectF rect, Color color) {
    // Written as a negated comparison so that a NaN alpha is rejected along with zero and negative
    // ones.
    if (!finite(rect) || !(color.a > 0.0f)) return;
    const SDL_Rect r = snap(rect);
    if (r.w <= 0 || r.h <= 0) return;
    const SDL_Color c = toSdl(color);
    if (direct_ != nullptr) {
        SDL_RenderFlush(renderer_);  // what SDL has queued lands first
        const SDL_Rect clip = clips_.empty() ? SDL_Rect{0, 0, direct_->w, direct_->h} : clips_.back();
        const softblit::Target into{static_cast<uint32_t*>(direct_->pixels), direct_->pitch / 4, direct_->w,
                                    direct_->h};
        // When the direct fill declines, the same rectangle goes to SDL below.
        if (softblit::fill(into, {r.x, r.y, r.w, r.h}, {clip.x, clip.y, clip.w, clip.h},
                           {c.r, c.g, c.b, c.a}))
            return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque colour blends to itself: filled without the blend, the pixels are the same.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    ++counters_.drawCalls;
    SDL_RenderFillRect(renderer_, &r);
    // Restores the mode draw() set for the whole list; without this, later translucent shapes
    // would overwrite what is under them.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The radius is 18% of the shorter side, at most 16: 50x80 gives 9, while 100x100 would give 18
// and is held to 16. Below 2, as for a side of 8, corners are not worth shaping and a plain
// rectangle is drawn.
void SdlPainter::roundedRect(const SDL_Rect& rect, Color color) {
    const int radius = std::min(static_cast<int>(std::lround(std::min(rect.w, rect.h) * 0.18f)), 16);
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (radius < 2) {
        ++counters_.drawCalls;
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    // The body, then one row per pixel of the corner arcs, top and bottom.
    rects_.clear();
    // Body and rows do not overlap, so a translucent colour is blended once per pixel. The radius
    // is well under half of either side, which keeps the body's height positive.
    rects_.push_back({rect.x, rect.y + radius, rect.w, rect.h - 2 * radius});
    const auto r = static_cast<float>(radius);
    for (int row = 0; row < radius; ++row) {
        // Measured at the middle of the pixel row. With radius 9, row 0 has dy 8.5 and is inset by
        // 6, and row 8 has dy 0.5 and is inset by 0.
        const float dy = r - (static_cast<float>(row) + 0.5f);
        const auto inset = static_cast<int>(std::lround(r - std::sqrt(r * r - dy * dy)));
        rects_.push_back({rect.x + inset, rect.y + row, rect.w - 2 * inset, 1});
        rects_.push_back({rect.x + inset, rect.y + rect.h - 1 - row, rect.w - 2 * inset, 1});
    }
    ++counters_.drawCalls;
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
}

// A convex polygon given as a fan: its first point joined to each following edge.
void SdlPainter::polygon(const std::vector<SDL_FPoint>& fan, Color color) {
    // Fewer than three points enclose no area. Otherwise n points give n - 2 triangles, so a
    // rectangle's four corners become two triangles and six vertices.
    if (fan.size() < 3) return;
    const SDL_Color c = toSdl(color);
    vertices_.clear();
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        for (const SDL_FPoint& p : {fan[0], fan[i], fan[i + 1]})
            vertices_.push_back({p, c, {0.0f, 0.0f}});
    ++counters_.drawCalls;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// A path with a picture goes to picture(). Any other path gets placeholder art: a shape in a
// colour derived from the path, with its initials on top. An empty path is a plain shape in the
// command's colour, without initials. Fill and rotation then choose between a fan, a turned
// polygon and an upright shape.
void SdlPainter::sprite(const DrawList& list, const DrawCommand& command) {
    const std::string_view path = list.string(command);
    const SpriteOptions& options = list.spriteOptions(command);
    RectF dest = command.rect;
    if (!finite(dest) || dest.empty()) return;
    if (!path.empty()) {
        if (const std::shared_ptr<const Sprite> found = spritePictures().find(path)) {
            // Only the tint is greyed here; the picture's own pixels are greyed when
            // pictureTexture() builds the grey texture.
            picture(*found, dest, options.grey ? greyscale(command.color) : command.color, options);
            return;
        }
    }
    // Placeholder art is square.
    if (options.preserveAspect && !path.empty()) {
        const float side = std::min(dest.w, dest.h);
        dest = {dest.x + (dest.w - side) * 0.5f, dest.y + (dest.h - side) * 0.5f, side, side};
    }
    // A fill amount that is not finite counts as 0, so nothing is drawn.
    const float fill = std::isfinite(options.fillAmount) ? std::clamp(options.fillAmount, 0.0f, 1.0f) : 0.0f;
    Color base = path.empty() ? command.color : placeholderColor(path) * command.color;
    if (options.grey) base = greyscale(base);
    if (fill <= 0.0f || !(base.a > 0.0f)) return;

    const float degrees = std::isfinite(options.rotationDegrees) ? options.rotationDegrees : 0.0f;
    // A full radial fill is the whole shape and takes the ordinary routes below.
    if (options.fillMethod == FillMethod::Radial && fill < 1.0f) {
        radial(dest, fill, degrees, base);
        if (!path.empty()) initials(dest, path, base, degrees, false, dest);
        return;
    }
    // Horizontal fills grow from the left and vertical ones from the bottom: y 10, h 40 and fill
    // 0.25 leave a strip 10 high starting at y 40.
    RectF filled = dest;
    if (options.fillMethod == FillMethod::Horizontal) filled.w = dest.w * fill;
    if (options.fillMethod == FillMethod::Vertical) {
        filled.h = dest.h * fill;
        filled.y = dest.bottom() - filled.h;
    }
    if (isRotated(degrees)) {
        // The centre of the whole sprite, not of the filled part, so a partly filled bar keeps its
        // place within the turned sprite.
        const SDL_FPoint centre{dest.center().x, dest.center().y};
        const float cs = std::cos(degrees * kDegrees);
        const float sn = std::sin(degrees * kDegrees);
        points_.clear();
        for (const SDL_FPoint corner :
             {SDL_FPoint{filled.x, filled.y}, SDL_FPoint{filled.right(), filled.y},
              SDL_FPoint{filled.right(), filled.bottom()}, SDL_FPoint{filled.x, filled.bottom()}})
            points_.push_back(rotate(corner, centre, cs, sn));
        polygon(points_, base);
        if (!path.empty()) initials(dest, path, base, degrees, false, dest);
        return;
    }
    const bool partial = fill < 1.0f;
    // An upright partial fill draws the full shape through a clip, so corners inside the filled
    // part stay rounded and the cut edge is straight.
    if (partial) pushClip(filled);
    if (!clippedOut_) {
        if (path.empty()) {
            fillRect(dest, base);
        } else {
            roundedRect(snap(dest), base);
            initials(dest, path, base, 0.0f, partial, filled);
        }
    }
    if (partial) popClip();
}

// Also leaves its points in points_. The first of them is the centre, which the rotation maps onto
// itself.
void SdlPainter::radial(RectF dest, float fill, float degrees, Color color) {
    radialFan(dest, fill);
    if (isRotated(degrees)) {
        const SDL_FPoint centre{dest.center().x, dest.center().y};
        const float cs = std::cos(degrees * kDegrees);
        const float sn = std::sin(degrees * kDegrees);
        for (SDL_FPoint& p : points_)
            p = rotate(p, centre, cs, sn);
    }
    polygon(points_, color);
}

// Clockwise from the top, into points_: the centre and the points where rays at each angle leave the
// rectangle.
void SdlPainter::radialFan(RectF dest, float fill) {
    const float hw = dest.w * 0.5f;
    const float hh = dest.h * 0.5f;
    const SDL_FPoint centre{dest.center().x, dest.center().y};
    const float end = fill * 2.0f * std::numbers::pi_v<float>;
    // The angle from straight up to the top right corner, 45 degrees for a square. The other
    // corners follow by symmetry.
    const float corner = std::atan2(hw, hh);
    const float pi = std::numbers::pi_v<float>;
    auto edgePoint = [&](float angle) {
        // Sine for x and negated cosine for y make angle 0 point up and growing angles run
        // clockwise. The ray ends at whichever side it reaches first; 1e30 stands for a side it
        // runs parallel to and avoids a division by nearly zero.
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return SDL_FPoint{centre.x + dx * t, centre.y + dy * t};
    };
    points_.clear();
    points_.push_back(centre);
    points_.push_back(edgePoint(0.0f));
    // Corners already passed are added, in rising order, so the outline follows the rectangle
    // instead of cutting across it. A 100x100 box at the origin with fill 0.25 gives the centre,
    // (50, 0), (100, 0) and (100, 50).
    for (const float at : {corner, pi - corner, pi + corner, 2.0f * pi - corner})
        if (at < end) points_.push_back(edgePoint(at));
    points_.push_back(edgePoint(end));
}

// The picture scaled into `dest` with the tint multiplied in. Pieces are laid out unflipped, then mirrored
// about the centre and rotated about it with the whole sprite, so a sliced or filled picture turns as one.
void SdlPainter::picture(const Sprite& picture, RectF dest, Color tint, const SpriteOptions& options) {
    const float fill = std::isfinite(options.fillAmount) ? std::clamp(options.fillAmount, 0.0f, 1.0f) : 0.0f;
    if (fill <= 0.0f || !(tint.a > 0.0f)) return;
    const RectF& source = picture.rect;
    if (options.preserveAspect) {
        // The smaller ratio fits the picture inside: 100x50 in a 200x200 box scales by 2 to
        // 200x100 and is centred with 50 free above and below.
        const float scale = std::min(dest.w / source.w, dest.h / source.h);
        const float w = source.w * scale;
        const float h = source.h * scale;
        dest = {dest.x + (dest.w - w) * 0.5f, dest.y + (dest.h - h) * 0.5f, w, h};
    }
    bool opaque = false;
    PictureEntry* entry = nullptr;
    // The texture and the entry belong to the cache and stay valid for the rest of the list, as
    // trimming waits until its end.
    SDL_Texture* texture = pictureTexture(picture.texture, options.grey, &opaque, &entry);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const float degrees = std::isfinite(options.rotationDegrees) ? options.rotationDegrees : 0.0f;
    if (options.fillMethod == FillMethod::Radial && fill < 1.0f) {
        radialPicture(texture, picture, dest, fill, tint, options);
        return;
    }
    const SDL_Color c = toSdl(tint);
    // The texture is shared by all sprites showing this picture, so the tint is set on every use;
    // one left by an earlier sprite would otherwise show.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);

    const bool rotated = isRotated(degrees);
    // An upright fill is a clip of the whole picture; a turned one crops its source to whole pixels.
    const bool partial = fill < 1.0f && !options.sliced && !options.tiled;
    // Upright pictures are laid out whole and cut by a clip, which can stop at any screen pixel. A
    // turned one cannot be cut that way, as clip rectangles do not turn, so the fill is passed on
    // to crop the source.
    picturePieces(picture, dest, options, rotated ? fill : 1.0f);
    const Vec2 centre = dest.center();
    bool clipped = false;
    if (options.tiled) {
        pushClip(dest);
        clipped = true;
    } else if (partial && !rotated) {
        RectF shown = dest;
        // The fill's origin is mirrored with the picture: at fill 0.25 a box from 0 to 200 shows
        // 0..50, or 150..200 with flipX.
        if (options.fillMethod == FillMethod::Horizontal) {
            shown.w = dest.w * fill;
            if (options.flipX) shown.x = dest.right() - shown.w;
        } else {
            shown.h = dest.h * fill;
            shown.y = options.flipY ? dest.y : dest.bottom() - shown.h;
        }
        pushClip(shown);
        clipped = true;
    }
    if (!clippedOut_) {
        const int flip = (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
        for (const Piece& piece : pieces_) {
            // Mirroring moves a piece to the other side of the centre: with the centre at 100, one
            // covering 0..30 moves to 170..200. The flip flag then mirrors the pixels inside it;
            // both are needed for a sliced picture to mirror as a whole.
            RectF at = piece.target;
            if (options.flipX) at.x = 2.0f * centre.x - at.right();
            if (options.flipY) at.y = 2.0f * centre.y - at.bottom();
            const SDL_FRect to{at.x, at.y, at.w, at.h};
            if (!rotated && flip == 0) {
                // An opaque picture at full alpha blends to itself: copied without the blend, the pixels
                // are the same and cost a plain copy.
                const SDL_BlendMode mode = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                // Set before copyScaled(), which carries this mode and the tint over to the scaled
                // texture.
                SDL_SetTextureBlendMode(texture, mode);
                // Grey pictures are kept out because the scaled cache is built from the image's
                // original pixels and its key does not tell grey from colour.
                const bool done = !options.grey && copyScaled(picture.texture, texture, piece.source, to);
                if (!done) {
                    // The pixels for direct copies are attached on the first copy at source size,
                    // so pictures that are always scaled do not carry them. Their size is added to
                    // the entry and to the total alike, since trimPictures() subtracts the entry's
                    // figure.
                    if (direct_ != nullptr && entry != nullptr && !entry->grey && entry->pixels.empty() &&
                        static_cast<int>(to.w) == piece.source.w &&
                        static_cast<int>(to.h) == piece.source.h) {
                        entry->pixels = softblit::Picture(
                            softblit::Format::Rgba8888, picture.texture->width, picture.texture->height,
                            picture.texture->pixels.data(), picture.texture->width);
                        entry->bytes += entry->pixels.bytes();
                        pictureBytes_ += entry->pixels.bytes();
                    }
                    copy(texture, entry != nullptr ? &entry->pixels : nullptr, piece.source, to);
                }
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                continue;
            }
            // SDL takes the pivot relative to the target's top left corner. Expressing the
            // sprite's centre that way for each piece turns all of them about the same point.
            const SDL_FPoint pivot{centre.x - at.x, centre.y - at.y};
            if (!rotated && !options.grey &&
                copyFlipped(picture.texture, texture, piece.source, to, pivot, flip))
                continue;
            ++counters_.drawCalls;
            // Negated because SDL turns clockwise for positive angles, while degrees here run
            // counter-clockwise.
            SDL_RenderCopyExF(renderer_, texture, &piece.source, &to, rotated ? -degrees : 0.0, &pivot,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
    if (clipped) popClip();
}

// Into pieces_: the whole picture, its nine slices, or its tiles; `fill` crops a single piece from its fill
// origin.
void SdlPainter::picturePieces(const Sprite& picture, RectF dest, const SpriteOptions& options, float fill) {
    pieces_.clear();
    const RectF& r = picture.rect;
    const SDL_Rect whole{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                         static_cast<int>(r.h)};
    if (options.tiled) {
        // The bounds limit how many pieces one sprite can produce, and keep the divisions below
        // away from zero. A count that is not finite is read as 1.
        const float tilesX =
            std::isfinite(options.tiles.x) ? std::clamp(options.tiles.x, 0.01f, 256.0f) : 1.0f;
        const float tilesY =
            std::isfinite(options.tiles.y) ? std::clamp(options.tiles.y, 0.01f, 256.0f) : 1.0f;
        const float tw = dest.w / tilesX;
        const float th = dest.h / tilesY;
        // Keeps only the position within one tile, also for negative offsets: -0.25 becomes 0.75.
        auto frac = [](float value) { return std::isfinite(value) ? value - std::floor(value) : 0.0f; };
        // The offset moves the picture left and down, as a texture offset does.
        const float x0 = dest.x - frac(options.tileOffset.x) * tw;
        // Starts up to one tile above the destination so that the shifted top edge is covered:
        // offset 0.25 with tiles 100 high starts 75 above it. Whatever falls outside is cut by the
        // clip picture() pushes.
        const float y0 = dest.y + frac(options.tileOffset.y) * th - th;
        for (float y = y0; y < dest.bottom(); y += th)
            for (float x = x0; x < dest.right(); x += tw)
                pieces_.push_back({whole, {x, y, tw, th}});
        return;
    }
    const SliceBorder& border = picture.border;
    if (options.sliced && !border.empty()) {
        const float scale =
            std::isfinite(options.sliceScale) && options.sliceScale > 0.0f ? options.sliceScale : 1.0f;
        // Borders wider than the destination shrink together, as they would on a small panel.
        const float across = std::min(1.0f, dest.w / std::max(1e-6f, (border.left + border.right) * scale));
        const float down = std::min(1.0f, dest.h / std::max(1e-6f, (border.top + border.bottom) * scale));
        // Four cut positions bound three columns: a picture 100 wide with borders of 20 is cut at
        // 0, 20, 80 and 100. Source cuts ignore the scale, which affects only the size on screen.
        const int sx[4] = {whole.x, whole.x + static_cast<int>(border.left),
                           whole.x + whole.w - static_cast<int>(border.right), whole.x + whole.w};
        const int sy[4] = {whole.y, whole.y + static_cast<int>(border.top),
                           whole.y + whole.h - static_cast<int>(border.bottom), whole.y + whole.h};
        // The seams fall on whole pixels: a renderer that rounds each piece on its own would leave a
        // pixel's gap between neighbours at fractional places.
        const float dx[4] = {std::round(dest.x), std::round(dest.x + border.left * scale * across),
                             std::round(dest.right() - border.right * scale * across),
                             std::round(dest.right())};
        const float dy[4] = {std::round(dest.y), std::round(dest.y + border.top * scale * down),
                             std::round(dest.bottom() - border.bottom * scale * down),
                             std::round(dest.bottom())};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const SDL_Rect source{sx[column], sy[row], sx[column + 1] - sx[column],
                                      sy[row + 1] - sy[row]};
                const RectF target{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
                // Drops slices with no extent, such as the column of a zero border or a middle
                // squeezed away.
                if (source.w > 0 && source.h > 0 && target.w > 0.0f && target.h > 0.0f)
                    pieces_.push_back({source, target});
            }
        return;
    }
    Piece piece{whole, dest};
    if (fill < 1.0f && options.fillMethod == FillMethod::Horizontal) {
        // The source is cropped to whole pixels, at least one, and the target is sized from that
        // crop instead of from `fill`, so the picture is not stretched: 64 pixels at 0.3 give 19,
        // drawn 19/64 of the width.
        piece.source.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(whole.w) * fill)));
        piece.target.w = dest.w * static_cast<float>(piece.source.w) / static_cast<float>(whole.w);
    } else if (fill < 1.0f && options.fillMethod == FillMethod::Vertical) {
        piece.source.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(whole.h) * fill)));
        // Vertical fills keep the bottom of the picture: for 64 rows at 0.25 the crop is 16 high
        // and starts 48 rows down.
        piece.source.y = whole.y + whole.h - piece.source.h;
        piece.target.h = dest.h * static_cast<float>(piece.source.h) / static_cast<float>(whole.h);
        piece.target.y = dest.bottom() - piece.target.h;
    }
    pieces_.push_back(piece);
}

// A radial fill of the picture: the placeholder's fan with texture coordinates.
void SdlPainter::radialPicture(SDL_Texture* texture, const Sprite& picture, RectF dest, float fill,
                               Color tint, const SpriteOptions& options) {
    radialFan(dest, fill);
    const float degrees = std::isfinite(options.rotationDegrees) ? options.rotationDegrees : 0.0f;
    const SDL_FPoint centre{dest.center().x, dest.center().y};
    const float cs = std::cos(degrees * kDegrees);
    const float sn = std::sin(degrees * kDegrees);
    const auto tw = static_cast<float>(picture.texture->width);
    const auto th = static_cast<float>(picture.texture->height);
    const RectF& r = picture.rect;
    // Texture coordinates come from the point as laid out, and only then is the point mirrored and
    // turned, so the picture moves with the shape. They are divided by the size of the whole
    // texture, of which the sprite's rectangle may be only a part.
    auto vertex = [&](SDL_FPoint p) {
        const SDL_FPoint uv{(r.x + (p.x - dest.x) / dest.w * r.w) / tw,
                            (r.y + (p.y - dest.y) / dest.h * r.h) / th};
        if (options.flipX) p.x = 2.0f * centre.x - p.x;
        if (options.flipY) p.y = 2.0f * centre.y - p.y;
        if (isRotated(degrees)) p = rotate(p, centre, cs, sn);
        return SDL_Vertex{p, toSdl(tint), uv};
    };
    // The tint travels in the vertices here, so the texture's own modulation is set back to
    // neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    vertices_.clear();
    for (size_t i = 1; i + 1 < points_.size(); ++i)
        for (const SDL_FPoint& p : {points_[0], points_[i], points_[i + 1]})
            vertices_.push_back(vertex(p));
    ++counters_.drawCalls;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlPainter::initials(RectF dest, std::string_view path, Color base, float degrees, bool clipped,
                          RectF visible) {
    // The letters are sized at 42% of the shorter side and left out below 6 pixels: a side of 15
    // gives 6.3 and shows them, 14 gives 5.88 and does not.
    const float size = std::min(dest.w, dest.h) * 0.42f;
    if (size < 6.0f) return;
    const std::string letters = spriteInitials(path);
    const TextTexture* glyphs = textTexture(letters, FontLibrary::pixelSize(size), true, 0);
    if (glyphs == nullptr) return;
    // The ink takes the shape's alpha, so letters and shape fade together.
    const Color ink = contrastingTextColor(base).withAlpha(base.a);
    const SDL_Color c = toSdl(ink);
    SDL_SetTextureColorMod(glyphs->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyphs->texture, c.a);
    const Vec2 centre = dest.center();
    const SDL_FRect at{std::round(centre.x - static_cast<float>(glyphs->w) * 0.5f),
                       std::round(centre.y - static_cast<float>(glyphs->h) * 0.5f),
                       static_cast<float>(glyphs->w), static_cast<float>(glyphs->h)};
    // Only saves a draw that would show nothing; cutting letters that are partly visible is left
    // to the clip pushed by sprite().
    if (clipped && RectF::intersect(visible, {at.x, at.y, at.w, at.h}).empty()) return;
    if (isRotated(degrees)) {
        ++counters_.drawCalls;
        // With no pivot given, SDL turns the letters about the middle of their own rectangle,
        // which sits on the sprite's centre.
        SDL_RenderCopyExF(renderer_, glyphs->texture, nullptr, &at, -degrees, nullptr, SDL_FLIP_NONE);
    } else {
        copy(glyphs->texture, glyphs->pixels, {0, 0, glyphs->w, glyphs->h}, at);
    }
}

// Gathers the command's runs, has layoutText() break them into lines of coloured segments, then
// places each line and draws its segments from left to right. runs_ and layout_ are members reused
// between calls, so their contents last only until the next text.
void SdlPainter::text(const DrawList& list, const DrawCommand& command) {
    const TextStyle& style = list.textStyle(command);
    if (!finite(command.rect) || !FontLibrary::instance().available()) return;
    const FontFace face(style.fontSize, style.bold);
    if (face.font() == nullptr) return;
    runs_.clear();
    for (size_t i = 0; i < list.runCount(command); ++i)
        runs_.push_back(list.run(command, i));
    if (!(style.scaleX > 0.0f) || !std::isfinite(style.scaleX)) return;
    // Laid out in the box as it would be unsquashed, then pressed towards its left edge.
    const float scaleX = style.scaleX;
    RectF box = command.rect;
    // Widening the box first makes lines break and align as unsquashed text: a box 200 wide at
    // scale 0.5 is laid out as 400, and drawSegment() presses the result back into 200. A wrap
    // width of 0 is passed when the style does not wrap.
    box.w = command.rect.w / scaleX;
    layoutText(runs_, face, style.wrap ? box.w : 0.0f, layout_);
    if (layout_.lines.empty()) return;

    // A visible outline is at least one pixel wide, so a width of 0.3 still gives 1.
    const int outline = style.outlineWidth > 0.0f && style.outlineColor.a > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(style.outlineWidth)))
                            : 0;
    float y = 0.0f;
    int column = 0;
    alignedOrigin(style.alignment, box, layout_.height(), y, column);
    y = std::round(y);
    for (const TextLine& line : layout_.lines) {
        float x = column == 0   ? box.x
                  : column == 1 ? box.x + (box.w - line.width) * 0.5f
                                : box.right() - line.width;
        x = std::round(x);
        for (uint32_t i = line.firstSegment; i < line.firstSegment + line.segmentCount; ++i) {
            const TextSegment& segment = layout_.segments[i];
            // Begins as the width from the layout and is replaced by the rendered width when the
            // glyphs are drawn, so the next segment starts where the drawn letters end. If nothing
            // is drawn, the layout's width still moves x on.
            float advance = segment.width;
            drawSegment(face, segment.text, x, y, segment.color, outline, style.outlineColor, advance, box.x,
                        scaleX);
            x += advance;
        }
        y += layout_.lineHeight;
    }
}

void SdlPainter::drawSegment(const FontFace& face, std::string_view text, float x, float y, Color color,
                             int outline, Color outlineColor, float& advance, float left, float scaleX) {
    if (text.empty()) return;
    // Scales position and width about the left edge of the box: with left 100 and scale 0.5, a
    // segment at 140 is drawn at 120. Height is unchanged.
    const auto squashed = [&](float at, float w, float top, float h) {
        return scaleX == 1.0f ? SDL_FRect{at, top, w, h}
                              : SDL_FRect{left + (at - left) * scaleX, top, w * scaleX, h};
    };
    // The ring goes first so that the glyphs cover its inner part. It starts `outline` pixels
    // further left and up than the glyphs, and its alpha is multiplied by the text's so that both
    // fade together.
    if (outline > 0) {
        if (const TextTexture* ring = textTexture(text, face.pixelSize(), face.bold(), outline)) {
            const SDL_Color c = toSdl(outlineColor.withAlpha(outlineColor.a * color.a));
            SDL_SetTextureColorMod(ring->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(ring->texture, c.a);
            const SDL_FRect at = squashed(x - static_cast<float>(outline), static_cast<float>(ring->w),
                                          y - static_cast<float>(outline), static_cast<float>(ring->h));
            copy(ring->texture, ring->pixels, {0, 0, ring->w, ring->h}, at);
        }
    }
    const TextTexture* glyphs = textTexture(text, face.pixelSize(), face.bold(), 0);
    if (glyphs == nullptr || !(color.a > 0.0f)) return;
    const SDL_Color c = toSdl(color);
    SDL_SetTextureColorMod(glyphs->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyphs->texture, c.a);
    const SDL_FRect at = squashed(x, static_cast<float>(glyphs->w), y, static_cast<float>(glyphs->h));
    copy(glyphs->texture, glyphs->pixels, {0, 0, glyphs->w, glyphs->h}, at);
    advance = static_cast<float>(glyphs->w);
}

void SdlPainter::line(const DrawCommand& command) {
    // The rectangle holds a start point and a difference, so its width and height may be negative,
    // which is why it is not tested for being empty.
    const RectF& r = command.rect;
    if (!finite(r) || !std::isfinite(command.width) || !(command.color.a > 0.0f)) return;
    const SDL_FPoint a{r.x, r.y};
    const SDL_FPoint b{r.right(), r.bottom()};
    if (command.width <= 1.0f) {
        const SDL_Color c = toSdl(command.color);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        ++counters_.drawCalls;
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
        return;
    }
    const float length = std::hypot(r.w, r.h);
    if (length <= 0.0f) return;
    // Half the line's width along its normal. From (0, 0) to (10, 0) with width 4 this is (0, 2),
    // giving a quad from y -2 to y 2. The length check above keeps the division valid.
    const float nx = -r.h / length * command.width * 0.5f;
    const float ny = r.w / length * command.width * 0.5f;
    points_.assign({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    polygon(points_, command.color);
}

// Returns the rendered text from the cache, making it on first use, or null when it cannot be
// made; failures are not cached, so the next call tries again. Callers set colour and alpha before
// each draw, because the same entry serves every colour.
const SdlPainter::TextTexture* SdlPainter::textTexture(std::string_view text, int pixelSize, bool bold,
                                                       int outline) {
    // Text "Hi" at size 24, bold, outline 2 becomes "Hi", a zero byte and "24b2". The letter
    // between the numbers keeps size 2 with outline 12 apart from size 21 with outline 2.
    key_.assign(text);
    key_.push_back('\0');
    key_.append(std::to_string(pixelSize));
    key_.push_back(bold ? 'b' : 'r');
    key_.append(std::to_string(outline));
    if (auto found = cache_.find(key_); found != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, found->second);
        return &found->second->text;
    }
    TTF_Font* font = FontLibrary::instance().font(pixelSize, bold, outline);
    if (font == nullptr) return nullptr;
    // A string_view need not end in a zero byte, which SDL_ttf's C string requires.
    const std::string terminated(text);
    // Rendered in white, so the colour modulation set at draw time gives exactly the wanted
    // colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, terminated.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    ++counters_.textureUploads;
    TextTexture made{texture, surface->w, surface->h, nullptr};
    softblit::Picture pixels;
    Uint32 format = 0;
    // The texture holds the surface's pixels as they are when both are ARGB8888.
    if (texture != nullptr && direct_ != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888 && surface->pitch % 4 == 0 && SDL_MUSTLOCK(surface) == 0)
        pixels = softblit::Picture(softblit::Format::Argb8888, surface->w, surface->h,
                                   static_cast<const uint32_t*>(surface->pixels), surface->pitch / 4);
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const size_t bytes = static_cast<size_t>(made.w) * static_cast<size_t>(made.h) * 4u + pixels.bytes();
    lru_.push_front({key_, made, bytes, std::move(pixels)});
    CacheEntry& entry = lru_.front();
    // Set only after the pixels have reached their final place in the list. List nodes do not
    // move, even when spliced, so the pointer holds for as long as the entry lives.
    entry.text.pixels = entry.pixels.empty() ? nullptr : &entry.pixels;
    cache_.emplace(key_, lru_.begin());
    cacheBytes_ += bytes;
    return &entry.text;
}

// The texture of a picture for this renderer, made once: straight alpha, blended as the text is, so both
// backends (which share this painter) blend pictures alike.
SDL_Texture* SdlPainter::pictureTexture(const std::shared_ptr<const Image>& image, bool grey, bool* opaque,
                                        PictureEntry** entry) {
    // The address can serve as a key because the entry keeps a share of the image: while it is
    // cached, no other image can take that address.
    const PictureKey key{image.get(), grey};
    if (auto found = pictures_.find(key); found != pictures_.end()) {
        pictureLru_.splice(pictureLru_.begin(), pictureLru_, found->second);
        if (opaque != nullptr) *opaque = found->second->opaque;
        if (entry != nullptr) *entry = &*found->second;
        return found->second->texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                             image->width, image->height);
    if (texture == nullptr) return nullptr;
    const std::vector<uint32_t>* pixels = &image->pixels;
    std::vector<uint32_t> greyPixels;
    if (grey) {
        greyPixels.reserve(image->pixels.size());
        for (const uint32_t pixel : image->pixels) {
            const Color shade = greyscale(Color::fromHex(pixel));
            // Packs the grey shade back as red, green, blue and alpha from the high byte down,
            // with the alpha byte taken unchanged from the original pixel.
            greyPixels.push_back((uint32_t{toChannel8(shade.r)} << 24) |
                                 (uint32_t{toChannel8(shade.g)} << 16) |
                                 (uint32_t{toChannel8(shade.b)} << 8) | (pixel & 0xffu));
        }
        pixels = &greyPixels;
    }
    SDL_UpdateTexture(texture, nullptr, pixels->data(), image->width * 4);
    ++counters_.textureUploads;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const size_t bytes = image->pixels.size() * sizeof(uint32_t);
    // True only when every pixel has alpha 255. It is stored with the entry so that picture() can
    // drop the blend without scanning the pixels again.
    const bool solid = std::all_of(image->pixels.begin(), image->pixels.end(),
                                   [](uint32_t pixel) { return (pixel & 0xffu) == 0xffu; });
    if (opaque != nullptr) *opaque = solid;
    // The last field, the pixels for direct copies, starts empty and is filled by picture() when
    // first needed.
    pictureLru_.push_front({image, grey, solid, texture, bytes, {}});
    pictures_.emplace(key, pictureLru_.begin());
    pictureBytes_ += bytes;
    if (entry != nullptr) *entry = &pictureLru_.front();
    return texture;
}

// SDL's software renderer turns the target into whole pixels by truncation, then scales the source piece to
// that size with SDL_SoftStretchLinear into a temporary surface of the texture's format and blends that
// with the texture's colour and alpha modulation, or, for a target inside the surface, scales straight
// through the clip rectangle, which crops the source first. Outside that last case a piece scaled once to
// the same size and copied pixel for pixel gives the same pixels.
bool SdlPainter::copyScaled(const std::shared_ptr<const Image>& image, SDL_Texture* texture,
                            const SDL_Rect& source, const SDL_FRect& target) {
    if (!scaleCache_ || image == nullptr) return false;
    if (!(std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.w) &&
          std::isfinite(target.h)))
        return false;
    if (std::abs(target.x) > 1e8f || std::abs(target.y) > 1e8f || target.w > 1e8f || target.h > 1e8f)
        return false;
    const SDL_Rect to{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                      static_cast<int>(target.h)};
    if (to.w <= 0 || to.h <= 0 || to.w > 0xffff || to.h > 0xffff) return false;
    // copy() handles pieces at their own size, so a cached duplicate would gain nothing.
    if (to.w == source.w && to.h == source.h) return false;  // no scaling to spare
    if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > image->width || source.y + source.h > image->height)
        return false;
    const ScreenInfo surface = screen();
    const bool insideSurface =
        to.x >= 0 && to.y >= 0 && to.x + to.w <= surface.width && to.y + to.h <= surface.height;
    if (insideSurface && !clips_.empty()) {
        const SDL_Rect& clip = clips_.back();
        const bool insideClip = to.x >= clip.x && to.y >= clip.y && to.x + to.w <= clip.x + clip.w &&
                                to.y + to.h <= clip.y + clip.h;
        // Here SDL would crop the source before scaling, which gives other pixels than a crop of
        // the full scaled piece, so this case is left to SDL.
        if (!insideClip) return false;
    }
    // The zeros stand for no flip and no pivot. picture() calls copyFlipped() only with a flip
    // set, so the two kinds of entry never share a key.
    const ScaledKey key{image.get(), source.x, source.y, source.w, source.h, to.w, to.h, 0, 0.0f, 0.0f};
    SDL_Texture* scaled = nullptr;
    const softblit::Picture* pixels = nullptr;
    if (auto found = scaled_.find(key); found != scaled_.end()) {
        scaledLru_.splice(scaledLru_.begin(), scaledLru_, found->second);
        scaled = found->second->texture;
        pixels = &found->second->pixels;
    } else {
        SDL_Surface* from =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image->pixels.data()), image->width,
                                               image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA8888);
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_RGBA8888);
        const bool made =
            from != nullptr && into != nullptr && SDL_SoftStretchLinear(from, &source, into, nullptr) == 0;
        softblit::Picture kept;
        if (made) {
            scaled =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, to.w, to.h);
            if (scaled != nullptr) ++counters_.textureUploads;
            // A texture that could not be filled is destroyed and not cached; the false return
            // makes picture() draw from the unscaled texture.
            if (scaled != nullptr && SDL_UpdateTexture(scaled, nullptr, into->pixels, into->pitch) != 0) {
                SDL_DestroyTexture(scaled);
                scaled = nullptr;
            }
            if (scaled != nullptr && direct_ != nullptr && into->pitch % 4 == 0)
                kept = softblit::Picture(softblit::Format::Rgba8888, to.w, to.h,
                                         static_cast<const uint32_t*>(into->pixels), into->pitch / 4);
        }
        if (into != nullptr) SDL_FreeSurface(into);
        if (from != nullptr) SDL_FreeSurface(from);
        if (scaled == nullptr) return false;
        SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
        const size_t bytes = static_cast<size_t>(to.w) * static_cast<size_t>(to.h) * 4 + kept.bytes();
        scaledLru_.push_front({image, key, scaled, bytes, std::move(kept), 0, 0});
        scaled_.emplace(key, scaledLru_.begin());
        scaledBytes_ += bytes;
        pixels = &scaledLru_.front().pixels;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The cached texture may carry the tint of an earlier sprite, so colour, alpha and blend mode
    // are carried over from `texture` on every use, including cache hits.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureColorMod(scaled, r, g, b);
    SDL_SetTextureAlphaMod(scaled, a);
    SDL_SetTextureBlendMode(scaled, mode);
    // The target is passed in whole pixels equal to the scaled size, which is what lets copy()
    // take the direct route.
    copy(scaled, pixels, {0, 0, to.w, to.h},
         {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
          static_cast<float>(to.h)});
    return true;
}

// Removes the least recently used entries until both the count and the byte limit hold. An entry
// that exceeds the byte limit on its own is removed too, so the cache can end up empty.
void SdlPainter::trimScaled() {
    while (!scaledLru_.empty() &&
           (scaledLru_.size() > kMaxScaledPictures || scaledBytes_ > kMaxScaledPictureBytes)) {
        ScaledEntry& oldest = scaledLru_.back();
        if (oldest.texture != nullptr) SDL_DestroyTexture(oldest.texture);
        scaledBytes_ -= oldest.bytes;
        // The map entry goes before the list node, since `oldest` refers into that node and its
        // key is gone after pop_back().
        scaled_.erase(oldest.key);
        scaledLru_.pop_back();
    }
}

// Runs after a whole list, so no texture in use by the list being drawn goes away mid-draw.
void SdlPainter::trimCache() {
    while (!lru_.empty() && (lru_.size() > kMaxCachedTexts || cacheBytes_ > kMaxCachedTextBytes)) {
        CacheEntry& oldest = lru_.back();
        SDL_DestroyTexture(oldest.text.texture);
        // Subtracts the figure stored at insertion, which covers the texture and any kept pixels,
        // so the total returns to 0 when the cache empties.
        cacheBytes_ -= oldest.bytes;
        cache_.erase(oldest.key);
        lru_.pop_back();
    }
}

// Also runs only after a whole list, as picture() keeps a pointer to its entry while drawing the
// pieces.
void SdlPainter::trimPictures() {
    while (!pictureLru_.empty() &&
           (pictureLru_.size() > kMaxCachedPictures || pictureBytes_ > kMaxCachedPictureBytes)) {
        PictureEntry& oldest = pictureLru_.back();
        SDL_DestroyTexture(oldest.texture);
        pictureBytes_ -= oldest.bytes;
        // The key is rebuilt from the entry's image and must be used before pop_back(), which
        // gives up the entry's share of that image.
        pictures_.erase({oldest.image.get(), oldest.grey});
        pictureLru_.pop_back();
    }
}

}  // namespace engine
