// Rectangle placement: anchors against the parent rectangle, kept in step with the Transform.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Computes rectangles from anchors, pivot and size delta, and keeps each Transform's local
// position in step with the parent rectangle. The anchored position is not stored: it is the local
// position minus a reference point in the parent rectangle last laid against. Reads and writes of
// it therefore sync first, and setters that move the reference point read it before the change and
// write it back after. Shape changes are pushed down to the children, while rect() walks up
// through the parents.
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

namespace {

// The rectangle of each object, by the object's registry slot: walks of the tree look rectangles up without
// searching components. Components live exactly as long as their object, so an entry whose object id still
// matches names a live rectangle; an object that died or got a new identity is looked up again.
struct RectEntry {
    ObjectId object;
    RectTransform* rect = nullptr;
};

std::vector<RectEntry>& rectTable() {
    static std::vector<RectEntry> table;
    return table;
}

void remember(const GameObject& object, const RectTransform& rect) {
    auto& table = rectTable();
    const uint32_t index = object.id().index;
    if (index >= table.size()) table.resize(static_cast<size_t>(index) + 1);
    table[index] = {object.id(), const_cast<RectTransform*>(&rect)};
}

}  // namespace

RectTransform* rectOf(const GameObject& object) {
    const auto& table = rectTable();
    const uint32_t index = object.id().index;
    if (index < table.size() && table[index].object == object.id()) return table[index].rect;
    RectTransform* found = object.getComponent<RectTransform>();
    // Only hits are remembered; an object without a rectangle is searched again on each call.
    if (found != nullptr) remember(object, *found);
    return found;
}

RectTransform& ensureRect(GameObject& object) {
    if (RectTransform* existing = rectOf(object)) return *existing;
    RectTransform& added = *object.addComponent<RectTransform>();
    remember(object, added);
    return added;
}

void RectTransform::awake() {
    remember(gameObject(), *this);
    sync();
}

Component* RectTransform::part(Part part) const {
    return parts_[static_cast<int>(part)];
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? rectOf(parent->gameObject()) : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().getComponentInParent<Canvas>(true);
}

Rect RectTransform::parentRectNow() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

// The point of the parent from which the anchored position is measured: the pivot's fraction of
// the way between the anchors. With a parent from x = -200, 400 wide, anchors 0 to 1 and pivot
// 0.25, it is -200 + 400 * 0.25 = -100.
Vec2 RectTransform::anchorReference(const Rect& parent) const {
    const Vec2 anchor = lerp(anchorMin_, anchorMax_, pivot_);
    return parent.min() + mul(parent.size(), anchor);
}

void RectTransform::sync() const {
    const RectTransform* parent = parentRect();
    followParent(parent, parent ? parent->rect() : Rect{});
}

void RectTransform::followParent(const RectTransform* parent, const Rect& parentNow) const {
    const ObjectId parentId = parent ? parent->id() : ObjectId{};
    // A direct move of the Transform needs no work here, as the anchored position is derived from
    // the local position on demand.
    if (placed_ && parentId == laidParent_ && parentNow == laidParentRect_) return;
    Transform& t = transform();
    const Vec3 local = t.localPosition();
    if (!placed_) {
        // First placement: the local position so far is the anchored position.
        const Vec2 ref = anchorReference(parentNow);
        t.setLocalPosition({local.x + ref.x, local.y + ref.y, local.z});
    } else if (parentId != laidParent_ ? local.xy() == laidLocal_ : true) {
        // The parent's rectangle changed, or re-parenting kept the local values (a template placed under
        // a parent): the anchored position stays. Re-parenting that kept the world place is taken as it is.
        const Vec2 anchored = local.xy() - anchorReference(laidParentRect_);
        // With anchors at 1 and a centred parent growing from 400 to 600 wide, the reference goes
        // from 200 to 300, so a local x of 190 (anchored -10) becomes 290.
        const Vec2 moved = anchorReference(parentNow) + anchored;
        t.setLocalPosition({moved.x, moved.y, local.z});
    }
    placed_ = true;
    laidParent_ = parentId;
    laidParentRect_ = parentNow;
    laidLocal_ = t.localPosition().xy();
}

