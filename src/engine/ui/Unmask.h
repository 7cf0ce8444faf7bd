// Cuts a hole in its parent's image (a dark tutorial overlay) where it sits: the hole is not drawn and
// pointers pass through it to what lies below. Fitted to a target rectangle, it can follow the target every
// frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Image;

class Unmask : public Component {
public:
    RectTransform* fitTarget() const { return target_.get(); }
    // Fits to the target now (and each frame when following it).
    void setFitTarget(RectTransform* target);
    bool fitOnLateUpdate() const { return follow_; }
    void setFitOnLateUpdate(bool follow) { follow_ = follow; }
    // Takes the target's place: same pivot, world position, rotation, size on screen; centred anchors.
    void fit();

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    Image* parentImage() const;

    Handle<RectTransform> target_;
    bool follow_ = false;
};

// Lays `rect` exactly over `target`: its pivot, world position and rotation, its size on screen (the local
// scale adjusted for the parent's), and anchors at the parent's centre.
void fitRectTo(RectTransform& rect, const RectTransform& target);

}  // namespace engine::ui
