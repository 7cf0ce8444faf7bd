// A lightning bolt between two anchors, drawn through the LineRenderer on the same object. In automatic
// mode the jagged inner points are drawn anew every frame from the cosmetic random stream; in manual mode
// the path holds still until it is redrawn by hand.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {

class LineRenderer;

class LightningPath : public Component {
public:
    enum class Mode : int32_t { Automatic = 0, Manual = 1 };

    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }

    // The bolt runs from the start anchor to the end anchor; an absent anchor stands at the object.
    void setAnchors(GameObject* start, GameObject* end);
    GameObject* startAnchor() const { return start_.get(); }
    GameObject* endAnchor() const { return end_.get(); }

    // Points from end to end, both ends included; below 2 is taken as 2.
    int32_t segments() const { return segments_; }
    void setSegments(int32_t segments) { segments_ = segments < 1 ? 1 : segments; }
    // How far an inner point may stray from the straight line, in world units.
    float jitter() const { return jitter_; }
    void setJitter(float jitter) { jitter_ = jitter < 0 ? 0 : jitter; }

    // Draws a new jagged path into the line now (whatever the mode).
    void redraw();

protected:
    void awake() override;
    void update() override;

private:
    LineRenderer* line();

    Mode mode_ = Mode::Automatic;
    Handle<GameObject> start_, end_;
    int32_t segments_ = 8;
    float jitter_ = 0.25f;
};

}  // namespace engine
