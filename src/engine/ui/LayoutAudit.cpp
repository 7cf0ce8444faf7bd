// The layout check: a walk of the canvases a tree draws in, as the canvas draws them (groups, masks, passes
// of their own), collecting each visible text and picture with where it lands, then rules over that list.
#include "engine/ui/LayoutAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr float kVisibleAlpha = 0.05f;  // fainter than this is not seen
constexpr float kCoveringAlpha = 0.3f;  // a picture at least this opaque hides a text under it
constexpr float kVeilAlpha = 0.95f;     // a picture less opaque than this over a whole text is a veil
// A cover is much larger than what it hides: a picture about a text's size drawn over it is an overlap.
constexpr float kCoverShare = 4.0f;
constexpr float kScreenSlack = 2.0f;  // pixels a part may pass the screen's edge (rounding, outlines)
constexpr float kInkInset = 0.12f;    // share of a line above and below its glyphs
constexpr size_t kQuoteLength = 40;
constexpr float kUnclipped = 1.0e7f;

struct Drawn {
    const GameObject* object = nullptr;
    const GameObject* root = nullptr;    // the audited root it belongs to
    const Text* text = nullptr;          // a text, or null for a picture
    const Image* image = nullptr;        // a picture, or null for a text
    const GameObject* faceOf = nullptr;  // the button whose face this picture is
    RectF box;                           // pixels: the text box or the picture's drawn bounds
    RectF ink;                           // pixels: where the text's lines are drawn (the picture: its bounds)
    RectF clip;                          // pixels: what the masks above leave visible now
    // The same without the viewports of scroll views: what scrolling can bring into view.
    RectF hardClip;
    const GameObject* mask = nullptr;      // the nearest mask other than a scroll viewport
    const GameObject* scroller = nullptr;  // the nearest scroll viewport
    RectF scrollContent;                   // pixels: the content rectangle of that scroll view
    float alpha = 1.0f;                    // the graphic's drawn opacity
    float groupAlpha = 1.0f;               // the canvas groups' fade above it
    float fontPixels = 0.0f;
    float pixelsPerUnit = 1.0f;
    float squashX = 1.0f;  // horizontal pixels per vertical pixel: glyphs pressed sideways
    Vec2 boxUnits;
    size_t order = 0;
};

