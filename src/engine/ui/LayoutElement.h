// Layout sizes of interface elements: what an element asks of the layout group it sits in (minimum,
// preferred and flexible size per axis), from a LayoutElement, a layout group of its own, or its text.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// A component that reports layout sizes. Negative values mean "no opinion"; among the sources of one object
// the highest priority with an opinion wins, ties taking the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float layoutMin(int /*axis*/) const { return -1.0f; }
    virtual float layoutPreferred(int /*axis*/) const { return -1.0f; }
    virtual float layoutFlexible(int /*axis*/) const { return -1.0f; }
    virtual int32_t layoutPriority() const { return 0; }
};

// Authored overrides of an element's layout sizes.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float minWidth() const { return min_[0]; }
    float minHeight() const { return min_[1]; }
    float preferredWidth() const { return preferred_[0]; }
    float preferredHeight() const { return preferred_[1]; }
    float flexibleWidth() const { return flexible_[0]; }
    float flexibleHeight() const { return flexible_[1]; }
    void setMinWidth(float v) { min_[0] = v; }
    void setMinHeight(float v) { min_[1] = v; }
    void setPreferredWidth(float v) { preferred_[0] = v; }
    void setPreferredHeight(float v) { preferred_[1] = v; }
    void setFlexibleWidth(float v) { flexible_[0] = v; }
    void setFlexibleHeight(float v) { flexible_[1] = v; }

    float layoutMin(int axis) const override { return min_[axis]; }
    float layoutPreferred(int axis) const override { return preferred_[axis]; }
    float layoutFlexible(int axis) const override { return flexible_[axis]; }
    int32_t layoutPriority() const override { return 1; }

protected:
    void awake() override;

private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
};

// The combined layout sizes of an element along an axis (0 horizontal, 1 vertical); the preferred size is
// never below the minimum.
LayoutSizes layoutSizes(const RectTransform& element, int axis);
// Whether a layout group skips the element (inactive, or a LayoutElement that ignores layout).
bool ignoredByLayout(const RectTransform& element);

}  // namespace engine::ui
