// An on-screen joystick: a touch on its area moves a handle inside a round base and gives a direction with
// horizontal and vertical values from -1 to 1. A fixed base stays put; a floating one jumps to where the
// touch began; a dynamic one also follows a finger that runs past its rim.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    enum class Kind { Fixed, Floating, Dynamic };

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // The round base and the handle inside it (children of the joystick's area).
    void setBase(RectTransform* base);
    void setHandle(RectTransform* handle);
    RectTransform* base() const { return base_.get(); }
    RectTransform* handle() const { return handle_.get(); }
    // How far the handle may leave the centre, as a fraction of the base's radius.
    void setHandleRange(float range);
    // Inputs shorter than this (0 to 1) count as none.
    void setDeadZone(float deadZone);

    float horizontal() const { return input_.x; }
    float vertical() const { return input_.y; }
    Vec2 direction() const { return input_; }
    bool isHeld() const { return held_; }

    // Back to rest without raising anything.
    void reset();
    // As if the finger were lifted: back to rest, then onTouchEnd when it was held.
    void release();

    UiEvent<>& onTouchStart() { return onTouchStart_; }
    UiEvent<>& onTouchEnd() { return onTouchEnd_; }

    void onPointerDown(PointerEventData& data) override;
    // The stick follows the finger from the first pixel.
    void onInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void onDrag(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;

protected:
    void start() override;
    void onDisable() override;

private:
    void follow(Vec2 screenPoint);
    void rest();

    Kind kind_ = Kind::Floating;
    Handle<RectTransform> base_;
    Handle<RectTransform> handle_;
    float handleRange_ = 1.0f;
    float deadZone_ = 0.0f;
    Vec2 input_;
    Vec2 restPosition_;
    bool restKnown_ = false;
    bool held_ = false;
    int32_t pointer_ = 0;
    UiEvent<> onTouchStart_;
    UiEvent<> onTouchEnd_;
};

}  // namespace engine::ui