RectF unite(RectF a, RectF b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

bool under(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// The button whose face `image` is: a selectable on its object or one that names it as its target.
const GameObject* buttonOfFace(const Image& image) {
    const GameObject& object = image.gameObject();
    if (const Selectable* own = object.getComponent<Selectable>(); own != nullptr && own->enabled())
        return &object;
    const Transform* up = object.transform().parent();
    for (int depth = 0; up != nullptr && depth < 2; ++depth, up = up->parent()) {
        const Selectable* selectable = up->gameObject().getComponent<Selectable>();
        if (selectable != nullptr && selectable->enabled() && selectable->targetGraphic() == &image)
            return &up->gameObject();
    }
    return nullptr;
}

// A text's lines as the renderer lays them out on the surface: in pixels, wrapped at its box's unsquashed
// width.
TextMetrics measureDrawn(const Text& text, const Drawn& drawn) {
    const float wrapPixels = text.wrap() ? drawn.box.w / drawn.squashX : 0.0f;
    return measureText(text.plainText(), drawn.fontPixels, text.bold(), wrapPixels);
}

class Walk {
public:
    Walk(std::span<const GameObject* const> roots, ScreenInfo screen, std::vector<Drawn>& out)
        : roots_(roots), screen_(screen), out_(out) {}

    // The audited root at or above `object`, or null.
    const GameObject* rootOf(const GameObject& object) const {
        for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
            if (std::ranges::find(roots_, &t->gameObject()) != roots_.end()) return &t->gameObject();
        return nullptr;
    }

    void pass(const Canvas& canvas) {
        canvas_ = &canvas;
        const RectTransform& rect = canvas.rectTransform();
        const RectTransform* parent = rect.parentRect();
        const Transform* up = rect.transform().parent();
        const Affine2 toWorld = up ? Affine2::world(*up) : Affine2{};
        const Place parentPlace{canvas.screenFromWorld() * toWorld, parent ? parent->rect() : Rect{}};
        // Unclipped until a mask: what passes the screen's edge is seen as off the screen.
        const RectF all{-kUnclipped, -kUnclipped, 2.0f * kUnclipped, 2.0f * kUnclipped};
        node(rect, parent, parentPlace, 1.0f, Clips{all, all, nullptr, nullptr, all, nullptr},
             rootOf(canvas.gameObject()), true);
    }

private:
    struct Place {
        Affine2 toScreen;
        Rect rect;
    };
    struct Clips {
        RectF all;
        RectF hard;
        const GameObject* mask;
        const GameObject* scroller;
        RectF content;
        const RectTransform* awaitedContent;  // the content of the scroll view entered last
    };

    // The scroll view whose viewport `rect` is, or null.
    static const ScrollRect* scrollOfViewport(const RectTransform& rect) {
        const Transform* at = &rect.transform();
        for (int depth = 0; at != nullptr && depth < 2; ++depth, at = at->parent())
            if (const ScrollRect* scroll = at->gameObject().getComponent<ScrollRect>();
                scroll != nullptr && scroll->enabled() && &scroll->viewport() == &rect)
                return scroll;
        return nullptr;
    }

    bool separatePass(const RectTransform& rect) const {
        const auto* canvas = static_cast<const Canvas*>(rect.part(RectTransform::Part::Canvas));
        return canvas != nullptr && canvas != canvas_ && canvas->enabled() && canvas->ownsPass();
    }

    void node(const RectTransform& rect, const RectTransform* parent, const Place& parentPlace, float alpha,
              Clips clips, const GameObject* within, bool isRoot) {
        const GameObject& object = rect.gameObject();
        if (!isRoot && !object.activeSelf()) return;
        if (!isRoot && separatePass(rect)) return;
        if (within == nullptr && std::ranges::find(roots_, &object) != roots_.end()) within = &object;
        if (const CanvasGroup* group = canvasGroupOf(rect); group != nullptr && group->enabled())
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        if (!(alpha > 0.0f)) return;
        rect.followParent(parent, parentPlace.rect);
        const Place place{parentPlace.toScreen * Affine2::local(rect.transform()),
                          rect.rectWithin(parentPlace.rect)};
        const Clipper* clipper = clipperOf(rect);
        if (clipper != nullptr && !clipper->isActiveAndEnabled()) clipper = nullptr;
        const Graphic* graphic = graphicOf(rect);
        if (within != nullptr && graphic != nullptr && graphic->isActiveAndEnabled() &&
            (clipper == nullptr || clipper->showsOwnGraphic()))
            record(*graphic, *within, place, alpha, clips);
        if (&rect == clips.awaitedContent) {
            clips.content = placeOnSurface(place.toScreen, place.rect, screen_).rect;
            clips.awaitedContent = nullptr;
        }
        if (clipper != nullptr) {
            const RectF area = placeOnSurface(place.toScreen, place.rect, screen_).rect;
            clips.all = RectF::intersect(clips.all, area);
            if (const ScrollRect* scroll = scrollOfViewport(rect)) {
                clips.scroller = &object;
                clips.awaitedContent = scroll->content();
            } else {
                clips.hard = RectF::intersect(clips.hard, area);
                clips.mask = &object;
            }
        }
        for (const Transform* child : rect.transform().children())
            if (child->gameObject().activeSelf())
                if (const RectTransform* childRect = rectOf(child->gameObject()))
                    node(*childRect, &rect, place, alpha, clips, within, false);
    }

    void record(const Graphic& graphic, const GameObject& root, const Place& place, float alpha,
                const Clips& clips) {
        const DrawPlacement at = placeOnSurface(place.toScreen, place.rect, screen_);
        Drawn drawn;
        drawn.object = &graphic.gameObject();
        drawn.root = &root;
        drawn.clip = clips.all;
        drawn.hardClip = clips.hard;
        drawn.mask = clips.mask;
        drawn.scroller = clips.scroller;
        drawn.scrollContent = clips.content;
        drawn.groupAlpha = alpha;
        drawn.order = out_.size();
        drawn.pixelsPerUnit = at.pixelsPerUnit;
        drawn.boxUnits = place.rect.size();
        if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            if (text->plainText().empty() || !(text->fontSize() > 0.0f)) return;
            drawn.text = text;
            drawn.box = at.rect;
            drawn.alpha = text->drawColor(alpha).a;
            drawn.fontPixels = text->drawnFontSize() * at.pixelsPerUnit;
            if (!(at.squashX > 0.0f)) return;  // drawn as nothing
            drawn.squashX = at.squashX;
            // Laid out as the renderer lays it out: at its size in pixels, a font opened at whole pixels,
            // which is not the size in units scaled (a line that fits there may wrap in units).
            const TextMetrics metrics = measureDrawn(*text, drawn);
            const float width = metrics.width * at.squashX;
            const float height = metrics.height;
            const int align = static_cast<int>(text->alignment());
            const int row = align / 3;
            const int column = align % 3;
            const RectF& box = at.rect;
            const float x = column == 0   ? box.x
                            : column == 1 ? box.x + (box.w - width) * 0.5f
                                          : box.right() - width;
            const float y = row == 0   ? box.y
                            : row == 1 ? box.y + (box.h - height) * 0.5f
                                       : box.bottom() - height;
            const float inset = metrics.lineHeight * kInkInset;
            drawn.ink = {x, y + inset, width, std::max(height - inset * 2.0f, 0.0f)};
        } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            drawn.image = image;
            // The picture's own commands say where it lands (fill, aspect, holes) and how opaque it is.
            scratch_.clear();
            DrawContext context{scratch_, screen_, *canvas_, alpha, place.toScreen, place.rect};
            image->draw(context);
            drawn.alpha = 0.0f;
            for (const DrawCommand& command : scratch_.commands()) {
                if (command.op != DrawOp::Sprite && command.op != DrawOp::FillRect) continue;
                drawn.box = unite(drawn.box, command.rect);
                drawn.alpha = std::max(drawn.alpha, command.color.a);
            }
            drawn.ink = drawn.box;
            drawn.faceOf = buttonOfFace(*image);
            // An image that draws nothing still names its sprite.
            if (drawn.box.empty()) drawn.alpha = 0.0f;
        } else {
            return;
        }
        out_.push_back(drawn);
    }

    std::span<const GameObject* const> roots_;
    ScreenInfo screen_;
    std::vector<Drawn>& out_;
    const Canvas* canvas_ = nullptr;
    DrawList scratch_;
};