Vec2 RectTransform::anchoredPosition() const {
    sync();
    return transform().localPosition().xy() - anchorReference(laidParentRect_);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    if (!finite(position)) return;
    sync();
    const Vec2 local = anchorReference(laidParentRect_) + position;
    const float z = transform().localPosition().z;
    transform().setLocalPosition({local.x, local.y, z});
    // Recorded so that a later re-parenting can tell whether the local position is still the one
    // laid here.
    laidLocal_ = local;
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + mul(sizeDelta_, Vec2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

void RectTransform::setOffsetMin(Vec2 offset) {
    if (!finite(offset)) return;
    const Vec2 shift = offset - offsetMin();
    const Vec2 anchored = anchoredPosition();
    sizeDelta_ = sizeDelta_ - shift;
    setAnchoredPosition(anchored + mul(shift, Vec2{1.0f - pivot_.x, 1.0f - pivot_.y}));
    shapeChanged();
}

void RectTransform::setOffsetMax(Vec2 offset) {
    if (!finite(offset)) return;
    // Taken before sizeDelta_ changes, because offsetMax() is computed from it. The pivot then
    // moves by its own fraction of the shift, which holds the lower-left corner still.
    const Vec2 shift = offset - offsetMax();
    const Vec2 anchored = anchoredPosition();
    sizeDelta_ = sizeDelta_ + shift;
    setAnchoredPosition(anchored + mul(shift, pivot_));
    shapeChanged();
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    setAnchors(anchor, anchorMax_);
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    setAnchors(anchorMin_, anchor);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (!finite(min) || !finite(max)) return;
    if (min == anchorMin_ && max == anchorMax_) return;
    // Must be read while the old anchors are in place; afterwards it would be measured from the
    // new reference and the write below would move nothing.
    const Vec2 anchored = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    setAnchoredPosition(anchored);
    shapeChanged();
}

void RectTransform::setPivot(Vec2 pivot) {
    if (!finite(pivot) || pivot == pivot_) return;
    // The reference point depends on the pivot as well, so the anchored position is saved across
    // the change.
    const Vec2 anchored = anchoredPosition();
    pivot_ = pivot;
    setAnchoredPosition(anchored);
    shapeChanged();
}

void RectTransform::setSizeDelta(Vec2 size) {
    if (!finite(size) || size == sizeDelta_) return;
    sync();
    sizeDelta_ = size;
    shapeChanged();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vec2 parentSize = parentRectNow().size();
    Vec2 delta = sizeDelta_;
    // Solves size = parent size * anchor span + size delta for the delta. In a parent 400 wide
    // with anchors 0 to 1, a size of 300 needs a delta of -100; when the anchors coincide, the
    // delta is the size itself.
    setComponent(delta, i,
                 size - component(parentSize, i) * (component(anchorMax_, i) - component(anchorMin_, i)));
    setSizeDelta(delta);
}

void RectTransform::setSize(Vec2 size) {
    setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    setSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vec2 min = anchorMin_;
    Vec2 max = anchorMax_;
    setComponent(min, i, anchor);
    setComponent(max, i, anchor);
    setAnchors(min, max);
    Vec2 delta = sizeDelta_;
    setComponent(delta, i, size);
    setSizeDelta(delta);
    // Read back after the anchor change, so the other axis keeps its anchored position.
    Vec2 anchored = anchoredPosition();
    const float p = component(pivot_, i);
    // Distance from the edge to the pivot, negative from the right or top. For inset 10, size 80
    // and pivot 0.5 it is 50 from the left and -50 from the right.
    setComponent(anchored, i, fromEnd ? -inset - size * (1.0f - p) : inset + size * p);
    setAnchoredPosition(anchored);
}

void RectTransform::stretchToParent() {
    setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    setSizeDelta({0.0f, 0.0f});
    setAnchoredPosition({0.0f, 0.0f});
}

Rect RectTransform::rect() const {
    return rectWithin(parentRectNow());
}

// Uses only the parent's size, so moving the parent rectangle's corner does not change the result.
// With a parent 400 wide, anchors 0 to 1, delta -20 and pivot 0.5, the width is 380 and x is -190.
// With no parent the size is the size delta alone.
Rect RectTransform::rectWithin(const Rect& parentRect) const {
    const Vec2 size = mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    sync();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.xMin(), r.yMin()}), t.transformPoint({r.xMin(), r.yMax()}),
            t.transformPoint({r.xMax(), r.yMax()}), t.transformPoint({r.xMax(), r.yMin()})};
}

Rect RectTransform::worldRect() const {
    const auto corners = worldCorners();
    Vec2 lo = corners[0].xy();
    Vec2 hi = lo;
    // All four corners count, since a rotation can make any of them the extreme one.
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    const auto corners = worldCorners();
    Vec2 lo{};
    Vec2 hi{};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Without a canvas, world x and y serve directly as screen coordinates.
        const Vec2 p = c ? c->worldToScreen(corners[i]) : corners[i].xy();
        // The first corner seeds both bounds; starting from zero would stretch them to the screen
        // origin.
        lo = i == 0 ? p : Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = i == 0 ? p : Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

bool RectTransform::screenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
    sync();
    const Canvas* c = canvas();
    const Vec3 world = c ? c->screenToWorld(screenPoint) : Vec3{screenPoint};
    const Vec3 scale = transform().lossyScale();
    // A zero scale on x or y cannot be inverted; `local` is left untouched in that case.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    local = transform().inverseTransformPoint(world).xy();
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    // Testing in local space keeps the answer exact for a rotated rectangle, where the bounds of
    // screenRect() would be too large.
    return screenPointToLocalPoint(screenPoint, local) && rect().contains(local);
}

void RectTransform::shapeChanged() {
    ++shapeVersion_;
    syncChildren();
}

void RectTransform::syncChildren() {
    for (Transform* child : transform().children())
        if (RectTransform* r = rectOf(child->gameObject())) {
            const Rect before = r->laidParentRect_;
            r->sync();
            // Only a change of the parent's size can alter the child's own rectangle, so a mere
            // shift moves the child without bumping its version. The recursion ends where a
            // rectangle keeps its size, for example below a child whose anchors coincide.
            if (!(before.size() == r->laidParentRect_.size())) r->shapeChanged();
        }
}

}  // namespace engine::ui
