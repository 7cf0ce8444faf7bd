// Masks: clip the drawing of a subtree to a rectangle and keep pointers outside it from reaching the
// subtree. RectMask clips to its own rectangle; Mask does the same and can hide its own graphic.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class Clipper : public Component {
public:
    // Whether the graphic on the masking object itself is drawn.
    virtual bool showsOwnGraphic() const { return true; }

protected:
    void awake() override;
};

class RectMask : public Clipper {};

class Mask : public Clipper {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    bool showsOwnGraphic() const override { return showMaskGraphic_; }

private:
    bool showMaskGraphic_ = true;
};

Clipper* clipperOf(const RectTransform& rect);

}  // namespace engine::ui
