// Walking a canvas' tree: drawing in tree order (parents under children) and hit testing in reverse, with
// canvas groups, masks and nested canvases that draw in their own pass. Each node's map to the screen and
// its rectangle come from its parent's, so a node costs the same at any depth.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Where a node sits: its map to the screen and its rectangle.
struct Place {
    Affine2 toScreen;
    Rect rect;
};

// A nested canvas below the pass root that draws in a pass of its own.
bool separatePass(const RectTransform& rect, const Canvas& passRoot) {
    const auto* canvas = static_cast<const Canvas*>(rect.part(RectTransform::Part::Canvas));
    return canvas != nullptr && canvas != &passRoot && canvas->enabled() && canvas->ownsPass();
}

// The object's first figure, as getComponent would find it; whether a dynamic type is one is worked out once
// per type.
// The answers for recently seen types sit in a small table by the address of their type_info, which the
// walk hits far more cheaply than the map.
bool isFigure(const Component& component) {
    constexpr size_t kSlots = 64;
    thread_local std::array<const std::type_info*, kSlots> recentTypes{};
    thread_local std::array<bool, kSlots> recentAnswers{};
    thread_local std::unordered_map<const std::type_info*, bool> figures;
    const std::type_info* type = &typeid(component);
    const size_t slot = (reinterpret_cast<uintptr_t>(type) >> 4) & (kSlots - 1);
    if (recentTypes[slot] == type) return recentAnswers[slot];
    auto found = figures.find(type);
    if (found == figures.end())
        found = figures.emplace(type, dynamic_cast<const SkeletonGraphic*>(&component) != nullptr).first;
    recentTypes[slot] = type;
    recentAnswers[slot] = found->second;
    return found->second;
}

const SkeletonGraphic* figureOf(const GameObject& object) {
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        const Component* component = object.component(i);
        if (component != nullptr && isFigure(*component))
            return static_cast<const SkeletonGraphic*>(component);
    }
    return nullptr;
}

const Clipper* activeClipper(const RectTransform& rect) {
    const Clipper* clipper = clipperOf(rect);
    return clipper != nullptr && clipper->isActiveAndEnabled() ? clipper : nullptr;
}

const CanvasGroup* activeGroup(const RectTransform& rect) {
    const CanvasGroup* group = canvasGroupOf(rect);
    return group != nullptr && group->enabled() ? group : nullptr;
}

Place placeNode(const RectTransform& rect, const RectTransform* parent, const Place& parentPlace) {
    rect.followParent(parent, parentPlace.rect);
    return {parentPlace.toScreen * Affine2::local(rect.transform()), rect.rectWithin(parentPlace.rect)};
}

// The place of the pass root's parent, found by walking up once; `view` maps the canvas' world to the screen.
Place rootParentPlace(const Canvas& canvas, const Affine2& view, const RectTransform*& parent) {
    const RectTransform& root = canvas.rectTransform();
    parent = root.parentRect();
    const Transform* up = root.transform().parent();
    const Affine2 toWorld = up ? Affine2::world(*up) : Affine2{};
    return {view * toWorld, parent ? parent->rect() : Rect{}};
}

// A figure on the canvas: each slot's attachment at its bone, in the node's space (skeleton units, which the
// node's scale turns into points); a picture at its pixels per unit through the skeleton's scale, as in the
// world, a placeholder shape at a share of the figure size.
void drawFigure(const SkeletonGraphic& figure, const Affine2& toScreen, DrawContext& context, float alpha) {
    const Skeleton& skeleton = figure.skeleton();
    const Vec2 size{figure.figureSize().x * kFigureSlotShare, figure.figureSize().y * kFigureSlotShare};
    const Color& own = figure.color();
    const Color tint{own.r, own.g, own.b, own.a * alpha};
    for (const SlotData& slot : skeleton.data().slots) {
        const std::string attachment = skeleton.attachment(slot.name);
        if (attachment.empty()) continue;
        const Vec2 at = skeleton.bonePosition(slot.bone);
        const std::string sprite = figure.skeletonName() + "/" + attachment;
        Vec2 shown = size;
        if (const std::shared_ptr<const Sprite> picture = spritePictures().find(sprite)) {
            // As in the world: the picture's pixels are skeleton units at its pixels per unit.
            const float ppu = picture->pixelsPerUnit > 0.0f ? picture->pixelsPerUnit : 100.0f;
            shown = {std::abs(picture->rect.w / ppu * skeleton.scaleX()),
                     std::abs(picture->rect.h / ppu * skeleton.scaleY())};
        }
        const DrawPlacement place = placeOnSurface(
            toScreen, {at.x - shown.x * 0.5f, at.y - shown.y * 0.5f, shown.x, shown.y}, context.screen);
        if (place.rect.empty()) continue;
        SpriteOptions options;
        options.rotationDegrees = place.rotationDegrees;
        options.flipX = place.flipX != (skeleton.scaleX() < 0.0f);
        options.flipY = place.flipY != (skeleton.scaleY() < 0.0f);
        context.list.sprite(place.rect, sprite, tint, options);
    }
}