std::string shownText(std::string_view text) {
    std::string shown(text.substr(0, std::min(text.size(), kQuoteLength)));
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    if (text.size() > kQuoteLength) shown += "...";
    return "\"" + shown + "\"";
}

// What shows on the screen now.
RectF visiblePart(const Drawn& drawn) {
    return RectF::intersect(drawn.ink, drawn.clip);
}

// What shows once scrolled into view.
RectF reachablePart(const Drawn& drawn) {
    return RectF::intersect(drawn.ink, drawn.hardClip);
}

bool seen(const Drawn& drawn) {
    return drawn.alpha > kVisibleAlpha && !reachablePart(drawn).empty();
}

bool shown(const Drawn& drawn) {
    return drawn.alpha > kVisibleAlpha && !visiblePart(drawn).empty();
}

bool crosses(RectF a, RectF b, float pixels) {
    const RectF both = RectF::intersect(a, b);
    return both.w >= pixels && both.h >= pixels;
}

RectF grown(RectF r, float by) {
    return {r.x - by, r.y - by, r.w + 2.0f * by, r.h + 2.0f * by};
}

bool inside(RectF inner, RectF outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.right() <= outer.right() + 0.5f &&
           inner.bottom() <= outer.bottom() + 0.5f;
}

float channel(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

Color over(Color top, Color below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a),
            top.b * a + below.b * (1.0f - a), 1.0f};
}

