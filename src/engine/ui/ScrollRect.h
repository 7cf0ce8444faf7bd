// A scroll view: drags move its content inside the viewport; let go, the content keeps its velocity and
// slows down (inertia), and springs back inside the bounds (elastic) or never leaves them (clamped). The
// normalised position reads and sets where the view is (0 = left or bottom end, 1 = right or top end).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // The visible area; its own rectangle when not set.
    RectTransform& viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void setVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    // Seconds the elastic spring takes to settle.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds);
    bool inertia() const { return inertia_; }
    void setInertia(bool value) { inertia_ = value; }
    // Fraction of the velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate);
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float value) { scrollSensitivity_ = value; }

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    // Stops the coasting and any glide.
    void stopMovement();
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(value, 1); }
    // Size of the content's rectangle.
    Vec2 contentSize() const;
    // Raised with the normalised position whenever the content moved.
    UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

    // Glides (real time) until the item, a rectangle inside the content, is as central as the bounds
    // allow; `speed` is the fraction of the way covered per second (0.5: two seconds).
    void glideTo(const RectTransform& item, float speed = 0.5f);
    bool isGliding() const { return glide_.active; }
    // The normalised position that brings the item as close to the centre as the bounds allow.
    Vec2 focusPositionOf(const RectTransform& item) const;

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onScroll(PointerEventData& data) override;

protected:
    void onDisable() override;
    void lateUpdate() override;

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
        Vec2 size() const { return max - min; }
    };
    struct Glide {
        bool active = false;
        Vec2 from;
        Vec2 to;
        float progress = 0.0f;
        float speed = 0.5f;
    };

    // Whether the view can be measured: a view scaled to nothing (a popup growing from scale 0) cannot, and
    // the content stays where it is until it can.
    bool measurable() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    Vec2 calculateOffset(Vec2 delta) const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(float value, int axis);
    void setContentAnchoredPosition(Vec2 position);
    bool localCursor(Vec2 screenPoint, Vec2& local) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool havePrevious_ = false;
    Glide glide_;
    UiEvent<Vec2> onValueChanged_;
};

}  // namespace engine::ui