void drawNode(const RectTransform& rect, DrawContext& context, const RectTransform* parent,
              const Place& parentPlace, float alpha, bool isRoot) {
    if (!isRoot && !rect.gameObject().activeSelf()) return;
    if (!isRoot && separatePass(rect, context.canvas)) return;
    if (const CanvasGroup* group = activeGroup(rect))
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    if (!(alpha > 0.0f)) return;
    const Place place = placeNode(rect, parent, parentPlace);
    const Clipper* clipper = activeClipper(rect);
    if (const Graphic* graphic = graphicOf(rect); graphic != nullptr && graphic->isActiveAndEnabled() &&
                                                  (clipper == nullptr || clipper->showsOwnGraphic())) {
        context.alpha = alpha;
        context.localToScreen = place.toScreen;
        context.rect = place.rect;
        graphic->draw(context);
    }
    if (const SkeletonGraphic* figure = figureOf(rect.gameObject());
        figure != nullptr && figure->isActiveAndEnabled())
        drawFigure(*figure, place.toScreen, context, alpha);
    if (clipper != nullptr)
        context.list.pushClip(placeOnSurface(place.toScreen, place.rect, context.screen).rect);
    for (const Transform* child : rect.transform().children())
        if (child->gameObject().activeSelf())
            if (const RectTransform* childRect = rectOf(child->gameObject()))
                drawNode(*childRect, context, &rect, place, alpha, false);
    if (clipper != nullptr) context.list.popClip();
}

// Whether the node's rectangle, grown by `margin` world units each way, misses the draw surface. The view
// from the canvas' world to the screen is a scale and a shift, so a world unit is |a| pixels everywhere.
bool outsideView(const RectTransform& rect, const Place& parentPlace, const Affine2& view, float margin,
                 ScreenInfo screen) {
    const Affine2 toScreen = parentPlace.toScreen * Affine2::local(rect.transform());
    const Rect r = rect.rectWithin(parentPlace.rect);
    const Vec2 corners[] = {toScreen.apply({r.x, r.y}), toScreen.apply({r.xMax(), r.y}),
                            toScreen.apply({r.x, r.yMax()}), toScreen.apply({r.xMax(), r.yMax()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    const float grow = margin * std::abs(view.a);
    // Not-a-number bounds draw: only a rectangle known to be off the surface is skipped.
    return right + grow < 0.0f || left - grow > static_cast<float>(screen.width) || top + grow < 0.0f ||
           bottom - grow > static_cast<float>(screen.height);
}

struct HitWalk {
    const Canvas& passRoot;
    Vec2 point;
    RaycastHit& hit;
};

bool hitNode(const RectTransform& rect, HitWalk& walk, const RectTransform* parent, const Place& parentPlace,
             bool blocks, bool isRoot) {
    if (!isRoot && !rect.gameObject().activeSelf()) return false;
    if (!isRoot && separatePass(rect, walk.passRoot)) return false;
    if (const CanvasGroup* group = activeGroup(rect))
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
    const Place place = placeNode(rect, parent, parentPlace);
    Vec2 local;
    bool mapped = false;
    bool localKnown = false;
    auto localPoint = [&]() -> bool {
        if (!localKnown) {
            mapped = place.toScreen.unapply(walk.point, local);
            localKnown = true;
        }
        return mapped;
    };
    if (activeClipper(rect) != nullptr && !(localPoint() && place.rect.contains(local))) return false;
    const auto& children = rect.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (const RectTransform* childRect = rectOf((*it)->gameObject()))
            if (hitNode(*childRect, walk, &rect, place, blocks, false)) return true;
    if (!blocks) return false;
    Graphic* graphic = graphicOf(rect);
    if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) return false;
    if (!localPoint() || !graphic->hitTest(local, place.rect)) return false;
    walk.hit.object = &rect.gameObject();
    walk.hit.graphic = graphic;
    walk.hit.canvas = const_cast<Canvas*>(&walk.passRoot);
    return true;
}

}  // namespace

void Canvas::draw(DrawList& list, ScreenInfo screen) const {
    if (!isActiveAndEnabled() || !ownsPass()) return;
    UiSystem::prepareOncePerFrame();
    drawThrough(list, screen, screenFromWorld());
}

void Canvas::drawThrough(DrawList& list, ScreenInfo screen, const Affine2& view) const {
    if (!isActiveAndEnabled()) return;
    UiSystem::prepareOncePerFrame();
    const Above from = above(view);
    if (culled(rectTransform(), from, view, screen)) return;
    drawFrom(list, screen, from);
}

Canvas::Above Canvas::above(const Affine2& view) const {
    Above from;
    const Place place = rootParentPlace(*this, view, from.parentRect);
    from.toScreen = place.toScreen;
    from.rect = place.rect;
    const Transform* parentObject = transform().parent();
    from.alpha = parentObject ? groupAlpha(parentObject->gameObject()) : 1.0f;
    return from;
}

bool Canvas::culled(const RectTransform& rect, const Above& from, const Affine2& view,
                    ScreenInfo screen) const {
    return viewMargin_ >= 0.0f && renderMode_ == RenderMode::WorldSpace &&
           outsideView(rect, {from.toScreen, from.rect}, view, viewMargin_, screen);
}

void Canvas::drawFrom(DrawList& list, ScreenInfo screen, const Above& from) const {
    DrawContext context{list, screen, *this, 1.0f, {}, {}};
    drawNode(rectTransform(), context, from.parentRect, {from.toScreen, from.rect}, from.alpha, true);
}

bool Canvas::raycast(Vec2 screenPoint, RaycastHit& hit) const {
    if (!isActiveAndEnabled() || !ownsPass()) return false;
    // Groups above a nested canvas still apply to it.
    bool blocks = true;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const RectTransform* rect = rectOf(t->gameObject());
        const CanvasGroup* g = rect ? canvasGroupOf(*rect) : t->gameObject().getComponent<CanvasGroup>();
        if (g == nullptr || !g->enabled()) continue;
        blocks = blocks && g->blocksRaycasts();
        if (g->ignoreParentGroups()) break;
    }
    const RectTransform* parent = nullptr;
    const Place parentPlace = rootParentPlace(*this, screenFromWorld(), parent);
    HitWalk walk{*this, screenPoint, hit};
    return hitNode(rectTransform(), walk, parent, parentPlace, blocks, true);
}

}  // namespace engine::ui