std::string hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// The backdrop's middle colour (by luminance) over a grid of points in `area`; false when none lies on it.
bool backdropColor(const RgbImage& backdrop, RectF area, Color& out) {
    area = RectF::intersect(
        area, {0.0f, 0.0f, static_cast<float>(backdrop.width), static_cast<float>(backdrop.height)});
    if (area.empty()) return false;
    constexpr int kColumns = 9;
    constexpr int kRows = 3;
    std::vector<std::pair<float, Color>> samples;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int x = static_cast<int>(area.x + area.w * (static_cast<float>(column) + 0.5f) / kColumns);
            const int y = static_cast<int>(area.y + area.h * (static_cast<float>(row) + 0.5f) / kRows);
            if (x < 0 || y < 0 || x >= backdrop.width || y >= backdrop.height) continue;
            const auto px = backdrop.at(x, y);
            const Color c = Color::fromRgba8(px[0], px[1], px[2]);
            samples.emplace_back(luminance(c), c);
        }
    if (samples.empty()) return false;
    std::nth_element(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(samples.size() / 2),
                     samples.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out = samples[samples.size() / 2].second;
    return true;
}

// The colours a text draws its letters in: its tagged runs' and its own, at their drawn opacity.
std::vector<Color> letterColors(const Text& text, float alpha) {
    std::vector<Color> colors;
    const Color base = text.drawColor(alpha);
    for (const ColorRun& run : text.colorRuns()) {
        if (run.text.find_first_not_of(" \t\n") == std::string::npos) continue;
        Color c = run.color == text.color() ? base : run.color * text.tint();
        if (!(run.color == text.color())) c.a *= text.color().a * alpha;
        colors.push_back(c);
    }
    if (colors.empty()) colors.push_back(base);
    return colors;
}

// As the renderers see it: a runtime sprite or a package picture with pixels (a file that cannot be read,
// or a 1x1 stand-in, draws the placeholder shape).
bool spriteResolves(const std::string& path) {
    return spritePictures().find(path) != nullptr;
}

// Why a shown text reads as something a player should never see, or empty.
std::string rawKeyReason(const std::string& plain, const AuditOptions& options) {
    static const std::regex placeholder(R"(\{\s*[0-9A-Za-z_]*\s*\})");
    static const std::regex path(R"(^[A-Za-z][A-Za-z0-9_.\-]*(/[A-Za-z0-9_.\-]*[A-Za-z][A-Za-z0-9_.\-]*)+$)");
    static const std::regex key(R"(^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$)");
    const size_t first = plain.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    const std::string trimmed = plain.substr(first, plain.find_last_not_of(" \t\n") - first + 1);
    if (options.isTextKey && options.isTextKey(trimmed)) return "a language key";
    if (std::regex_search(trimmed, placeholder)) return "an unfilled placeholder";
    if (trimmed.find("TODO") != std::string::npos || trimmed.find("FIXME") != std::string::npos ||
        trimmed == "New Text")
        return "a placeholder text";
    if (trimmed.ends_with(".png") || trimmed.ends_with(".jpg")) return "a file name";
    if (std::regex_match(trimmed, path)) return "a key or resource path";
    if (std::regex_match(trimmed, key)) return "a key";
    return {};
}

class Rules {
public:
    Rules(const AuditOptions& options, const std::vector<Drawn>& drawn) : options_(options), drawn_(drawn) {}

