// Walking a canvas' tree: drawing in tree order (parents under children) and hit testing in reverse, with
// canvas groups, masks and nested canvases that draw in their own pass.
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// A nested canvas below the pass root that draws in a pass of its own.
bool separatePass(const RectTransform& rect, const Canvas& passRoot) {
    const auto* canvas = static_cast<const Canvas*>(rect.part(RectTransform::Part::Canvas));
    return canvas != nullptr && canvas != &passRoot && canvas->enabled() && canvas->ownsPass();
}

const Clipper* activeClipper(const RectTransform& rect) {
    const Clipper* clipper = clipperOf(rect);
    return clipper != nullptr && clipper->isActiveAndEnabled() ? clipper : nullptr;
}

const CanvasGroup* activeGroup(const RectTransform& rect) {
    const CanvasGroup* group = canvasGroupOf(rect);
    return group != nullptr && group->enabled() ? group : nullptr;
}

void drawNode(const RectTransform& rect, DrawContext& context, float alpha, bool isRoot) {
    if (!isRoot && !rect.gameObject().activeSelf()) return;
    if (!isRoot && separatePass(rect, context.canvas)) return;
    if (const CanvasGroup* group = activeGroup(rect))
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    if (!(alpha > 0.0f)) return;
    const Clipper* clipper = activeClipper(rect);
    if (const Graphic* graphic = graphicOf(rect); graphic != nullptr && graphic->isActiveAndEnabled() &&
                                                  (clipper == nullptr || clipper->showsOwnGraphic())) {
        context.alpha = alpha;
        graphic->draw(context);
    }
    if (clipper != nullptr) context.list.pushClip(context.place(rect).rect);
    for (const Transform* child : rect.transform().children())
        if (const RectTransform* childRect = rectOf(child->gameObject()))
            drawNode(*childRect, context, alpha, false);
    if (clipper != nullptr) context.list.popClip();
}

bool hitNode(const RectTransform& rect, const Canvas& passRoot, Vec2 point, bool blocks, bool isRoot,
             RaycastHit& hit) {
    if (!isRoot && !rect.gameObject().activeSelf()) return false;
    if (!isRoot && separatePass(rect, passRoot)) return false;
    if (const CanvasGroup* group = activeGroup(rect))
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
    if (activeClipper(rect) != nullptr && !rect.containsScreenPoint(point)) return false;
    const auto& children = rect.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (const RectTransform* childRect = rectOf((*it)->gameObject()))
            if (hitNode(*childRect, passRoot, point, blocks, false, hit)) return true;
    if (!blocks) return false;
    Graphic* graphic = graphicOf(rect);
    if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) return false;
    if (!graphic->hitTest(point)) return false;
    hit.object = &rect.gameObject();
    hit.graphic = graphic;
    hit.canvas = const_cast<Canvas*>(&passRoot);
    return true;
}

}  // namespace

void Canvas::draw(DrawList& list, ScreenInfo screen) const {
    if (!isActiveAndEnabled() || !ownsPass()) return;
    UiSystem::prepareOncePerFrame();
    DrawContext context{list, screen, *this, 1.0f};
    const Transform* parent = transform().parent();
    drawNode(rectTransform(), context, parent ? groupAlpha(parent->gameObject()) : 1.0f, true);
}

bool Canvas::raycast(Vec2 screenPoint, RaycastHit& hit) const {
    if (!isActiveAndEnabled() || !ownsPass()) return false;
    // Groups above a nested canvas still apply to it.
    bool blocks = true;
    if (const Transform* parent = transform().parent()) {
        for (const Transform* t = parent; t != nullptr; t = t->parent()) {
            const CanvasGroup* g = t->gameObject().getComponent<CanvasGroup>();
            if (g == nullptr || !g->enabled()) continue;
            blocks = blocks && g->blocksRaycasts();
            if (g->ignoreParentGroups()) break;
        }
    }
    return hitNode(rectTransform(), *this, screenPoint, blocks, true, hit);
}

}  // namespace engine::ui
