// The rectangle of an interface element, placed against its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta. It drives the object's Transform: the local position is the pivot's
// place in the parent, kept in step when the parent's rectangle changes, so moving the Transform directly
// (a tween, a world position) moves the anchored position with it. Re-parenting that keeps the world place
// keeps it; re-parenting that keeps the local values (a template placed under a parent) keeps the anchored
// position.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform final : public Component {
public:
    // A new rectangle takes the object's local position as its anchored position.
    RectTransform() = default;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    // Anchor and pivot changes keep the anchored position and size delta (the rectangle may move).
    void setAnchorMin(Vec2 anchor);
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 size);
    void setAnchoredPosition(Vec2 position);
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);
    // Sets the size along one axis, whatever the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` from it, with the given size along that axis.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    void setSize(Vec2 size);  // both axes, whatever the anchors
    // Fills the parent: anchors (0, 0) to (1, 1), no offsets.
    void stretchToParent();

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    // Bounds of the world corners.
    Rect worldRect() const;
    // Bounds in screen pixels (origin bottom-left) through the canvas' view.
    Rect screenRect() const;
    // The point of the screen (pixels, origin bottom-left) in this rectangle's local space; false when the
    // rectangle is degenerate (a zero scale).
    bool screenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    // For walks down the tree that carry the parent's rectangle (drawing, hit tests): rect() and the
    // following of the parent, without walking up.
    Rect rectWithin(const Rect& parentRect) const;
    void followParent(const RectTransform* parent, const Rect& parentRect) const;

    // The rectangle of the parent object, or null.
    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    // Bumped whenever this rectangle's size, anchors or pivot change.
    uint64_t shapeVersion() const { return shapeVersion_; }

    // Interface parts on the same object, registered by the parts when they wake, so hit tests and drawing
    // find them without searching the object's components. Components live as long as their object, so
    // the parts live as long as the rectangle.
    enum class Part { Graphic, CanvasGroup, Clipper, Canvas, LayoutElement, LayoutGroup, Count };
    void attachPart(Part part, Component& component) { parts_[static_cast<int>(part)] = &component; }
    // The registered part, or null.
    Component* part(Part part) const;

private:
    friend class Canvas;
    void awake() override;

    Vec2 anchorReference(const Rect& parent) const;
    Rect parentRectNow() const;
    // Follows a change of the parent's rectangle (keeping the anchored position) or adopts a new parent.
    void sync() const;
    void shapeChanged();
    void syncChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    uint64_t shapeVersion_ = 1;
    // The parent rectangle the local position was last laid against.
    mutable ObjectId laidParent_;
    mutable Rect laidParentRect_;
    mutable Vec2 laidLocal_;  // the local position at that time
    mutable bool placed_ = false;
    Component* parts_[static_cast<int>(Part::Count)] = {};
};

// The rectangle of an object, or null.
RectTransform* rectOf(const GameObject& object);
// The rectangle of an object, added when it has none.
RectTransform& ensureRect(GameObject& object);

}  // namespace engine::ui