    std::vector<AuditFinding> run() {
        findCovered();
        const RectF screen{0.0f, 0.0f, static_cast<float>(options_.screen.width),
                           static_cast<float>(options_.screen.height)};
        for (const Drawn& item : drawn_) {
            if (item.image != nullptr && item.image->hasSprite() && !spriteResolves(item.image->sprite()))
                add(AuditKind::MissingSprite, item, item.image->sprite(),
                    "no picture or runtime sprite named " + item.image->sprite());
            if (!seen(item)) continue;
            if (showsNow(item) && !dimmed(item)) offScreen(item, screen);
            if (item.text == nullptr) continue;
            overflow(item);
            cut(item);
            overlaps(item);
            if (showsNow(item) && !dimmed(item)) contrast(item);
            words(item);
        }
        return std::move(findings_);
    }

private:
    // Parts wholly under an opaque picture drawn later (a panel opened over the screen) do not show.
    void findCovered() {
        covered_.assign(drawn_.size(), 0);
        // A screen-wide dim or backdrop drawn over the screen (a modal popup's) puts all before it out of
        // play.
        for (const Drawn& item : drawn_) {
            const RectF part = visiblePart(item);
            if (item.image != nullptr && item.alpha >= kCoveringAlpha &&
                part.w >= static_cast<float>(options_.screen.width) * 0.9f &&
                part.h >= static_cast<float>(options_.screen.height) * 0.9f)
                modalFrom_ = item.order;
        }
        const auto screenArea =
            static_cast<float>(options_.screen.width) * static_cast<float>(options_.screen.height);
        for (const Drawn& item : drawn_) {
            if (!shown(item)) continue;
            const RectF part = visiblePart(item);
            for (size_t j = item.order + 1; j < drawn_.size() && covered_[item.order] == 0; ++j) {
                const Drawn& cover = drawn_[j];
                // A button over another button's label hides a button the player cannot reach: an overlap.
                const bool panel = cover.faceOf == nullptr || cover.box.w * cover.box.h >= screenArea * 0.5f;
                covered_[item.order] = cover.image != nullptr && panel && cover.alpha >= kVeilAlpha &&
                                       shown(cover) && inside(part, visiblePart(cover)) &&
                                       !under(*item.object, *cover.object) &&
                                       cover.box.w * cover.box.h > part.w * part.h * kCoverShare;
            }
        }
    }

    bool showsNow(const Drawn& item) const { return shown(item) && covered_[item.order] == 0; }
    bool dimmed(const Drawn& item) const { return item.order < modalFrom_; }
    // Two parts meet in play unless both lie under the modal's dim (the screen below is audited on its
    // own), or one does and the other is the modal's own (a popup lies over the screen by design).
    bool meetInPlay(const Drawn& a, const Drawn& b) const {
        if (!dimmed(a) && !dimmed(b)) return true;
        if (dimmed(a) && dimmed(b)) return false;
        const Drawn& later = a.order > b.order ? a : b;
        return later.root != drawn_[modalFrom_].root;
    }

    void add(AuditKind kind, const Drawn& item, std::string subject, std::string detail) {
        findings_.push_back({kind, path(*item.object), std::move(subject), std::move(detail)});
    }

    const std::string& path(const GameObject& object) {
        auto [at, added] = paths_.try_emplace(&object);
        if (added) {
            const GameObject* root = &object;
            for (const Drawn& drawn : drawn_)
                if (drawn.object == &object) root = drawn.root;
            at->second = auditNodePath(*root, object);
        }
        return at->second;
    }

