// A slider: a value between a minimum and a maximum (optionally whole numbers), shown by a fill rectangle
// and a handle, set by pressing or dragging along it while interactable.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool value);
    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear of real changes only.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float value);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    // Stretched from the start of its parent to the value.
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rect);
    // Placed at the value along its parent.
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* rect);

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;

protected:
    void onEnable() override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    void updateDrag(const PointerEventData& data);
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine::ui