    void offScreen(const Drawn& item, RectF screen) {
        // Texts, buttons and pictures smaller than the screen; a backdrop may pass the edges.
        if (item.image != nullptr && (item.box.w >= screen.w * 0.9f || item.box.h >= screen.h * 0.9f)) return;
        const RectF part = visiblePart(item);
        const bool out = part.x < -kScreenSlack || part.y < -kScreenSlack ||
                         part.right() > screen.w + kScreenSlack || part.bottom() > screen.h + kScreenSlack;
        if (!out) return;
        const RectF on = RectF::intersect(part, screen);
        const std::string what = item.text != nullptr     ? shownText(item.text->plainText())
                                 : item.faceOf != nullptr ? std::string("button face")
                                                          : std::string("picture");
        add(AuditKind::OffScreen, item, {},
            fmt::format("{} {} the screen: x {:.0f}..{:.0f}, y {:.0f}..{:.0f} on {}x{}", what,
                        on.empty() ? "wholly outside" : "partly outside", part.x, part.right(), part.y,
                        part.bottom(), options_.screen.width, options_.screen.height));
    }

    void overflow(const Drawn& item) {
        const Text& text = *item.text;
        const TextMetrics metrics = measureDrawn(text, item);
        // In the text's own units for the reader, as its layout gives them.
        const float perUnit = item.pixelsPerUnit > 0.0f ? item.pixelsPerUnit : 1.0f;
        const float width = metrics.width * item.squashX / perUnit;
        const float height = metrics.height / perUnit;
        const float lineHeight = metrics.lineHeight / perUnit;
        // Rounding of glyph advances at whole pixels may pass the box by a unit and the screen's slack.
        const bool wide = width > item.boxUnits.x + 1.0f + kScreenSlack / perUnit;
        const bool tall = height > item.boxUnits.y + lineHeight * options_.lineSlack;
        if (!wide && !tall) return;
        add(AuditKind::TextOverflow, item, {},
            fmt::format("{} needs {:.0f}x{:.0f} ({} line{}) at size {:.0f}, its box is {:.0f}x{:.0f}",
                        shownText(text.plainText()), width, height, metrics.lineCount,
                        metrics.lineCount == 1 ? "" : "s", text.drawnFontSize(), item.boxUnits.x,
                        item.boxUnits.y));
    }

    // A text cut by a mask, or lying where its scroll view can never bring it.
    void cut(const Drawn& item) {
        const RectF ink = item.ink;
        if (item.mask != nullptr && !inside(ink, grown(item.hardClip, kScreenSlack)))
            add(AuditKind::TextOverflow, item, path(*item.mask),
                fmt::format("{} is cut by the mask {}", shownText(item.text->plainText()), path(*item.mask)));
        if (item.scroller != nullptr && !inside(ink, grown(item.scrollContent, kScreenSlack)) &&
            !inside(ink, grown(item.clip, kScreenSlack)))
            add(AuditKind::TextOverflow, item, path(*item.scroller),
                fmt::format(
                    "{} lies outside the content of the scroll view {}: never scrolled fully into view",
                    shownText(item.text->plainText()), path(*item.scroller)));
    }

    void overlaps(const Drawn& item) {
        for (const Drawn& other : drawn_) {
            if (&other == &item) continue;
            // Two parts of one scrolled list meet wherever it is scrolled; others only where they show now.
            const bool sameList = item.scroller != nullptr && item.scroller == other.scroller;
            if (sameList ? !seen(other) : !(showsNow(other) && showsNow(item))) continue;
            if (!meetInPlay(item, other)) continue;
            const RectF ink = sameList ? reachablePart(item) : visiblePart(item);
            const RectF area = sameList ? reachablePart(other) : visiblePart(other);
            if (!crosses(ink, area, options_.overlapPixels)) continue;
            if (other.text != nullptr) {
                // Reported once, on the text drawn later.
                if (other.order > item.order) continue;
                add(AuditKind::TextOverlap, item, path(*other.object),
                    fmt::format("{} over the text {} of {}", shownText(item.text->plainText()),
                                shownText(other.text->plainText()), path(*other.object)));
                continue;
            }
            // A translucent cover drawn over the whole text (a locked card's veil) dims it on purpose; the
            // contrast rule judges what shows through.
            if (other.order > item.order && other.alpha < kVeilAlpha && inside(ink, area)) continue;
            if (other.faceOf != nullptr) {
                if (under(*item.object, *other.faceOf)) continue;
                // A text laid wholly on a face drawn before it stands on it as on a backdrop.
                if (other.order < item.order && inside(ink, area)) continue;
                add(AuditKind::TextOverlap, item, path(*other.object),
                    fmt::format("{} {} the face of the button {}", shownText(item.text->plainText()),
                                other.order > item.order ? "under" : "over", path(*other.faceOf)));
                continue;
            }
            if (other.order > item.order && other.alpha >= kCoveringAlpha)
                add(AuditKind::TextOverlap, item, path(*other.object),
                    fmt::format("{} under the picture {} ({})", shownText(item.text->plainText()),
                                path(*other.object),
                                other.image->sprite().empty() ? "plain" : other.image->sprite()));
        }
    }

    void contrast(const Drawn& item) {
        if (options_.backdrop == nullptr) return;
        Color behind;
        if (!backdropColor(*options_.backdrop, visiblePart(item), behind)) return;
        const Text& text = *item.text;
        const bool large = item.fontPixels >= options_.largeTextPixels;
        const float needed = large ? options_.largeTextContrast : options_.minContrast;
        const Color outline = text.outlineColor();
        const bool outlined = text.outlineWidth() * item.pixelsPerUnit >= 1.0f && outline.a >= 0.5f;
        // A text under a veil belongs to a locked or inactive part, which the guidelines exempt.
        for (size_t j = item.order + 1; j < drawn_.size(); ++j) {
            const Drawn& veil = drawn_[j];
            if (veil.image != nullptr && veil.alpha > kVisibleAlpha && veil.alpha < kVeilAlpha &&
                showsNow(veil) && inside(visiblePart(item), visiblePart(veil)))
                return;
        }
        for (const Color letters : letterColors(text, item.groupAlpha)) {
            const Color shown = over(letters, behind);
            float ratio = contrastRatio(shown, behind);
            if (outlined)
                ratio = std::max(
                    ratio, contrastRatio(shown, over(outline.withAlpha(outline.a * letters.a), behind)));
            if (ratio >= needed) continue;
            add(AuditKind::Contrast, item, {},
                fmt::format("{} in {} over {}: {:.2f}:1, needs {:.1f}:1 at {:.0f} px{}",
                            shownText(text.plainText()), hex(shown), hex(behind), ratio, needed,
                            item.fontPixels, outlined ? " (outline counted)" : ""));
            return;
        }
    }

    void words(const Drawn& item) {
        const std::string& plain = item.text->plainText();
        if (const std::string reason = rawKeyReason(plain, options_); !reason.empty())
            add(AuditKind::RawKey, item, plain, shownText(plain) + " is " + reason);
        // Counters inside a text too ("Defeat enemy (29/20)"), not dates or paths ("1/2/3").
        static const std::regex counter(R"((^|[^0-9/])([0-9]{1,9})\s*/\s*([0-9]{1,9})(?![0-9/]))");
        for (auto at = std::sregex_iterator(plain.begin(), plain.end(), counter);
             at != std::sregex_iterator(); ++at) {
            const long count = std::stol((*at)[2].str());
            const long goal = std::stol((*at)[3].str());
            if (goal > 0 && count > goal) {
                add(AuditKind::CountOverGoal, item, plain, shownText(plain) + " counts past its goal");
                return;
            }
        }
    }

    const AuditOptions& options_;
    const std::vector<Drawn>& drawn_;
    std::map<const GameObject*, std::string> paths_;
    std::vector<uint8_t> covered_;
    size_t modalFrom_ = 0;  // the parts drawn from here on are in play  // 1 where covered
    std::vector<AuditFinding> findings_;
};

}  // namespace

std::string_view auditKindName(AuditKind kind) {
    switch (kind) {
        case AuditKind::TextOverflow:
            return "text-overflow";
        case AuditKind::TextOverlap:
            return "text-overlap";
        case AuditKind::OffScreen:
            return "off-screen";
        case AuditKind::Contrast:
            return "contrast";
        case AuditKind::RawKey:
            return "raw-key";
        case AuditKind::MissingSprite:
            return "missing-sprite";
        case AuditKind::CountOverGoal:
            return "count-over-goal";
    }
    return "unknown";
}

float contrastRatio(Color a, Color b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::string auditNodePath(const GameObject& root, const GameObject& object) {
    std::vector<std::string> names;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const GameObject& at = t->gameObject();
        std::string name = at.name();
        if (const Transform* parent = t->parent()) {
            int same = 0;
            for (const Transform* sibling : parent->children()) {
                if (sibling == t) break;
                if (sibling->gameObject().name() == at.name()) ++same;
            }
            if (same > 0) name = fmt::format("{}#{}", name, same + 1);
        }
        names.push_back(std::move(name));
        if (&at == &root) break;
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += *name;
    }
    return path;
}

std::vector<AuditFinding> auditLayout(std::span<const GameObject* const> roots, const AuditOptions& options) {
    std::vector<Drawn> drawn;
    Walk walk(roots, options.screen, drawn);
    std::vector<Canvas*> passes = Canvas::passesTopFirst();
    std::reverse(passes.begin(), passes.end());
    for (const Canvas* canvas : passes) {
        const bool holds = std::ranges::any_of(roots, [&](const GameObject* root) {
            return under(canvas->gameObject(), *root) || under(*root, canvas->gameObject());
        });
        if (holds) walk.pass(*canvas);
    }
    std::vector<AuditFinding> findings = Rules(options, drawn).run();
    // A picture hidden now shows once its screen switches it on: its sprite path is checked too.
    std::set<const GameObject*> checked;
    for (const Drawn& item : drawn)
        if (item.image != nullptr) checked.insert(item.object);
    for (const GameObject* root : roots) {
        if (root == nullptr) continue;
        for (const Image* image : root->getComponentsInChildren<Image>(true)) {
            if (!image->hasSprite() || !checked.insert(&image->gameObject()).second) continue;
            if (spriteResolves(image->sprite())) continue;
            findings.push_back({AuditKind::MissingSprite, auditNodePath(*root, image->gameObject()),
                                image->sprite(),
                                "no picture or runtime sprite named " + image->sprite() + " (hidden now)"});
        }
    }
    return findings;
}

std::vector<AuditFinding> auditLayout(const GameObject& root, const AuditOptions& options) {
    const GameObject* const roots[] = {&root};
    return auditLayout(roots, options);
}

std::optional<RgbImage> renderBackdrop(const World& world, ScreenInfo screen, std::string& error) {
    DrawList frame;
    const Color background = FrameRenderer::main().buildFrame(world, screen, frame);
    DrawList withoutTexts;
    for (const DrawCommand& command : frame.commands()) {
        switch (command.op) {
            case DrawOp::FillRect:
                withoutTexts.fillRect(command.rect, command.color);
                break;
            case DrawOp::Sprite:
                withoutTexts.sprite(command.rect, frame.string(command), command.color,
                                    frame.spriteOptions(command));
                break;
            case DrawOp::PushClip:
                withoutTexts.pushClip(command.rect);
                break;
            case DrawOp::PopClip:
                withoutTexts.popClip();
                break;
            case DrawOp::Line:
                withoutTexts.line({command.rect.x, command.rect.y},
                                  {command.rect.right(), command.rect.bottom()}, command.width,
                                  command.color);
                break;
            case DrawOp::Text:
                break;
        }
    }
    auto renderer = SoftwareRenderer::create(screen.width, screen.height, error);
    if (!renderer) return std::nullopt;
    renderer->clear(background);
    renderer->draw(withoutTexts);
    return renderer->readRgb(error);
}

}  // namespace engine::ui
